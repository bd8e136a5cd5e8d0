#include "dialogs/credits.h"

TCredits *Credits = nullptr;

TCredits::TCredits(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Credits"));
    setWindowTitle(QStringLiteral("Credits"));
    setFixedSize(385, 288);
}
