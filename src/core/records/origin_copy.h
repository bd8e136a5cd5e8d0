#pragma once

#include <QString>

// The copy of origin of a reloaded document: its archived title and date taken back from the
// archive caption, so that it prints again as it was issued, and the caption that marks the
// read-only state that follows.
namespace OriginCopy {

// The client caption in that state; the state is told by its beginning, ModePrefix.
QString modeCaption();
inline constexpr char16_t ModePrefix[] = u"[MODE COPIE D'ORIGINE";

// The archived title: the caption without any "ARCHIVE ", up to the character before the first
// "du" (the blank of " du "); empty when it holds no "du".
QString title(const QString &archiveCaption);

// The archived date: at most 30 characters from the second character after the first "du", up
// to the caption's separator when they hold one.
QString date(const QString &archiveCaption);

// The question that offers the copy of origin.
QString question(const QString &title, const QString &date);

} // namespace OriginCopy
