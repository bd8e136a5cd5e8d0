#include "print/printeuses_pdf.h"

TPrinteusesPDF *PrinteusesPDF = nullptr;

TPrinteusesPDF::TPrinteusesPDF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrinteusesPDF"));
    setWindowTitle(QStringLiteral("Choisir votre imprimante PDF"));
    setFixedSize(361, 187);
}
