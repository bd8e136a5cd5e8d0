#pragma once

#include "core/format/decimal.h"
#include "core/format/numbers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A number as the program converts a field's text: decimal("33,35").
inline Decimal decimal(const QString &text)
{
    return Numbers::toDecimal(text);
}

// A number written as exactText writes it, computed values beyond what a field takes included.
inline Decimal exactValue(const QString &text)
{
    const bool negative = text.startsWith(u'-');
    const QStringList parts = text.mid(negative ? 1 : 0).split(u',');
    return Decimal(negative, parts.value(0).toStdString(), parts.value(1).toStdString());
}

// Every digit of a number, ',' before its decimals: "-1234,005"; "0" for zero.
inline QString exactText(const Decimal &value)
{
    const std::string fraction = value.fractionDigits();
    return QString::fromStdString((value.isNegative() ? "-" : "") + value.integerDigits()
                                  + (fraction.empty() ? std::string() : "," + fraction));
}

// How QtTest shows a number in a comparison that fails.
inline char *toString(const Decimal &value)
{
    return qstrdup(exactText(value).toUtf8().constData());
}
