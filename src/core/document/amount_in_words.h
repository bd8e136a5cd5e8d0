#pragma once

#include "core/format/decimal.h"

#include <QString>
#include <cstdint>

// The NET of a document written out in French words, as the documents carry it.
namespace AmountInWords {

// The words of an integer: each word after a blank, all lower case, hyphenated only inside
// "quatre-vingt" (21 gives " vingt et un", 80 " quatre-vingts", 0 " zéro"). The documents only
// have 0 to 2 147 483 647; a negative value gives " moins" and the words of its magnitude.
QString EnLettres(std::int32_t number);

// The phrase of a NET: "En votre aimable règlement : Deux cents euros et un centime". The NET
// is written with two decimals first (a half cent going away from zero); euros that do not hold
// in 32 bits throw the integer conversion's ProgramError ("'2147483648' n'est pas une valeur
// entière correcte").
QString phrase(const Decimal &net);

// The phrase without its introduction, as the totals panel shows it.
QString withoutIntroduction(const QString &phrase);

} // namespace AmountInWords
