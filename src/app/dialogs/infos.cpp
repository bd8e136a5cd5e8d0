#include "dialogs/infos.h"

TInfos *Infos = nullptr;

TInfos::TInfos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Infos"));
    setWindowTitle(QStringLiteral("Tambourelle principe de fonctionnement"));
    setFixedSize(874, 449);
    move(10, 10);
}

TInfos::~TInfos()
{
    if (Infos == this)
        Infos = nullptr;
}
