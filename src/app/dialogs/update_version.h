#pragma once

#include "dialogs/dialog_services.h"

#include <QDialog>

class IniFile;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The new-version dialog: the newest version's name and news lines from the version file, the
// two version numbers, and two buttons: one opens the maker's download page, the other
// postpones. Either also closes the update check behind it (see closesCheck); Escape and the
// close box close this dialog only. Neither button is a default one, so Enter does nothing.
class TUpdateVersion : public QDialog
{
    Q_OBJECT
public:
    TUpdateVersion(const IniFile &versionFile, int programVersion, int serverVersion,
                   const DialogServices &services, QWidget *parent);

    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblQouiNeuf;
    QPlainTextEdit *memoUpdate;
    QLabel *lblInfoVersion;
    QPushButton *btnUpdate;
    QPushButton *btnCancelDownload;
    QFrame *pnlFocus;

    void btnUpdateClick();
    void btnCancelDownloadClick();

    // True when one of the two buttons closed the dialog: the update check closes too.
    bool closesCheck() const { return m_closesCheck; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void FormShow();
    // The right edge of the news box, where the labels above it end at the latest.
    int newsRight() const;

    DialogServices m_services;
    int m_programVersion;
    int m_serverVersion;
    bool m_shown = false;
    bool m_closesCheck = false;
};
