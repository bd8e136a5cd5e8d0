#pragma once

#include <QFont>
#include <QString>

// The program asks for its fonts by their Windows names and pixel sizes; on Linux each name
// stands for a family with the same metrics or look ("Arial" and "MS Sans Serif" for
// "Liberation Sans", "Courier" for "Liberation Mono", "Verdana" and "Tahoma" for "DejaVu Sans",
// "Lucida Console" for "DejaVu Sans Mono").
namespace Fonts {

QString family(const QString &windowsName);
QFont font(const QString &windowsName, int pixelSize, bool bold = false);

} // namespace Fonts
