#pragma once

#include <QString>

// The characters of the text that occur in the set, in their order; the others are dropped.
// With the digits as the set, it takes the line number out of a control's name
// ("edtPrixUnit12" gives "12").
QString FiltrerCaracteres(const QString &text, const QString &set);
