#include "dialogs/infos.h"

#include "controls/fonts.h"
#include "controls/rich_xp.h"
#include "frame/main_form.h"
#include "seam/interaction.h"

#include <QFileInfo>

TInfos *Infos = nullptr;

TInfos::TInfos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Infos"));
    // A window of its own left open beside the main window: closing the main window still ends
    // the program (and frees its single-instance lock).
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Tambourelle principe de fonctionnement"));
    setFixedSize(874, 449);
    move(10, 10);

    richEdInfos = new TRichXP(QStringLiteral("richEdInfos"), this);
    richEdInfos->setGeometry(0, 0, 874, 449);
    richEdInfos->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 16, true));
    connect(richEdInfos, &TRichXP::linkClicked, this,
            [](const QString &link) { Desktop::open(TRichXP::urlForLink(link)); });
}

TInfos::~TInfos()
{
    if (Infos == this)
        Infos = nullptr;
}

void TInfos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString page = MainForm->DonnePathAppli() + QStringLiteral("Doc/DocGenerale.rtf");
    if (QFileInfo(page).isFile())
        richEdInfos->loadFile(page);
}
