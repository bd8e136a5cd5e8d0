/*
 * Runs the update check from its button. btnVerifMaJClick shows the wait cursor and probes the
 * configured address for any HTTP answer. It then downloads the version file into the temporary
 * folder and compares the version it offers with the one read from the program's caption. A newer
 * version opens the new-version dialog; otherwise a notice says the version is up to date, the
 * machine is offline or the check failed. Every notice is built by updateNotice with one shared
 * caption, which QuitViaVerifMAJClick uses to find and close the visible one.
 */
#include "dialogs/verif_maj.h"

#include "controls/events.h"
#include "controls/fonts.h"
#include "core/text/ini_file.h"
#include "core/update/version_file.h"
#include "core/update/version_number.h"
#include "core/update/web_address.h"
#include "dialogs/update_fetch.h"
#include "dialogs/update_version.h"
#include "dialogs/wait_cursor.h"
#include "dialogs/window_frame.h"
#include "seam/interaction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

TVerifMAJ *VerifMAJ = nullptr;

namespace {

// The caption shared by the notices; QuitViaVerifMAJClick finds the window to close by it.
const QString NoticeCaption = QStringLiteral("Service de mise à jour de Mirabelune");

// The update notices: the information icon, a tool-window frame, an "OK" button that hides the
// notice at once, 101 passes.
Ui::Notice updateNotice(const QString &text, QSize size, int okTop, int sleepMs)
{
    Ui::Notice notice;
    notice.informationIcon = true;
    notice.text = text;
    notice.caption = NoticeCaption;
    notice.size = size;
    notice.toolWindow = true;
    notice.okButtonTop = okTop;
    notice.okClicked = &TVerifMAJ::QuitViaVerifMAJClick;
    notice.passes = 101;
    // Each notice gets its own pause: 20 ms for the two failures, 50 ms for up to date.
    notice.sleepMs = [sleepMs] { return sleepMs; };
    return notice;
}

} // namespace

TVerifMAJ::TVerifMAJ(const DialogServices &services, QWidget *parent)
    : QDialog(parent, dialogFrame()),
      m_services(services)
{
    setObjectName(QStringLiteral("VerifMAJ"));
    setWindowTitle(QStringLiteral("Vérification mise à jour"));
    setFixedSize(372, 278);
    // A fixed screen place, not centred like the update dialog.
    move(569, 171);

    gbDetectAuto = new QGroupBox(QStringLiteral("  Vérifier si mise à jour disponible  "), this);
    gbDetectAuto->setObjectName(QStringLiteral("gbDetectAuto"));
    gbDetectAuto->setGeometry(20, 22, 333, 227);

    btnVerifMaJ = new QPushButton(QStringLiteral("Vérification..."), gbDetectAuto);
    btnVerifMaJ->setObjectName(QStringLiteral("btnVerifMaJ"));
    btnVerifMaJ->setGeometry(10, 57, 312, 33);
    btnVerifMaJ->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 13, true));
    btnVerifMaJ->setAutoDefault(false);
    connect(btnVerifMaJ, &QPushButton::clicked, this, [this] { Events::run([this] { btnVerifMaJClick(); }); });

    mmInfoLonk = new QPlainTextEdit(gbDetectAuto);
    mmInfoLonk->setObjectName(QStringLiteral("mmInfoLonk"));
    mmInfoLonk->setGeometry(19, 104, 302, 121);
    mmInfoLonk->setReadOnly(true);
    mmInfoLonk->setFrameShape(QFrame::NoFrame);
    mmInfoLonk->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 13));
    // The memo's viewport paints no background, so the group box shows through behind the text.
    mmInfoLonk->viewport()->setAutoFillBackground(false);
    mmInfoLonk->setPlainText(QStringLiteral("Si une mise à jour est disponible :\n\nVous permettre de directement vous "
                                            "rendre sur la \npage de ce programme.\n\nTout en bas se situe la zone de "
                                            "téléchargement."));
}

QString TVerifMAJ::versionFilePath()
{
    // Qt gives an empty path when the temporary folder does not exist: then there is none.
    const QString folder = QDir::tempPath();
    // Example: with a temporary folder of /tmp, the file is /tmp/v_tambourelle.txt.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/v_tambourelle.txt");
}

