#include "core/journal/journal_entry.h"

#include "core/format/amounts.h"
#include "core/format/numbers.h"
#include "core/journal/journal_lines.h"
#include "core/journal/title_frame.h"
#include "core/records/list_index.h"
#include "core/text/one_line_text.h"

namespace Journal {

namespace {

// What an empty field of the entry shows; the view drops the lines that hold it.
const QString EmptyField = QString::fromLatin1(EmptyFieldMarker);
const QString DescriptionStart = QString::fromLatin1(DescriptionMarker);
const QString FourBlanks = QStringLiteral("    ");

QString orEmptyField(const QString &text)
{
    return text.isEmpty() ? EmptyField : text;
}

QString itemLine(const JournalLine &line, const Decimal &unitPrice)
{
    return oneLineText(line.quantity) + QStringLiteral(" × ") + Amounts::amount(unitPrice) + QStringLiteral(" € = ")
        + oneLineText(line.amount) + QStringLiteral(" €");
}

QString depositLine(const EcritureJournal &entry, const TitleFrame *frame)
{
    if (!frame || !frame->depositLine)
        return EmptyField + FourBlanks;
    return oneLineText(entry.depositKind) + QStringLiteral(" : ") + oneLineText(entry.depositAmount) + QStringLiteral(" €")
        + FourBlanks + oneLineText(entry.depositLabel);
}

QString netLine(const Decimal &net, const TitleFrame *frame)
{
    const QString amount = Amounts::amount(net);
    return frame ? frame->netBefore + amount + QStringLiteral(" €") : amount;
}

} // namespace

std::optional<int> lastFilledLine(const QList<JournalLine> &lines)
{
    for (qsizetype k = lines.size(); k >= 1; --k) {
        const JournalLine &line = lines[k - 1];
        if (line.descriptionA.startsWith(u'$') || line.unitPrice != QStringLiteral("0,00"))
            return int(k);
    }
    return std::nullopt;
}

QStringList EcrireJournalLignes(const EcritureJournal &entry, int lastLine)
{
    checkListIndex(lastLine - 1, LineCount);
    checkListIndex(lastLine - 1, entry.lines.size());

    // The prices first: a price that does not convert stops the entry before any of it exists.
    QList<Decimal> unitPrices;
    unitPrices.reserve(lastLine);
    for (int k = 0; k < lastLine; ++k)
        unitPrices.append(Numbers::toDecimal(entry.lines[k].unitPrice));

    // Every text goes through oneLineText: each value gives exactly one line, so the block keeps
    // the shape its readers cut it by.
    const TitleFrame *frame = frameOf(entry.title);
    QStringList block;
    block.reserve(EntryLines + 2 * lastLine);
    block.append(header(oneLineText(entry.title), entry.day));
    block.append(oneLineText(entry.client[0]));
    for (std::size_t i = 1; i < entry.client.size(); ++i)
        block.append(orEmptyField(oneLineText(entry.client[i])));
    for (int k = 0; k < lastLine; ++k) {
        const JournalLine &line = entry.lines[k];
        if (entry.descriptions) {
            block.append(DescriptionStart + oneLineText(line.descriptionA));
            const QString descriptionB = oneLineText(line.descriptionB);
            if (!descriptionB.isEmpty())
                block.append(DescriptionStart + descriptionB);
        }
        // A one-line document shows its line in full, even at "0,00".
        const bool filled = lastLine == 1 || line.amount != QStringLiteral("0,00");
        block.append(filled ? itemLine(line, unitPrices[k]) : EmptyField);
    }
    for (int k = lastLine; k < LineCount; ++k)
        block.append(EmptyField);
    block.append(QString::fromLatin1(TotalMarker) + Amounts::total(entry.totalHT));
    block.append(depositLine(entry, frame));
    block.append(netLine(entry.net, frame));
    block.append({QString(), QString(), QString()});
    return block;
}

} // namespace Journal
