#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes the file whole, creating its missing folders; false when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes);

// A temporary file that Qt names after the file at `path`, left beside it as a rewrite that died
// before its rename leaves it (Data.ini.uUYZDY); its path.
QString makeRewriteLeftover(const QString &path);
