#pragma once

#include <QImage>
#include <QString>

// The logo of the prints, read whole before any job begins. Throws a ProgramError for a path
// that names no readable file, a file that is not a picture, and a picture too large to hold in
// memory (beyond Qt's allocation limit for pictures).
QImage readLogoPicture(const QString &path);
