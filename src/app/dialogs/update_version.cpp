/*
 * Builds and runs the new-version dialog. The constructor lays out labels, a news box and two
 * buttons at fixed places, and fills the version label and the news from Update::infoLines of the
 * version file. The first show adds the title, the text comparing the two versions and a sound
 * cue, and every show or window activation moves the focus to a frame hidden under the news box.
 * Both buttons end in btnCancelDownloadClick, which records that the update check must close too,
 * then accepts the dialog.
 */
#include "dialogs/update_version.h"

#include "controls/colours.h"
#include "controls/fonts.h"
#include "controls/plain_label.h"
#include "controls/rich_xp.h"
#include "controls/text_fit.h"
#include "core/text/ini_file.h"
#include "core/update/version_file.h"
#include "core/update/web_address.h"
#include "dialogs/window_frame.h"
#include "seam/interaction.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QFont sansSerif(int pixels)
{
    return Fonts::font(QStringLiteral("MS Sans Serif"), pixels);
}

// Not auto-default, so a focused button does not become the default one and Enter does not press
// it.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(sansSerif(12));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// dialogFrame(false): a title bar and close box but no minimise box.
TUpdateVersion::TUpdateVersion(const IniFile &versionFile, int programVersion, int serverVersion,
                               const DialogServices &services, QWidget *parent)
    : QDialog(parent, dialogFrame(false)),
      m_services(services), m_programVersion(programVersion), m_serverVersion(serverVersion)
{
    setObjectName(QStringLiteral("UpdateVersion"));
    setWindowTitle(QStringLiteral("Service de mise à jour de Mirabelune"));
    setFixedSize(571, 326);
    setFont(sansSerif(11));
    centreOnScreen(this);

    // Under the news box, which covers it: it only holds the focus.
    pnlFocus = new QFrame(this);
    pnlFocus->setObjectName(QStringLiteral("pnlFocus"));
    // This rectangle, x 480 to 528 and y 240 to 264, lies inside the news box's (x 16 to 554, y 76
    // to 281), which is created later and so is drawn over it.
    pnlFocus->setGeometry(480, 240, 49, 25);
    pnlFocus->setFocusPolicy(Qt::StrongFocus);

    lblTitle = plainLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Nouvelle version de..."),
                          QRect(124, 13, 148, 20), sansSerif(16));
    lblVersion = plainLabel(this, QStringLiteral("lblVersion"), QStringLiteral("lblVersion"), QRect(124, 35, 60, 16),
                            sansSerif(13));
    Colours::setRole(lblVersion, QPalette::WindowText, QColor(0, 0, 128));
    lblQouiNeuf = plainLabel(this, QStringLiteral("lblQouiNeuf"), QStringLiteral("Quoi de neuf :"), QRect(20, 59, 67, 13));

    memoUpdate = new QPlainTextEdit(this);
    memoUpdate->setObjectName(QStringLiteral("memoUpdate"));
    memoUpdate->setGeometry(16, 76, 539, 206);
    memoUpdate->setReadOnly(true);
    memoUpdate->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoUpdate->setFont(sansSerif(11));
    Colours::setRole(memoUpdate, QPalette::Text, QColor(0, 0, 128));
    Colours::setRole(memoUpdate, QPalette::Base, QColor(225, 234, 205));

    lblInfoVersion = plainLabel(this, QStringLiteral("lblInfoVersion"), QStringLiteral("lblInfoVersion"),
                                QRect(21, 296, 63, 13), sansSerif(11));
    Colours::setRole(lblInfoVersion, QPalette::WindowText, QColor(192, 192, 192));

    btnUpdate = button(this, QStringLiteral("btnUpdate"), QStringLiteral("Je vais sur la page de téléchargement"),
                       QRect(224, 294, 201, 21));
    connect(btnUpdate, &QPushButton::clicked, this, &TUpdateVersion::btnUpdateClick);
    btnCancelDownload = button(this, QStringLiteral("btnCancelDownload"), QStringLiteral("Plus tard..."),
                               QRect(434, 294, 97, 21));
    connect(btnCancelDownload, &QPushButton::clicked, this, &TUpdateVersion::btnCancelDownloadClick);

    // Tab goes news box, download button, later button, then the hidden frame.
    setTabOrder(memoUpdate, btnUpdate);
    setTabOrder(btnUpdate, btnCancelDownload);
    setTabOrder(btnCancelDownload, pnlFocus);

    // What the version file says, as plain text.
    const QStringList info = Update::infoLines(versionFile);
    // The version label gets the first info line, widened to its text but not past the news box's
    // right edge.
    lblVersion->setText(info.first());
    TextFit::sizeToText(lblVersion, newsRight());
    memoUpdate->setPlainText(Update::newsLines(info).join(u'\n'));
}

void TUpdateVersion::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_shown lets FormShow run on the first show only.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
    pnlFocus->setFocus();
}

void TUpdateVersion::FormShow()
{
    // Without a playCue service the dialog stays silent.
    if (m_services.playCue)
        m_services.playCue(1);
    lblTitle->setText(QStringLiteral("Nouvelle version de Tambourelle"));
    TextFit::sizeToText(lblTitle, newsRight());
    lblInfoVersion->setText(Update::versionsText(m_programVersion, m_serverVersion));
    // The versions text may widen only up to the download button's left edge, x 224.
    TextFit::sizeToText(lblInfoVersion, btnUpdate->x());
}

int TUpdateVersion::newsRight() const
{
    // QRect::right() is left + width - 1, so adding 1 gives the edge: 16 + 539 = 555.
    return memoUpdate->geometry().right() + 1;
}

bool TUpdateVersion::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The base handling runs first, then the focus is taken back to the hidden frame from whatever
    // control had it.
    if (event->type() == QEvent::WindowActivate)
        pnlFocus->setFocus();
    return handled;
}

void TUpdateVersion::btnUpdateClick()
{
    // An empty URL means no link could be made from the site address; the dialog then closes
    // without opening anything.
    const QUrl page = TRichXP::urlForLink(WebAddress::onSite(m_services.siteAddress, QStringLiteral("/tambourelle_update.php")));
    if (!page.isEmpty())
        Desktop::open(page);
    btnCancelDownloadClick();
}

void TUpdateVersion::btnCancelDownloadClick()
{
    // Set before accept(), so the caller reads it once exec() returns; Escape and the close box
    // leave it false.
    m_closesCheck = true;
    accept();
}
