#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

// A label of the program: named, placed, in its own font when one is given, and showing its
// caption as plain text, whatever the caption holds.
QLabel *plainLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                   const std::optional<QFont> &font = std::nullopt);
