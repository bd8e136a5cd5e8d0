#pragma once

#include <QDialog>

// The licence agreement text.
class TLicence : public QDialog
{
    Q_OBJECT
public:
    explicit TLicence(QWidget *parent = nullptr);
};

extern TLicence *Licence;
