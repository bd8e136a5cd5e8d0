#pragma once

class QLineEdit;

// The most characters that the user can type or paste into a one-line edit. Unlike Qt's own
// maximum length, it never cuts a text that the program sets, and the user can still shorten
// such a text; a paste that would go past the limit keeps only what fits.
namespace TypingLimit {

void install(QLineEdit *edit, int characters);

} // namespace TypingLimit
