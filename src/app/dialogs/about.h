#pragma once

#include <QDialog>

// The about box.
class TAbou : public QDialog
{
    Q_OBJECT
public:
    explicit TAbou(QWidget *parent = nullptr);
};

extern TAbou *Abou;
