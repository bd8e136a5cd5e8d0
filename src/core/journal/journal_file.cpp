#include "core/journal/journal_file.h"

#include "core/program_error.h"
#include "core/text/cp1252.h"
#include "core/text/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace Journal {

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// True when every CR is followed by LF, every LF follows a CR and the last line has its end, so
// that reading the bytes into lines and writing them back gives the same bytes.
bool endsEveryLineWithCrLf(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return true;
    if (bytes.front() == '\n' || bytes.back() != '\n')
        return false;
    // Each byte and the next must be a CR LF pair, or neither a CR nor an LF after it. Blocks of
    // a fixed length without an early exit, which the compiler turns into vector instructions:
    // a journal of ten years is checked in about the time it takes to copy it.
    const char *const data = bytes.data();
    const qsizetype pairs = bytes.size() - 1;
    constexpr int Block = 64;
    unsigned char mismatch = 0;
    qsizetype i = 0;
    for (; i + Block <= pairs; i += Block)
        for (int j = 0; j < Block; ++j)
            mismatch |= (data[i + j] == '\r') != (data[i + j + 1] == '\n');
    for (; i < pairs; ++i)
        mismatch |= (data[i] == '\r') != (data[i + 1] == '\n');
    return mismatch == 0;
}

} // namespace

QString GetPathJournal(const QString &programFolder)
{
    const QString path = programFolder + QStringLiteral("Syst/Data/Journal.txt");
    return QFileInfo(path).isFile() ? path : QString();
}

QByteArray appended(QByteArray journal, const QStringList &block)
{
    QByteArray bytes;
    for (const QString &line : block) {
        bytes.append(Cp1252::encode(line));
        bytes.append(LineEnd);
    }
    if (endsEveryLineWithCrLf(journal)) {
        // Room made first: a large buffer then grows where it lies instead of being copied.
        journal.reserve(journal.size() + bytes.size());
        return journal.append(bytes);
    }
    QByteArray rewritten;
    rewritten.reserve(journal.size() + journal.size() / 8 + bytes.size());
    TextFile::forEachLine(QByteArrayView(journal), [&rewritten](QByteArrayView line, QByteArrayView) {
        rewritten.append(line);
        rewritten.append(LineEnd);
    });
    return rewritten.append(bytes);
}

void checkWritable(const QString &path)
{
    if (!TextFile::markedReadOnly(path)) {
        // Opened for appending and closed at once: nothing is written.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            return;
    }
    throw ProgramError(QStringLiteral("Impossible de créer le fichier « %1 » : le fichier est en lecture seule").arg(path));
}

std::optional<QByteArray> appendEntry(const QString &path, const QStringList &block)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    checkWritable(path);
    QString error;
    std::optional<QByteArray> journal = TextFile::loadBytes(path, &error);
    if (!journal || !TextFile::saveBytes(path, appended(*journal, block), &error))
        throw ProgramError(error);
    return journal;
}

qint64 TailleFichier(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() ? file.size() : 0;
}

} // namespace Journal
