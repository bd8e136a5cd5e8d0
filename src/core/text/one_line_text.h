#pragma once

#include <QString>
#include <QStringView>

// What a one-line edit whose text reaches a data file keeps of a text pasted, dropped or composed
// into it, and what a record keeps of a field: each line break (CR LF, lone CR or lone LF) and
// each tab (which would split a tab-separated export) becomes one blank; the other control
// characters, which a one-line field cannot show (NUL among them, which ends a record's line
// when it is read back), and the characters outside Windows-1252 are dropped.
QString oneLineText(QStringView text);

// The longest text that a one-line field holds: a line edit takes no more (one byte a character
// in Windows-1252).
inline constexpr qsizetype LongestOneLineText = 32767;

