#pragma once

#include <QList>
#include <QString>

// The text settings of Data.ini that live in one edit each: the three lines under the amount in
// words and the five footer lines of each kind, the company header and place, the current
// client. In the order in which they are read and written.
struct TextSetting
{
    QString section;
    QString key;
    QString control;  // objectName of the edit
};

namespace SettingsKeys {

const QList<TextSetting> &texts();

} // namespace SettingsKeys
