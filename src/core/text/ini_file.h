#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A Windows profile (INI) file held in memory, read and edited as the Windows profile functions
// do, with every line that is not touched kept byte for byte:
// - section and key names compare without regard to case; the first of duplicated sections or
//   keys is the one read and written;
// - a value is the text after the first "=", trimmed of blanks, with one pair of enclosing single
//   or double quotes removed, cut at 2047 characters;
// - writing a key rewrites only its line as "Key=value" (keeping the file's spelling of the key);
//   a missing key goes right after the last key line of its section; a missing section is
//   appended at the end, after a line end is added to a file that lacks a final one;
// - bytes are Windows-1252; new lines end with CR LF.
class IniFile
{
public:
    static constexpr int MaxValueLength = 2047;

    explicit IniFile(const QByteArray &bytes = {});

    // Reads the file; nothing when it cannot be opened.
    static std::optional<IniFile> load(const QString &path, QString *error = nullptr);

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal, or hexadecimal after "$" or "0x"; any other text gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // Read as an integer; any value other than 0 is true.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    // A text that a value of the file gives back as written: Windows-1252 only, no line end, no
    // blank at either end, no enclosing quotes, at most MaxValueLength characters.
    static bool holds(const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    QByteArray bytes() const;

    // Rewrites the file through QSaveFile; false with *error on failure.
    bool save(const QString &path, QString *error = nullptr) const;

private:
    struct Line
    {
        QByteArray text;  // without its line end
        QByteArray end;   // "\r\n", "\n", "\r" or empty for a last line without one
    };
    struct Found
    {
        int sectionLine = -1;  // line of the section header, -1 when the section is missing
        int keyLine = -1;      // line of the key, -1 when missing
        int lastKeyLine = -1;  // last key line of the section, -1 when it has none
    };

    Found find(const QString &section, const QString &key) const;
    std::optional<QString> value(const QString &section, const QString &key) const;

    QList<Line> m_lines;
};
