// An advisory lock on a folder, taken by every copy of the game around its writes of a file in that folder.
#pragma once

#include "AtomicFile.h"

#include <QString>

#include <chrono>

namespace gemrow {

// flock() on the folder itself: a file in it is replaced by a rename, so a lock on the file would stay with the
// file it replaced. Nothing is created in the folder, and a copy of the game that ends lets the lock go with it.
class FolderLock {
public:
    static constexpr std::chrono::milliseconds kPatience{2000};

    // Tries without blocking, with short sleeps, until patience runs out: a window waits on another copy's write
    // for a moment, never for ever.
    explicit FolderLock(const QString& folder, std::chrono::milliseconds patience = kPatience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the folder could not be opened, when its file system refuses flock (NFS may, on a descriptor
    // opened for reading) or when another holder kept it past the patience. The writer then goes on without it.
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1; // open, and locked, only while held
};

// The lock on the folder of the file at path, that folder made first where folders are to be made (an installed
// copy's may not be there before its first write). A path with no folder gets a lock that is not held.
FolderLock LockFileFolder(const QString& path, MissingFolders folders, std::chrono::milliseconds patience);

} // namespace gemrow
