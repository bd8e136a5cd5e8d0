#pragma once

#include <QDir>
#include <QFile>
#include <QString>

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
