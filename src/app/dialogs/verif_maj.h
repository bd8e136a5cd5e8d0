#pragma once

#include <QDialog>

// The update check.
class TVerifMAJ : public QDialog
{
    Q_OBJECT
public:
    explicit TVerifMAJ(QWidget *parent = nullptr);
};

extern TVerifMAJ *VerifMAJ;
