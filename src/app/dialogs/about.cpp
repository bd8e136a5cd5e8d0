#include "dialogs/about.h"

TAbou *Abou = nullptr;

TAbou::TAbou(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Abou"));
    setFixedSize(387, 434);
}
