#pragma once

#include <csignal>
#include <sys/resource.h>

// While alive, files of this process cannot grow past the given size: writes beyond it fail
// (EFBIG) as they would on a full disk, even for root. By default the signal that the system
// sends for such a write is ignored for the while; with SystemSignal it is left to the system's
// default, which ends the process unless the program ignores it itself.
class FileSizeLimit
{
public:
    enum Signal { IgnoredSignal, SystemSignal };

    explicit FileSizeLimit(rlim_t bytes, Signal signal = IgnoredSignal)
    {
        m_saved = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_oldHandler = std::signal(SIGXFSZ, signal == IgnoredSignal ? SIG_IGN : SIG_DFL);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = m_saved && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_saved)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_saved = false;
    bool m_active = false;
};
