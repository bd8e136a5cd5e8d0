#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <variant>

class IniFile;

// One row of the settings table: a key of Data.ini with its default and the controls that hold
// its value from the start to the close, or a step of the start that reads no key and runs at its
// place between the keys. The start reads the rows in the table's order; the close writes them in
// the same order.
struct Setting
{
    // The kind of a key's value: a text, a flag (0 or 1) or a whole number.
    using Value = std::variant<QString, bool, int>;
    struct Range
    {
        int first;
        int last;
    };

    QString section;
    QString key;                 // empty: a step of the start
    Value fallback;              // the default when the key is missing; gives the kind of the value
    std::optional<Range> range;  // a number read is kept within it
    // Puts the value read into its controls.
    std::function<void(const Value &value)> show;
    // The value written at the close: nothing leaves the key as it is; no function, a key that
    // the close never writes.
    std::function<std::optional<Value>()> keep;
    // The step of the start of a row without a key.
    std::function<void()> step;

    // A row without a key.
    static Setting startStep(std::function<void()> run);
};

// Reads a row: its value into its controls, or its step.
void readSetting(const IniFile &ini, const Setting &setting);
// Writes a row's value, when it has one to write.
void writeSetting(IniFile &ini, const Setting &setting);
