#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// What a file holds after a size it once had, judged against what one append of the program
// (TextFile::appendBytes) writes there: the line end that a file without a final one is given
// first, then the append's lines, each ended by CR LF. A repair cuts a file back only to remove
// the beginning of its own append, so that it never cuts bytes that it cannot prove are that
// append's.
namespace FileTail {

// The lines of one append, as they are judged from the first: each line of the tail in turn,
// until one cannot be the append's.
class Shape
{
public:
    virtual ~Shape() = default;
    // The longest line (without its end) that the append writes: a longer one is not read.
    virtual qsizetype longestLine() const = 0;
    // Whether the append's lines, from the first, go on with this one (its bytes without their
    // end): `ended` when CR LF ends it, else it is the file's last bytes, the rest of the append
    // having never reached the file.
    virtual bool takes(QByteArrayView line, bool ended) = 0;
    // Whether the lines taken make the whole append.
    virtual bool complete() const = 0;
};

// One line that begins with `start`, of at most `longest` bytes: a record. With the whole line
// as its start, that line and no other.
class OneLine : public Shape
{
public:
    OneLine(QByteArray start, qsizetype longest) : m_start(std::move(start)), m_longest(longest) {}
    qsizetype longestLine() const override { return m_longest; }
    bool takes(QByteArrayView line, bool ended) override;
    bool complete() const override { return m_taken; }

private:
    QByteArray m_start;
    qsizetype m_longest;
    bool m_taken = false;
};

// Whether the line begins with `start`, or, the file's last bytes, is the beginning of `start`.
bool begins(QByteArrayView line, QByteArrayView start, bool ended);

enum class Found {
    Nothing,  // nothing after the size
    Whole,    // the whole append, and nothing more
    Part,     // the beginning of the append: the rest never reached the file
    Other,    // anything else: more than the append, bytes that it does not write, or fewer bytes
              // than the size (the file was changed since)
};

// Reads what follows the file's first `size` bytes, line by line, no further than the first line
// that is not the shape's. Nothing, with *error, when the file cannot be opened or read.
std::optional<Found> after(const QString &path, qint64 size, Shape &shape, QString *error = nullptr);

} // namespace FileTail
