#pragma once

#include "core/text/write_steps.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <optional>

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
