/*
 * Moves one settings row between Data.ini and its controls. readSetting either runs a keyless
 * row's step or reads the key with the reader that matches the fallback's kind, clamps numbers,
 * and hands the value to show. writeSetting asks keep for the value and writes it with the writer
 * that matches that value's kind.
 */
#include "frame/settings_table.h"

#include "core/text/ini_file.h"

#include <algorithm>

Setting Setting::startStep(std::function<void()> run)
{
    Setting row;
    row.step = std::move(run);
    return row;
}

void readSetting(const IniFile &ini, const Setting &setting)
{
    // A keyless row runs only its step, and show is never called for it.
    if (setting.key.isEmpty()) {
        setting.step();
        return;
    }
    Setting::Value value = setting.fallback;
    if (const auto *text = std::get_if<QString>(&setting.fallback)) {
        value = ini.readString(setting.section, setting.key, *text);
    } else if (const auto *flag = std::get_if<bool>(&setting.fallback)) {
        value = ini.readBool(setting.section, setting.key, *flag);
    } else {
        int number = ini.readInteger(setting.section, setting.key, std::get<int>(setting.fallback));
        // For example, with a range of 1 to 12, a file value of 40 becomes 12 and -3 becomes 1;
        // first must not exceed last.
        if (setting.range)
            number = std::clamp(number, setting.range->first, setting.range->last);
        value = number;
    }
    setting.show(value);
}

void writeSetting(IniFile &ini, const Setting &setting)
{
    if (!setting.keep)
        return;
    const std::optional<Setting::Value> value = setting.keep();
    if (!value)
        return;
    // The writer follows the kind that keep returned, not the kind of the fallback.
    if (const auto *text = std::get_if<QString>(&*value))
        ini.writeString(setting.section, setting.key, *text);
    else if (const auto *flag = std::get_if<bool>(&*value))
        ini.writeBool(setting.section, setting.key, *flag);
    else
        ini.writeInteger(setting.section, setting.key, std::get<int>(*value));
}
