#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One instance of the program at a time: a lock file "MonMtx.lock" in the user's runtime
// folder, held from the main window's creation to its destruction. A lock left by a process
// that no longer runs is taken over.
namespace SingleInstance {

enum Result { Acquired, HeldByAnother, Failed };

// The folder of the lock: the runtime location, or a private folder of the temporary folder.
QString lockFolder();

Result acquire(std::unique_ptr<QLockFile> &lock);

} // namespace SingleInstance
