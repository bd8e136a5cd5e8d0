#include "core/text/text_file.h"

#include "core/text/cp1252.h"
#include "core/text/write_steps.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace TextFile {

QString failure(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 « %2 » : %3").arg(what, path, reason);
}

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Writes every byte, writing the rest again after a write that stopped short: the system tells
// why only when a write fails from its first byte (a full disk, a file-size limit), so that the
// file's error then holds its reason.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Flushes the file's bytes to disk, as a rewrite or an append needs before it counts as done
// (QSaveFile flushes too, but says nothing when that fails): 0, or the system's error number. A
// file system that has no such flush (EINVAL) keeps nothing back.
int flushToDisk(int handle, const QString &path)
{
    if (const int failure = WriteSteps::reached(WriteSteps::Step::Flushing, path))
        return failure;
    if (::fdatasync(handle) == 0 || errno == EINVAL)
        return 0;
    return errno;
}

// Flushes the folder of the file to disk, so that a name just given (a rewrite's rename) survives
// a power cut: 0, or the system's error number.
int flushFolderToDisk(const QString &path)
{
    if (const int failure = WriteSteps::reached(WriteSteps::Step::Renamed, path))
        return failure;
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno;
    const int failure = ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno;
    ::close(folder);
    return failure;
}

// The first `wanted` byte at or after `start`, or the size.
qsizetype nextByte(QByteArrayView text, qsizetype start, char wanted)
{
    const void *found = std::memchr(text.data() + start, wanted, std::size_t(text.size() - start));
    return found ? static_cast<const char *>(found) - text.data() : text.size();
}

// Asks the system to back a large buffer with huge pages where it can: a read then takes its
// memory in 2 MB at a time instead of 4 kB, which on a virtual machine costs several
// times the read itself. Only the whole huge pages inside the buffer are asked for, so that the
// memory taken stays the buffer's.
void preferHugePages([[maybe_unused]] char *buffer, [[maybe_unused]] qsizetype size)
{
#ifdef Q_OS_LINUX
    constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;
    const auto begin = (reinterpret_cast<std::uintptr_t>(buffer) + HugePage - 1) & ~(HugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(buffer) + std::uintptr_t(size)) & ~(HugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// The whole content of an open file, read straight into one buffer of the file's size.
QByteArray readWhole(QFile &file)
{
    QByteArray bytes(file.size(), Qt::Uninitialized);
    preferHugePages(bytes.data(), bytes.size());
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 read = file.read(bytes.data() + done, bytes.size() - done);
        if (read <= 0)
            break;
        done += read;
    }
    bytes.truncate(done);
    // What the file holds beyond the size it gave (a file that grew, or one of the system's own
    // files, which give no size).
    if (!file.atEnd())
        bytes += file.readAll();
    return bytes;
}

bool openToRead(QFile &file, QString *error)
{
    if (file.open(QIODevice::ReadOnly))
        return true;
    setError(error, failure(QStringLiteral("Impossible d'ouvrir le fichier"), file.fileName(), file.errorString()));
    return false;
}

} // namespace

qsizetype ByteLineEnds::from(qsizetype start)
{
    if (m_cr < start)
        m_cr = nextByte(m_text, start, '\r');
    if (m_lf < start)
        m_lf = nextByte(m_text, start, '\n');
    return std::min(m_cr, m_lf);
}

qsizetype CharLineEnds::from(qsizetype start) const
{
    return std::find_if(m_text.begin() + start, m_text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; }) - m_text.begin();
}

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

bool canOpen(const QString &path, QString *error)
{
    QFile file(path);
    return openToRead(file, error);
}

