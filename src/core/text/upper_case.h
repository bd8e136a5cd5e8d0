#pragma once

#include <QString>

// The upper case of a title line, by the Windows-1252 rule: 'a' to 'z' and "à" to "ö" (224 to 246)
// become the character 32 lower; every other character is kept, among them "÷", "ø" to "ÿ",
// "œ" and "š".
QString EnMajuscules(const QString &text);
