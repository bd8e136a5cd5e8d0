#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, through our own 256-entry table: every byte decodes to one character
// (0x81, 0x8D, 0x8F, 0x90, 0x9D to the C1 controls of the same value) and back.
namespace Cp1252 {

QString decode(QByteArrayView bytes);
QChar character(char byte);

// Characters that Windows-1252 cannot hold become '?'; the edits refuse them before they get here.
QByteArray encode(QStringView text);

bool canEncode(QChar c);
bool canEncode(QStringView text);

// The byte of the character, or -1 when Windows-1252 has none for it.
int byteOf(QChar c);

} // namespace Cp1252
