#include "dialogs/verif_maj.h"

TVerifMAJ *VerifMAJ = nullptr;

TVerifMAJ::TVerifMAJ(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VerifMAJ"));
    setWindowTitle(QStringLiteral("Vérification mise à jour"));
    setFixedSize(372, 278);
}
