#pragma once

#include <QDialog>

// The credits text.
class TCredits : public QDialog
{
    Q_OBJECT
public:
    explicit TCredits(QWidget *parent = nullptr);
};

extern TCredits *Credits;
