#pragma once

#include <QDialog>

// The help page viewer. One window lives from its creation to the end of the program; closing
// it only hides it.
class TInfos : public QDialog
{
    Q_OBJECT
public:
    explicit TInfos(QWidget *parent = nullptr);
    ~TInfos() override;
};

extern TInfos *Infos;
