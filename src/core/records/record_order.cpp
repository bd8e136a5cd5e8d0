#include "core/records/record_order.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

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

} // namespace

namespace RecordOrder {

int compare(const QString &a, const QString &b)
{
    return collator().compare(a, b);
}

void sort(QStringList &lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) { return compare(a, b) < 0; });
}

qsizetype upperBound(const QStringList &lines, const QString &line)
{
    return std::upper_bound(lines.begin(), lines.end(), line, [](const QString &a, const QString &b) { return compare(a, b) < 0; })
           - lines.begin();
}

} // namespace RecordOrder
