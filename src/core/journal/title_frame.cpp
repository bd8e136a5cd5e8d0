#include "core/journal/title_frame.h"

#include "core/text/cp1252.h"

#include <algorithm>
#include <array>

namespace Journal {

namespace {

TitleFrame frame(const QString &start, bool depositLine, const QString &netBefore)
{
    return {start, depositLine, netBefore, Cp1252::encode(start), Cp1252::encode(netBefore)};
}

const std::array<TitleFrame, 3> &titleFrames()
{
    static const std::array<TitleFrame, 3> frames{{
        frame(QStringLiteral("FACTURE N°"), true, QStringLiteral("NET À PAYER : ")),
        frame(QStringLiteral("FACTURE D'ACOMPTE"), false, QStringLiteral("NET : ")),
        frame(QStringLiteral("FACTURE D'AVOIR"), false, QStringLiteral("NET À DÉDUIRE : ")),
    }};
    return frames;
}

} // namespace

const TitleFrame *frameOf(QStringView title)
{
    for (const TitleFrame &frame : titleFrames())
        if (title.startsWith(frame.start))
            return &frame;
    return nullptr;
}

const TitleFrame *frameOf(QByteArrayView header)
{
    for (const TitleFrame &frame : titleFrames())
        if (header.startsWith(frame.startBytes))
            return &frame;
    return nullptr;
}

qsizetype longestFrameText()
{
    qsizetype longest = 0;
    for (const TitleFrame &frame : titleFrames())
        longest = std::max({longest, frame.startBytes.size(), frame.netBeforeBytes.size()});
    return longest;
}

} // namespace Journal
