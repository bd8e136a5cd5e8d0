#pragma once

#include <QByteArray>
#include <QString>

// Writes the file whole, creating its missing folders; false when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes);
