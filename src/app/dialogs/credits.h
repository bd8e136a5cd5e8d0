#pragma once

#include <QDialog>

// The thanks to the authors of what the program is made with.
class TCredits : public QDialog
{
    Q_OBJECT
public:
    explicit TCredits(QWidget *parent = nullptr);
};

extern TCredits *Credits;
