#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The lines of a record file (the client book, an archive), held once as the Windows-1252 bytes
// read from the file, without their line ends; the text of a line is decoded when it is asked
// for. A copy shares the bytes and the rows with the original; a change to one leaves the other
// as it was.
class RecordLines
{
public:
    RecordLines() = default;

    // The lines given, in Windows-1252.
    static RecordLines fromTexts(const QStringList &lines);
    // The file's lines in file order, or nothing when it cannot be read (*error then says why).
    static std::optional<RecordLines> read(const QString &path, QString *error = nullptr);

    qsizetype size() const { return m_rows.size(); }
    // The bytes of a row.
    QByteArrayView operator[](qsizetype row) const { return m_rows[row]; }
    // The text of a row, and of every row.
    QString text(qsizetype row) const;
    QStringList texts() const;

    // Puts the lines in the record order; lines that compare equal keep their order.
    void sort();
    // Puts a line that comes after these lines in the file at its place in the record order,
    // after the lines that compare equal to it, as sort() would.
    void insertSorted(const QString &line);
    void removeAt(qsizetype row);

    // Every line followed by CR LF, in one buffer sized beforehand.
    QByteArray joined() const;

private:
    // The lines of a file's bytes, in file order, split at CR LF, a lone CR or a lone LF.
    static RecordLines fromBytes(QByteArray bytes);

    QList<QByteArray> m_blocks;      // the bytes that the rows lie in, never changed
    QList<QByteArrayView> m_rows;
};
