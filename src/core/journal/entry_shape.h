#pragma once

#include "core/text/file_tail.h"

#include <QByteArray>

namespace Journal {

struct TitleFrame;

// One entry block as EcrireJournalLignes writes it, for judging the end of the journal line by
// line: its header, as the journal writes one (Journal::headerFrame), begins with `start` (the
// title and " du "; nothing for any title's), the file's last bytes, which may stop anywhere in
// it, being judged by `start` alone; then the client's lines, the item slots (each after at most
// two description lines), TOTAL HT, the deposit, NET and three empty lines, and nothing more. A
// line past them is another entry's. None of the lines after the client's begins as every header
// does (Journal::EntryMarker): they hold the program's own words, the quantities' digits and,
// after "* ", the descriptions. The header begins with the title of an invoice kind, whose frame
// (TitleFrame) the deposit and NET lines follow; the description lines, while the journal option
// is on, stand before every item slot up to the document's last filled line, one or two each,
// and before no other.
class EntryShape : public FileTail::Shape
{
public:
    explicit EntryShape(QByteArray start = {}) : m_start(std::move(start)) {}
    // No line of an entry holds more than three fields' texts (a price's and an amount's grouped
    // digits a third longer) and a few words.
    qsizetype longestLine() const override;
    bool takes(QByteArrayView line, bool ended) override;
    bool complete() const override;
    // The first bytes of a line that tell whether it is one of the entry's, by its place.
    static qsizetype headSize();

private:
    QByteArray m_start;
    int m_line = 0;          // the lines taken, description lines aside
    int m_descriptions = 0;  // the description lines taken since the last item line
    bool m_undescribed = false;  // an item slot was taken without description lines
    const TitleFrame *m_frame = nullptr;  // the header's
};

} // namespace Journal
