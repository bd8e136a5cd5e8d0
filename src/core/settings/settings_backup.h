#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The rotating double backup of Data.ini: at every start a dated snapshot is appended to the
// active file; after 60 starts on one file the other is emptied and becomes the active one.
namespace SettingsBackup {

inline constexpr int LastCounter = 59;

struct State
{
    bool firstActive = true;  // SaveParam1.tbq is the active file
    int counter = 0;          // starts counted on the active file
};

// The state after the switch of file, when the counter is above LastCounter: the other file
// becomes active and the counter starts again at 0. `switched` tells that the new active file
// must be emptied.
struct Rotation
{
    State state;
    bool switched = false;
};
Rotation rotate(State state);

// The snapshot as the working memo holds it: the lines of Data.ini, the rule of 59 "=", the
// dated line, the rule, and two empty lines.
QStringList snapshot(const QStringList &iniLines, const QDateTime &when);

// What is appended to the active file: every line of the snapshot ended by CR LF, then one
// more CR LF.
QString appendedText(const QStringList &snapshot);

} // namespace SettingsBackup
