#include "core/records/record_order.h"

#include "core/text/cp1252.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QCollator &collator()
{
    static const QCollator french = [] {
        QCollator c(QLocale(QLocale::French, QLocale::France));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return french;
}

int compareLines(QByteArrayView a, QByteArrayView b)
{
    return RecordOrder::compare(Cp1252::decode(a), Cp1252::decode(b));
}

// The characters of a line that its sort keys hold: record lines differ well within them.
constexpr qsizetype KeyLength = 64;

// What the sort knows of a line without decoding it whole: its first characters (`low`), which
// no line that begins with them sorts before, and, for a longer line, those characters followed
// by U+FFFF (`high`), which the collation puts after every character, so that every line that
// begins with them sorts before it. For a line that its first characters hold whole, both are the
// line. The two share one string.
struct Keys
{
    QString text;   // the first characters, followed by U+FFFF for a longer line
    bool whole;

    QStringView low() const { return whole ? QStringView(text) : QStringView(text).chopped(1); }
    QStringView high() const { return text; }
};

Keys keysOf(QByteArrayView line)
{
    const bool whole = line.size() <= KeyLength;
    QString text = Cp1252::decode(line.first(std::min(line.size(), KeyLength)));
    if (!whole)
        text += QChar(0xFFFF);
    return {std::move(text), whole};
}

} // namespace

namespace RecordOrder {

int compare(const QString &a, const QString &b)
{
    return collator().compare(a, b);
}

void sort(QList<QByteArrayView> &lines)
{
    std::vector<Keys> keys;
    keys.reserve(std::size_t(lines.size()));
    for (const QByteArrayView line : lines)
        keys.push_back(keysOf(line));
    // Line a sorts before line b when all the lines that begin as a does sort before those that
    // begin as b does; when the keys cannot tell, the whole lines are compared.
    const auto before = [&](qsizetype a, qsizetype b) {
        const Keys &ka = keys[std::size_t(a)];
        const Keys &kb = keys[std::size_t(b)];
        if (collator().compare(ka.high(), kb.low()) < 0)
            return true;
        if (ka.whole && kb.whole)
            return false;
        if (collator().compare(kb.high(), ka.low()) < 0)
            return false;
        return compareLines(lines[a], lines[b]) < 0;
    };
    std::vector<qsizetype> order(std::size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), before);
    QList<QByteArrayView> sorted;
    sorted.reserve(lines.size());
    for (const qsizetype row : order)
        sorted.append(lines[row]);
    lines = std::move(sorted);
}

qsizetype upperBound(const QList<QByteArrayView> &lines, QByteArrayView line)
{
    const QString text = Cp1252::decode(line);
    return std::upper_bound(lines.begin(), lines.end(), text,
                            [](const QString &a, QByteArrayView b) { return compare(a, Cp1252::decode(b)) < 0; })
           - lines.begin();
}

} // namespace RecordOrder
