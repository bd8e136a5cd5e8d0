#include "core/text/file_tail.h"

#include "core/text/text_file.h"

#include <QFile>

#include <utility>

namespace FileTail {

bool begins(QByteArrayView line, QByteArrayView start, bool ended)
{
    return line.startsWith(start) || (!ended && start.startsWith(line));
}

bool OneLine::takes(QByteArrayView line, bool ended)
{
    // A second line is no part of one line's append.
    if (std::exchange(m_taken, true))
        return false;
    return line.size() <= m_longest && begins(line, m_start, ended);
}

std::optional<Found> after(const QString &path, qint64 size, Shape &shape, QString *error)
{
    QFile file(path);
    const auto failed = [&](const QString &what) -> std::optional<Found> {
        if (error)
            *error = TextFile::failure(what, path, file.errorString());
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Impossible d'ouvrir le fichier"));
    if (size < 0 || file.size() < size)
        return Found::Other;
    if (file.size() == size)
        return Found::Nothing;
    // The line end that the append put first, after a last line without one.
    QByteArray lead;
    if (size > 0) {
        char last = 0;
        if (!file.seek(size - 1) || !file.getChar(&last))
            return failed(QStringLiteral("Impossible de lire le fichier"));
        lead = TextFile::lineEndAfter(last);
    }
    const QByteArray head = file.read(lead.size());
    if (file.error() != QFileDevice::NoError)
        return failed(QStringLiteral("Impossible de lire le fichier"));
    if (head != lead)
        return file.atEnd() && lead.startsWith(head) ? Found::Part : Found::Other;

    // Room for the longest line, its CR LF and the NUL that readLine puts after them: a line that
    // does not end there is longer than any of the append's.
    QByteArray buffer(shape.longestLine() + 3, Qt::Uninitialized);
    while (!file.atEnd()) {
        const qint64 read = file.readLine(buffer.data(), buffer.size());
        if (read < 0 || file.error() != QFileDevice::NoError)
            return failed(QStringLiteral("Impossible de lire le fichier"));
        QByteArrayView line(buffer.constData(), read);
        const bool ended = line.endsWith("\r\n");
        if (ended)
            line.chop(2);
        else if (!file.atEnd())
            return Found::Other;  // a lone LF, or a line longer than the append's
        else if (line.endsWith('\r'))
            line.chop(1);  // the CR of an end whose LF never reached the file
        // The append ends its lines with CR LF, and with nothing else.
        if (line.size() > shape.longestLine() || line.contains('\r') || line.contains('\n') || !shape.takes(line, ended))
            return Found::Other;
        if (!ended)
            return Found::Part;
    }
    return shape.complete() ? Found::Whole : Found::Part;
}

} // namespace FileTail
