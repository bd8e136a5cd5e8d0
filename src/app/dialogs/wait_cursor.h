#pragma once

// The wait cursor over every window of the program, from its construction until restore() or
// its destruction, whichever comes first: every way out of an operation gives the pointer back.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    void restore();

private:
    bool m_shown = true;
};
