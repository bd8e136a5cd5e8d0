#pragma once

#include <QPoint>
#include <QString>

class TRichXP;

// The middle of the first character of `text` in the box, in the box's viewport coordinates;
// stops the test program when the box does not hold the text.
QPoint pointOn(const TRichXP &box, const QString &text);
