/*
 * Builds the journal page's text and its entry count in one pass over the file's lines; countText
 * then words that count.
 */
#include "core/journal/journal_view.h"

#include "core/journal/journal_lines.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"

#include <algorithm>

namespace Journal {

JournalView view(QByteArrayView journal)
{
    // The kept lines are gathered as bytes and decoded once.
    QByteArray kept;
    kept.reserve(journal.size());
    int entries = 0;
    TextFile::forEachLine(journal, [&](QByteArrayView line, QByteArrayView) {
        // This is checked before the entry marker, so a header line holding ". . ." is neither
        // kept nor counted.
        if (holds(line, EmptyFieldMarker))
            return;
        if (holds(line, EntryMarker))
            ++entries;
        // The line and its break in one step.
        const qsizetype at = kept.size();
        // One byte more than the line, for the '\n' that the copy's end pointer then receives.
        kept.resize(at + line.size() + 1);
        *std::copy(line.begin(), line.end(), kept.data() + at) = '\n';
    });
    return {Cp1252::decode(kept), entries};
}

QString countText(int entries)
{
    if (entries == 0)
        return QStringLiteral("Aucune écriture en ce journal");
    if (entries == 1)
        return QStringLiteral("Ce journal contient une seule écriture");
    return QStringLiteral("Ce journal contient %1 écritures").arg(entries);
}

} // namespace Journal
