#include "print/printeuses.h"

TPrinteuses *Printeuses = nullptr;

TPrinteuses::TPrinteuses(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Printeuses"));
    setWindowTitle(QStringLiteral("Choisir votre imprimante papier"));
    setFixedSize(361, 187);
}
