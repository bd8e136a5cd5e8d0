#pragma once

#include <QStringList>

class QPlainTextEdit;

// The lines of a memo as it shows them: each paragraph cut where the memo wraps it at its width,
// an empty paragraph an empty line. What the letter prints, line by line.
QStringList displayedLines(const QPlainTextEdit &memo);
