#pragma once

#include <QString>

// The program body's windows: the main window MainForm and, hidden, the eight dialogs About,
// Licence, Credits, Printeuses, Infos, PrinteusesPDF, Preferences and VerifMAJ, in that order.
// False when the main window's creation ended the program (another instance runs): then no
// window exists.
bool createApplicationForms(const QString &programFolder);

// Destroys the windows made by createApplicationForms.
void destroyApplicationForms();
