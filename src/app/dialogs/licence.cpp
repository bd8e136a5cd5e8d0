#include "dialogs/licence.h"

TLicence *Licence = nullptr;

TLicence::TLicence(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Licence"));
    setWindowTitle(QStringLiteral("Licence"));
    setFixedSize(328, 288);
}
