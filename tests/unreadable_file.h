#pragma once

#include "core/text/write_steps.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <array>
#include <optional>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// While alive, a file that cannot be opened: a folder stands in its place (a mode that forbids
// reading keeps nothing from root), the file waiting beside it under another name. Put back
// when it dies, or before.
class UnreadableFile
{
public:
    explicit UnreadableFile(const QString &path) : m_path(path)
    {
        m_active = QFile::rename(m_path, aside()) && QDir().mkdir(m_path);
    }
    ~UnreadableFile() { putBack(); }
    UnreadableFile(const UnreadableFile &) = delete;
    UnreadableFile &operator=(const UnreadableFile &) = delete;

    bool isActive() const { return m_active; }

    // Why the file cannot be opened for reading, as the system says.
    QString reason() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
    }

    void putBack()
    {
        if (m_active)
            m_active = !(QDir().rmdir(m_path) && QFile::rename(aside(), m_path));
    }

private:
    QString aside() const { return m_path + QStringLiteral(".aside"); }

    QString m_path;
    bool m_active = false;
};

// From the moment a durable write reaches `step` at the file `at`, the file at `path` cannot be
// opened, as UnreadableFile makes it, until it is put back or this dies. Meanwhile no other hook
// watches the write steps.
class UnreadableFrom
{
public:
    UnreadableFrom(WriteSteps::Step step, const QString &at, const QString &path)
    {
        WriteSteps::setTestHook([this, step, at, path](WriteSteps::Step reached, const QString &file) {
            if (reached == step && file == at && !m_file)
                m_file.emplace(path);
            return 0;
        });
    }
    ~UnreadableFrom() { WriteSteps::setTestHook({}); }
    UnreadableFrom(const UnreadableFrom &) = delete;
    UnreadableFrom &operator=(const UnreadableFrom &) = delete;

    bool isActive() const { return m_file && m_file->isActive(); }
    QString reason() const { return m_file ? m_file->reason() : QString(); }
    void putBack()
    {
        if (m_file)
            m_file->putBack();
    }

private:
    std::optional<UnreadableFile> m_file;
};

// While alive, a file that the program can write and not read: its mode lets its owner write it
// alone, and the calling thread puts down the capabilities that would pass over that mode (a
// root's), taking them up again when this dies, as the file takes its mode back.
class WriteOnlyFile
{
public:
    explicit WriteOnlyFile(const QString &path) : m_path(path.toLocal8Bit())
    {
        struct stat status {};
        if (::stat(m_path.constData(), &status) != 0 || ::chmod(m_path.constData(), S_IWUSR) != 0)
            return;
        m_mode = status.st_mode & 07777;
        // Where the thread has no such capability to put down (an ordinary account), the mode
        // is enough.
        if (capabilities(SYS_capget)) {
            const std::array<__user_cap_data_struct, 2> kept = m_capabilities;
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
                m_capabilities[capability / 32].effective &= ~(1u << (capability % 32));
            m_lowered = capabilities(SYS_capset);
            m_capabilities = kept;
        }
        m_active = !reason().isEmpty();
    }
    ~WriteOnlyFile() { putBack(); }
    WriteOnlyFile(const WriteOnlyFile &) = delete;
    WriteOnlyFile &operator=(const WriteOnlyFile &) = delete;

    bool isActive() const { return m_active; }

    // Why the file cannot be opened for reading, as the system says.
    QString reason() const
    {
        QFile file(QString::fromLocal8Bit(m_path));
        return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
    }

    void putBack()
    {
        if (m_lowered)
            capabilities(SYS_capset);
        m_lowered = false;
        if (m_mode)
            ::chmod(m_path.constData(), *m_mode);
        m_mode.reset();
        m_active = false;
    }

private:
    bool capabilities(long call)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(call, &header, m_capabilities.data()) == 0;
    }

    QByteArray m_path;
    std::optional<mode_t> m_mode;
    std::array<__user_cap_data_struct, 2> m_capabilities{};
    bool m_lowered = false;
    bool m_active = false;
};
