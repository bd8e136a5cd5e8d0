#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One instance of the program at a time: a lock file "MonMtx.lock" in the user's runtime
// folder, held from the main window's creation to its destruction.
//
// Only a lock naming a live process of this program on this host, or a lock file that a live
// process holds open under its lock, means another instance. Every other lock file is taken
// over: one whose process is gone or now runs another program (QLockFile's own check, which
// compares the process name with the one the file records), one that is empty or cannot be
// read, one that names another host or another program. A lock file changed less than a second
// ago may be one that another start is still writing: it is looked at again once it is older.
namespace SingleInstance {

enum Result { Acquired, HeldByAnother, Failed };

// The folder of the lock: the runtime location, or a private folder of the temporary folder.
QString lockFolder();

Result acquire(std::unique_ptr<QLockFile> &lock);

} // namespace SingleInstance