std::optional<QByteArray> loadBytes(const QString &path, QString *error)
{
    QFile file(path);
    if (!openToRead(file, error))
        return std::nullopt;
    QByteArray bytes = readWhole(file);
    if (file.error() != QFileDevice::NoError) {
        setError(error, failure(QStringLiteral("Impossible de lire le fichier"), path, file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

Rewrite rewriteBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when the buffer is flushed at the commit
    // would go unnoticed, and the truncated file would replace the good one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, failure(QStringLiteral("Impossible de créer le fichier"), path, file.errorString()));
        return Rewrite::Failed;
    }
    const auto failed = [&](const QString &reason) {
        setError(error, failure(QStringLiteral("Impossible d'écrire le fichier"), path, reason));
        return Rewrite::Failed;
    };
    if (!writeAll(file, bytes))
        return failed(file.errorString());
    // The new bytes are on the disk before they replace the old ones; when they cannot be, the
    // old file stays as it was (the temporary file goes with `file`).
    if (const int flush = flushToDisk(file.handle(), path))
        return failed(qt_error_string(flush));
    if (!file.commit())
        return failed(file.errorString());
    // From here on the file holds the new bytes, whatever follows.
    if (const int flush = flushFolderToDisk(path)) {
        setError(error, failure(QStringLiteral("Le disque n'a pas confirmé l'écriture du fichier"), path, qt_error_string(flush)));
        return Rewrite::Unconfirmed;
    }
    WriteSteps::reached(WriteSteps::Step::Replaced, path);
    return Rewrite::Done;
}

bool saveBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return rewriteBytes(path, bytes, error) == Rewrite::Done;
}

std::optional<QStringList> load(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = loadBytes(path, error);
    if (!bytes)
        return std::nullopt;
    // Each line decoded by itself: a long file is never held twice as a whole text.
    QStringList lines;
    forEachLine(QByteArrayView(*bytes), [&lines](QByteArrayView line, QByteArrayView) { lines.append(Cp1252::decode(line)); });
    return lines;
}

bool save(const QString &path, const QStringList &lines, QString *error)
{
    // Encoded line by line: a long file is never held whole as a text as well as its bytes.
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += Cp1252::encode(line);
        bytes += "\r\n";
    }
    return saveBytes(path, bytes, error);
}

bool markedReadOnly(const QString &path)
{
    // Not WriteUser, which tells whether this user may write it: root may write anything.
    const QFileInfo info(path);
    return info.isFile() && !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

bool appendBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    // ExistingOnly: a missing file is an error, never created here.
    // Unbuffered: a write that fails is seen here, not later when a buffer is flushed at close.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        setError(error, failure(QStringLiteral("Impossible d'ouvrir le fichier"), path, file.errorString()));
        return false;
    }
    const qint64 before = file.size();
    QByteArray text;
    if (before > 0) {
        // Only the last byte is read: the file may be large.
        char last = 0;
        if (::pread(file.handle(), &last, 1, before - 1) != 1) {
            setError(error, failure(QStringLiteral("Impossible de lire le fichier"), path, qt_error_string(errno)));
            return false;
        }
        text = lineEndAfter(last);
    }
    text += bytes;
    WriteSteps::reached(WriteSteps::Step::Opened, path);
    QString reason;
    if (!writeAll(file, text))
        reason = file.errorString();
    else if (const int flush = flushToDisk(file.handle(), path))
        reason = qt_error_string(flush);
    if (!reason.isEmpty()) {
        setError(error, failure(QStringLiteral("Impossible d'écrire dans le fichier"), path, reason));
        // No half line is left at the end of the file.
        file.resize(before);
        return false;
    }
    WriteSteps::reached(WriteSteps::Step::Appended, path);
    return true;
}

bool append(const QString &path, const QString &text, QString *error)
{
    return appendBytes(path, Cp1252::encode(text), error);
}

QByteArray lineEndAfter(char last)
{
    if (last == '\n')
        return {};
    return last == '\r' ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
}

bool cutBack(const QString &path, qint64 size, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        setError(error, failure(QStringLiteral("Impossible d'ouvrir le fichier"), path, file.errorString()));
        return false;
    }
    QString reason;
    if (const int refused = WriteSteps::reached(WriteSteps::Step::CuttingBack, path))
        reason = qt_error_string(refused);
    else if (!file.resize(size))
        reason = file.errorString();
    else if (const int flush = flushToDisk(file.handle(), path))
        reason = qt_error_string(flush);
    if (!reason.isEmpty()) {
        setError(error, failure(QStringLiteral("Impossible d'écrire le fichier"), path, reason));
        return false;
    }
    return true;
}

bool remove(const QString &path, QString *error)
{
    QFile file(path);
    const int refused = WriteSteps::reached(WriteSteps::Step::Removing, path);
    if (refused || !file.remove()) {
        setError(error, failure(QStringLiteral("Impossible de supprimer le fichier"), path,
                                refused ? qt_error_string(refused) : file.errorString()));
        return false;
    }
    WriteSteps::reached(WriteSteps::Step::Removed, path);
    return true;
}

} // namespace TextFile
