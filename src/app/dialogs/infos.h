#pragma once

#include <QDialog>
#include <QString>

class TRichXP;

// The help page viewer. One window lives from its creation to the end of the program; closing
// it only hides it; each showing loads the general help page.
class TInfos : public QDialog
{
    Q_OBJECT
public:
    // The help page is the program folder's Doc/DocGenerale.rtf.
    explicit TInfos(const QString &programFolder, QWidget *parent = nullptr);
    ~TInfos() override;

    TRichXP *richEdInfos;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_page;
};

extern TInfos *Infos;
