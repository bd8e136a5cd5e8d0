#pragma once

#include "dialogs/dialog_services.h"

#include <QDialog>
#include <optional>

class IniFile;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class WaitCursor;

// The update check: its button asks the maker's web site whether a newer version exists, and
// shows the new-version dialog, or a self-closing notice that this version is up to date, that
// the machine is not connected, or that the check failed.
class TVerifMAJ : public QDialog
{
    Q_OBJECT
public:
    explicit TVerifMAJ(const DialogServices &services, QWidget *parent = nullptr);

    QGroupBox *gbDetectAuto;
    QPushButton *btnVerifMaJ;
    QPlainTextEdit *mmInfoLonk;

    // Deadlines of the two requests, in milliseconds.
    struct Deadlines
    {
        int probeMs = 10000;
        int downloadMs = 20000;
    };
    void setDeadlines(const Deadlines &deadlines) { m_deadlines = deadlines; }

    // The check. A press while a check runs (from inside a notice's wait) is ignored.
    void btnVerifMaJClick();

    // The "OK" of an update notice: closes the window titled "Service de mise à jour de
    // Mirabelune", the notice, at once (its wait still runs to its end).
    static void QuitViaVerifMAJClick();

    // Where the version file is stored: the temporary folder's "v_tambourelle.txt"; empty when
    // the temporary folder does not exist.
    static QString versionFilePath();

private:
    bool InternetConnecte();
    void VerifierVersion(WaitCursor &cursor);
    // The version file, fetched into a file created anew; nothing when the check failed.
    std::optional<QByteArray> TelechargerFichier(const QUrl &address);
    void AfficherNouvelleVersion(const IniFile &versionFile, int programVersion, int serverVersion);
    void JouerSon(int cue) const;
    void MsgNonConnecte();
    void MsgVersionAJour();
    void MsgEchecVerification();

    DialogServices m_services;
    Deadlines m_deadlines;
    bool m_checking = false;
};

extern TVerifMAJ *VerifMAJ;