void TVerifMAJ::btnVerifMaJClick()
{
    // The notices handle events while they wait: a second press then must not start a check
    // inside this one.
    if (m_checking)
        return;
    // The guard clears the flag on every way out, the early offline return included.
    m_checking = true;
    const auto done = qScopeGuard([this] { m_checking = false; });

    WaitCursor cursor;
    // The cursor is restored before each notice, so the pointer is normal while the notice shows.
    if (!InternetConnecte()) {
        cursor.restore();
        MsgNonConnecte();
        return;
    }
    VerifierVersion(cursor);
}

bool TVerifMAJ::InternetConnecte()
{
    const QUrl probe = WebAddress::fetchable(m_services.probeAddress);
    // An address refused by WebAddress::fetchable counts as not connected, with no request sent.
    return !probe.isEmpty() && UpdateFetch::probe(probe, QByteArrayLiteral("InetURL:/1.0"), m_deadlines.probeMs);
}

std::optional<QByteArray> TVerifMAJ::TelechargerFichier(const QUrl &address)
{
    // Created anew, never a file someone else left there (nor a link to one): when it cannot be
    // removed, the creation fails.
    const QString path = versionFilePath();
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    file.remove();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return std::nullopt;
    // The user agent is the executable's file name, the last part of its path.
    const QByteArray userAgent = QFileInfo(QApplication::applicationFilePath()).fileName().toUtf8();
    std::optional<QByteArray> body = UpdateFetch::download(address, userAgent, file, m_deadlines.downloadMs);
    // The flush is checked even when the download gave nothing; a failed flush makes even a good
    // body a failure.
    if (!file.flush())
        return std::nullopt;
    return body;
}

void TVerifMAJ::VerifierVersion(WaitCursor &cursor)
{
    const QUrl address = WebAddress::fetchable(
        WebAddress::onSite(m_services.siteAddress, QStringLiteral("/version/v_tambourelle.txt")));
    // An unfetchable site address skips the download, so the check fails.
    const std::optional<QByteArray> body = address.isEmpty() ? std::nullopt : TelechargerFichier(address);
    const IniFile versionFile(body.value_or(QByteArray()));
    const std::optional<int> serverVersion = Update::availableVersion(versionFile);
    const int programVersion = Update::NumeroVersion(Update::TexteVersion(m_services.programCaption));

    // Without a body the outcome is Failed whatever availableVersion gave; otherwise
    // Update::outcome decides from the two numbers.
    switch (body ? Update::outcome(serverVersion, programVersion) : Update::Outcome::Failed) {
    case Update::Outcome::NewVersion:
        AfficherNouvelleVersion(versionFile, programVersion, *serverVersion);
        cursor.restore();
        break;
    case Update::Outcome::UpToDate:
        // In the other two cases the cursor goes back before the notice appears.
        cursor.restore();
        MsgVersionAJour();
        break;
    case Update::Outcome::Failed:
        cursor.restore();
        MsgEchecVerification();
        break;
    }
}

void TVerifMAJ::AfficherNouvelleVersion(const IniFile &versionFile, int programVersion, int serverVersion)
{
    // Parented to this window and run modally: exec() returns once the dialog has closed.
    TUpdateVersion dialog(versionFile, programVersion, serverVersion, m_services, this);
    dialog.exec();
    // Either of its buttons also closes this dialog, once it has closed itself.
    if (dialog.closesCheck())
        close();
}

void TVerifMAJ::JouerSon(int cue) const
{
    // Without a playCue service nothing plays.
    if (m_services.playCue)
        m_services.playCue(cue);
}

void TVerifMAJ::MsgNonConnecte()
{
    // Cue 4 for both failure notices; up to date uses 11.
    JouerSon(4);
    Ui::notice(updateNotice(QStringLiteral("Cette machine n'est pas connectée à Internet"), QSize(350, 127), 60, 20));
}

void TVerifMAJ::MsgEchecVerification()
{
    JouerSon(4);
    Ui::notice(updateNotice(QStringLiteral("La vérification de la mise à jour a échoué."), QSize(350, 127), 60, 20));
}

void TVerifMAJ::MsgVersionAJour()
{
    JouerSon(11);
    Ui::Notice notice = updateNotice(Update::upToDateText(Update::TexteVersion(m_services.programCaption)),
                                     QSize(360, 140), 70, 50);
    notice.textColour = QColor(0, 0, 128);
    Ui::notice(notice);
    // Up to date also closes the check window once the notice returns; the failure notices leave
    // it open.
    close();
}

void TVerifMAJ::QuitViaVerifMAJClick()
{
    // Only the first visible window with the notice caption is closed.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == NoticeCaption) {
            window->close();
            return;
        }
    }
}
