#pragma once

#include <QString>
#include <QStringView>

// What a one-line edit whose text reaches a data file keeps of a text pasted, dropped or composed
// into it: each line break (CR LF, lone CR or lone LF) becomes one blank, and the characters that
// Windows-1252 cannot hold are dropped.
QString oneLineText(QStringView text);
