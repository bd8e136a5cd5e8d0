#pragma once

#include <QDialog>

// The choice of the paper printer.
class TPrinteuses : public QDialog
{
    Q_OBJECT
public:
    explicit TPrinteuses(QWidget *parent = nullptr);
};

extern TPrinteuses *Printeuses;
