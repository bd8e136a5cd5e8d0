#pragma once

#include <QString>

// The program body's windows: the main window MainForm and, hidden, the eight dialogs About,
// Licence, Credits, Printeuses, Infos, PrinteusesPDF, Preferences and VerifMAJ, in that order.
// False when the main window's creation ended the program (another instance runs): then no
// window exists.
bool createApplicationForms(const QString &programFolder);

// Destroys the windows made by createApplicationForms.
void destroyApplicationForms();

// The program's life inside a running application: installs the real message and sound seam,
// creates the windows, shows the main window, runs the event loop until it closes, then destroys
// the windows and releases the seam, so that no sound outlives the application that plays it.
// The exit code of the event loop, or 0 when another instance runs.
int runApplication(const QString &programFolder);
