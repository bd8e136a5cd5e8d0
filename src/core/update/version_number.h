#pragma once

#include <QString>

// The program's own version number, read from the main window's caption "Tambourelle v 0.9.10":
// major, minor and patch joined on 2, 3 and 3 digits, so 0.9.10 is 9010.
namespace Update {

// The text before the first `separator`; empty when it is absent.
QString AvantSeparateur(const QString &separator, const QString &text);
// The text after the first `separator`; empty when it is absent.
QString ApresSeparateur(const QString &separator, const QString &text);
// Field n (from 0) of the text split at `separator`; empty when the text has fewer fields.
QString ChampSepare(const QString &separator, const QString &text, int n);
// What follows the n-th `separator` (the whole text for n <= 0); empty when there are fewer.
QString ResteApresSeparateurs(const QString &separator, const QString &text, int n);

// The caption without its first "Tambourelle v": " 0.9.10", with its leading blank.
QString TexteVersion(const QString &caption);

// The number of a version text: each part stripped of blanks and control characters and held in
// at most 16 characters; a major of one character gets a "0" in front, a minor or patch of one or
// two characters is padded with "0" to three; the three joined, cut to 16 characters, read as an
// integer. " 0.9.10" gives 9010. Throws ProgramError when the result is not an integer.
int NumeroVersion(const QString &versionText);

} // namespace Update
