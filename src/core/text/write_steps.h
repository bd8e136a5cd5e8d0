#pragma once

#include <QString>

#include <functional>

// The steps of the program's durable writes, where a test can look in: a hook that the program
// itself leaves empty, called at each step with the path of the file concerned. A test stops the
// process there, or makes the step fail.
namespace WriteSteps {

enum class Step {
    Opened,       // a file opened for an append, nothing written yet
    Flushing,     // a file's new bytes about to be flushed to disk
    Renamed,      // a rewrite in the place of the old file, its folder about to be flushed to disk
    Appended,     // an append written and flushed to disk
    Replaced,     // a rewrite in the place of the old file, flushed to disk
    CuttingBack,  // a file about to be cut back to its former size
    Removing,     // a file about to be removed
    Removed,      // a file removed
    SettingAside, // a mark about to be moved aside
    SetAside,     // a mark moved aside (the path where it went)
};

// At Flushing, Renamed, CuttingBack, Removing and SettingAside, a non-zero answer of the hook is
// taken as the system's error number of that call failing; elsewhere the answer is not looked at.
using Hook = std::function<int(Step step, const QString &path)>;

// For the tests alone.
void setTestHook(Hook hook);

// The hook's answer at that step; 0 when no hook is set.
int reached(Step step, const QString &path);

} // namespace WriteSteps
