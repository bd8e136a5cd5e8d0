#include "core/text/mark_file.h"

#include "core/text/text_file.h"
#include "core/text/write_steps.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MarkFile {

namespace {

// Renames `from` to `to` unless something stands there already: 0, or the system's error number
// (EEXIST when the name is taken).
int renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot refuse to replace: the name is looked at first.
    struct stat status{};
    if (::lstat(target.constData(), &status) == 0)
        return EEXIST;
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

// Reads up to the buffer's size: the bytes read, or -1 with errno.
qsizetype readUpTo(int handle, QByteArray &buffer)
{
    qsizetype done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(handle, buffer.data() + done, std::size_t(buffer.size() - done));
        if (got == 0)
            break;
        if (got > 0)
            done += got;
        else if (errno != EINTR)
            return -1;
    }
    return done;
}

} // namespace

Read read(const QString &path)
{
    using State = Read::State;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    // A link is followed: a link to a plain file reads as that file.
    if (!info.isFile() || info.size() > LargestMark)
        return {State::NotAMark, {}, {}};
    // Without waiting: a pipe put in the mark's place meanwhile does not hold the opening.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return {State::Unreadable, {}, TextFile::failure(QStringLiteral("Impossible d'ouvrir le fichier"), path, qt_error_string(errno))};
    const auto unreadable = [&] {
        return Read{State::Unreadable, {}, TextFile::failure(QStringLiteral("Impossible de lire le fichier"), path, qt_error_string(errno))};
    };
    Read mark{State::Bytes, {}, {}};
    struct stat status{};
    if (::fstat(handle, &status) != 0) {
        mark = unreadable();
    } else if (!S_ISREG(status.st_mode)) {
        mark.state = State::NotAMark;
    } else {
        // One byte more than a mark holds tells a file that grew past it.
        QByteArray bytes(LargestMark + 1, Qt::Uninitialized);
        const qsizetype done = readUpTo(handle, bytes);
        if (done < 0)
            mark = unreadable();
        else if (done > LargestMark)
            mark.state = State::NotAMark;
        else
            mark.bytes = bytes.left(done);
    }
    ::close(handle);
    return mark;
}

QString asideName(const QString &path)
{
    for (int number = 1;; ++number) {
        const QString aside = path + QStringLiteral(".ecarte-") + QString::number(number);
        struct stat status{};
        if (::lstat(QFile::encodeName(aside).constData(), &status) != 0)
            return aside;
    }
}

std::optional<QString> setAside(const QString &path, QString *error)
{
    // A name taken between its choice and the move: the next free one.
    for (;;) {
        const QString aside = asideName(path);
        int refused = WriteSteps::reached(WriteSteps::Step::SettingAside, path);
        if (!refused)
            refused = renameWithoutReplacing(path, aside);
        if (!refused) {
            WriteSteps::reached(WriteSteps::Step::SetAside, aside);
            return aside;
        }
        if (refused != EEXIST) {
            if (error)
                *error = QStringLiteral("Impossible de mettre de côté le fichier « %1 » en « %2 » : %3")
                             .arg(path, aside, qt_error_string(refused));
            return std::nullopt;
        }
    }
}

} // namespace MarkFile
