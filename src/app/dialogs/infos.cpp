#include "dialogs/infos.h"

#include "controls/colours.h"
#include "controls/fonts.h"
#include "controls/rich_xp.h"
#include "dialogs/window_frame.h"
#include "seam/interaction.h"

#include <QDir>
#include <QFileInfo>

TInfos *Infos = nullptr;

TInfos::TInfos(const QString &programFolder, QWidget *parent)
    : QDialog(parent, dialogFrame()), m_page(QDir(programFolder).filePath(QStringLiteral("Doc/DocGenerale.rtf")))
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
    Colours::setRole(richEdInfos, QPalette::Text, QColor(0, 0, 128));  // text without a colour of its own
    connect(richEdInfos, &TRichXP::linkClicked, this,
            [](const QString &link) {
                // Only web and mail addresses are opened; anything else is ignored.
                const QUrl url = TRichXP::urlForLink(link);
                if (!url.isEmpty())
                    Desktop::open(url);
            });
}

TInfos::~TInfos()
{
    if (Infos == this)
        Infos = nullptr;
}

void TInfos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QFileInfo(m_page).isFile())
        richEdInfos->loadFile(m_page);
}
