#pragma once

#include <QDialog>

class TRichXP;

// The help page viewer. One window lives from its creation to the end of the program; closing
// it only hides it; each showing loads the general help page.
class TInfos : public QDialog
{
    Q_OBJECT
public:
    explicit TInfos(QWidget *parent = nullptr);
    ~TInfos() override;

    TRichXP *richEdInfos;

protected:
    void showEvent(QShowEvent *event) override;
};

extern TInfos *Infos;
