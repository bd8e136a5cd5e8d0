#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Journal {

// How an entry's title frames the end of its block: whether the deposit line shows the deposit
// panel (otherwise ". . ." and four blanks), and what the NET line begins with. The starts of the
// three invoice titles exclude one another.
struct TitleFrame
{
    QString start;
    bool depositLine;
    QString netBefore;
    QByteArray startBytes;      // the start in Windows-1252, as the journal holds it
    QByteArray netBeforeBytes;  // likewise
};

// The frame of the title that begins `title`; nothing for a title of no invoice kind.
const TitleFrame *frameOf(QStringView title);
// The frame of the header whose Windows-1252 bytes begin with `header`.
const TitleFrame *frameOf(QByteArrayView header);
// The longest start and NET text, in bytes: the part of a line that tells its frame.
qsizetype longestFrameText();

} // namespace Journal
