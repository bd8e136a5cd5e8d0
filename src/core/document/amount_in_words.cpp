/*
 * Writes integers and NET amounts in French words. wordsOf builds a magnitude from its lowest
 * group of three digits upwards, putting each group's words and scale word before what is already
 * written. EnLettres adds zero and the sign. phrase writes the NET with two decimals through
 * Amounts::price and splits it at the comma. It writes euros and cents with EnLettres, then fixes
 * the singulars and the zero cents by replacing text.
 */
#include "core/document/amount_in_words.h"

#include "core/format/amounts.h"
#include "core/format/numbers.h"

#include <array>

namespace AmountInWords {

namespace {

// Only 0 to 16 have a word of their own; 17 to 19 are built from "dix".
const std::array<const char16_t *, 17> UnitWords = {
    u"", u"un", u"deux", u"trois", u"quatre", u"cinq", u"six", u"sept", u"huit",
    u"neuf", u"dix", u"onze", u"douze", u"treize", u"quatorze", u"quinze", u"seize"};
// 70 and 90 are said from "soixante" and "quatre-vingt": index 7 is never used, nor 9.
const std::array<const char16_t *, 9> TensWords = {
    u"", u"", u"vingt", u"trente", u"quarante", u"cinquante", u"soixante", u"", u"quatre-vingt"};
// A 32-bit value has at most four groups of three digits: the scale never goes past "milliard".
const std::array<const char16_t *, 4> ScaleWords = {u"cent", u"mille", u"million", u"milliard"};

// Every word starts with a blank, so words join by plain concatenation.
QString word(const char16_t *text)
{
    return QStringLiteral(" ") + QString::fromUtf16(text);
}

// The words of a magnitude, built group by group from the right.
QString wordsOf(std::uint32_t n)
{
    QString result;
    std::size_t group = 0;
    while (n != 0) {
        unsigned units = n % 10;
        n /= 10;
        unsigned tens = n % 10;
        n /= 10;
        // Teens and the 70s and 90s borrow ten into the units: 71 becomes soixante + onze, 93
        // quatre-vingt + treize.
        if (tens == 1 || tens == 7 || tens == 9) {
            --tens;
            units += 10;
        }
        QString words;
        if (tens >= 2) {
            words = word(TensWords[tens]);
            // Only 21 to 61 and 71 get " et"; 81 and 91 give " quatre-vingt un" and " quatre-vingt
            // onze".
            if (tens < 8 && (units == 1 || units == 11))
                words += QStringLiteral(" et");
        }
        if (units >= 17) {
            words += word(UnitWords[10]);
            units -= 10;
        }
        if (units >= 1)
            words += word(UnitWords[units]);
        // An empty result means nothing is written to the right yet: 80 gives " quatre-vingts",
        // while 80 000 gives " quatre-vingt mille".
        if (result.isEmpty() && tens == 8 && units == 0)
            result = QStringLiteral("s");  // a final "quatre-vingts"
        result = words + result;

        const unsigned hundreds = n % 10;
        n /= 10;
        if (hundreds >= 1) {
            words = hundreds >= 2 ? word(UnitWords[hundreds]) : QString();
            words += word(ScaleWords[0]);
            if (result.isEmpty() && hundreds >= 2)
                result = QStringLiteral("s");  // a final "cents"
            result = words + result;
        }

        // The next group is only peeked at here, to place the scale word; its digits are consumed
        // on the next pass. For 2 000 000 this gives " deux millions".
        if (n > 0) {
            ++group;
            Q_ASSERT(group < ScaleWords.size());
            const unsigned higher = n % 1000;
            if (higher >= 2 && group >= 2)
                result = QStringLiteral("s") + result;  // "millions", "milliards", never "milles"
            if (higher >= 1)
                result = word(ScaleWords[group]) + result;
            // This turns the group's 1 into 0, so the next pass writes nothing for it: 1000 gives
            // " mille".
            if (higher == 1 && group == 1)
                --n;  // "mille", never "un mille"
        }
    }
    return result;
}

} // namespace

QString EnLettres(std::int32_t number)
{
    if (number == 0)
        return QStringLiteral(" zéro");
    // Unsigned negation gives the magnitude even for the lowest int32, whose negation as int would
    // overflow.
    if (number < 0)
        return QStringLiteral(" moins") + wordsOf(0u - std::uint32_t(number));
    return wordsOf(std::uint32_t(number));
}

QString phrase(const Decimal &net)
{
    const QString text = Amounts::price(net);
    const qsizetype comma = text.indexOf(u',');
    const int euros = Numbers::toInt(text.left(comma));
    const int cents = Numbers::toInt(text.mid(comma + 1, 2));

    QString eurosWords = EnLettres(euros);
    // Index 1 is the first letter, after the leading blank; "moins" and "zéro" are capitalised
    // too.
    const QChar first = eurosWords.at(1);
    if (first >= u'a' && first <= u'z')
        eurosWords[1] = first.toUpper();
    QString result = QStringLiteral("En votre aimable règlement :") + eurosWords + QStringLiteral(" euros")
                     + QStringLiteral(" et") + EnLettres(cents) + QStringLiteral(" centimes");

    // A whole number of euros loses its cents part.
    result.remove(QStringLiteral(" et zéro centimes"));
    // Only exactly one cent becomes singular; ",21" keeps "vingt et un centimes".
    if (text.contains(QStringLiteral(",01")))
        result.replace(QStringLiteral("un centimes"), QStringLiteral("un centime"));
    // Matching with the introduction limits this to exactly one euro; "Vingt et un euros" stays
    // plural.
    result.replace(QStringLiteral("En votre aimable règlement : Un euros"),
                   QStringLiteral("En votre aimable règlement : Un euro"));
    result.replace(QStringLiteral("En votre aimable règlement : Zéro euros"),
                   QStringLiteral("En votre aimable règlement : Zéro euro"));
    return result;
}

QString withoutIntroduction(const QString &phrase)
{
    return QString(phrase).remove(QStringLiteral("En votre aimable règlement : "));
}

} // namespace AmountInWords
