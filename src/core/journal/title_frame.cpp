#include "core/journal/title_frame.h"

#include "core/document/document_kind.h"
#include "core/document/document_number.h"
#include "core/format/french_date.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace Journal {

namespace {

TitleFrame frame(const QString &start, bool depositLine, const QString &netBefore)
{
    return {start, depositLine, netBefore, Cp1252::encode(netBefore)};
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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether `text` begins as `form` reads, each '0' of the form standing for any digit.
bool beginsAs(QByteArrayView text, QByteArrayView form)
{
    if (text.size() < form.size())
        return false;
    for (qsizetype i = 0; i < form.size(); ++i)
        if (form[i] == '0' ? !isDigit(text[i]) : text[i] != form[i])
            return false;
    return true;
}

constexpr qsizetype digitsOf(int number)
{
    return number < 10 ? 1 : 1 + digitsOf(number / 10);
}

// The titles' year-month "yyyy-mm-", each '0' standing for a digit.
constexpr char YearMonthForm[] = "0000-00-";
static_assert(sizeof(YearMonthForm) == YearMonthSize + 1);

// The most digits of a title's number: those of the last number that a counter takes.
constexpr qsizetype NumberDigits = digitsOf(DocumentNumber::Last);

// The day as a header shows it: the short date, of 32 characters at most.
QString headerDate(QDate day)
{
    return FrenchDate::format(day, QStringLiteral("ddddd")).left(32);
}

// What follows a header's number, as header() writes it for any day: " du " and the date, each
// of its digits standing for any digit.
const QByteArray &headerEndForm()
{
    static const QByteArray form = [] {
        QByteArray form = Cp1252::encode(headerStart({}) + headerDate(QDate(2000, 1, 1)));
        std::replace_if(form.begin(), form.end(), isDigit, '0');
        return form;
    }();
    return form;
}

// The title prefixes of the journaled kinds, in Windows-1252, each with its titles' frame.
const std::vector<std::pair<QByteArray, const TitleFrame *>> &journaledPrefixes()
{
    static const std::vector<std::pair<QByteArray, const TitleFrame *>> prefixes = [] {
        std::vector<std::pair<QByteArray, const TitleFrame *>> prefixes;
        for (const DocumentKind &kind : DocumentKinds::all())
            if (kind.journaled)
                prefixes.emplace_back(Cp1252::encode(kind.titlePrefix), frameOf(kind.titlePrefix));
        return prefixes;
    }();
    return prefixes;
}

// Whether `text` is what a header holds after its title's prefix: a year-month, a number, " du "
// and the date, and nothing more.
bool isHeaderAfterPrefix(QByteArrayView text)
{
    if (!beginsWithYearMonth(text))
        return false;
    text = text.sliced(YearMonthSize);
    qsizetype digits = 0;
    while (digits < text.size() && isDigit(text[digits]))
        ++digits;
    text = text.sliced(digits);
    return digits >= 1 && digits <= NumberDigits && text.size() == headerEndForm().size() && beginsAs(text, headerEndForm());
}

} // namespace

const TitleFrame *frameOf(QStringView title)
{
    for (const TitleFrame &frame : titleFrames())
        if (title.startsWith(frame.start))
            return &frame;
    return nullptr;
}

QString header(const QString &title, QDate day)
{
    return headerStart(title) + headerDate(day);
}

QString headerStart(const QString &title)
{
    return title + QStringLiteral(" du ");
}

const TitleFrame *headerFrame(QByteArrayView line)
{
    for (const auto &[prefix, frame] : journaledPrefixes())
        if (line.startsWith(prefix) && isHeaderAfterPrefix(line.sliced(prefix.size())))
            return frame;
    return nullptr;
}

qsizetype frameHeadSize()
{
    qsizetype size = 0;
    for (const auto &prefix : journaledPrefixes())
        size = std::max(size, prefix.first.size() + YearMonthSize + NumberDigits + headerEndForm().size() + 1);
    for (const TitleFrame &frame : titleFrames())
        size = std::max(size, frame.netBeforeBytes.size());
    return size;
}

bool beginsWithYearMonth(QByteArrayView text)
{
    return beginsAs(text, YearMonthForm);
}

} // namespace Journal
