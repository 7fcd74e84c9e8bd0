// FolderLock's tries and its release.
#include "FolderLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace gemrow {

namespace {

// With the default patience of 2000 ms, this pause allows about a hundred tries.
constexpr std::chrono::milliseconds kRetry{20};

} // namespace

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds patience)
{
    if (folder.isEmpty())
        return;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The deadline is looked at only after a failed try, so a patience of zero still tries once. A
    // steady clock keeps a change of the system time from stretching or cutting the wait.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        if (errno == EINTR)
            continue;
        // Only EWOULDBLOCK means that another holder has the lock; waiting would not cure any
        // other error.
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(kRetry);
    }
    ::close(fd);
}

FolderLock::~FolderLock()
{
    // Closing the only descriptor lets the lock go.
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderLock LockFileFolder(const QString& path, MissingFolders folders, std::chrono::milliseconds patience)
{
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).path();
    if (folders == MissingFolders::Make && !folder.isEmpty())
        MakeFolders(folder);
    // Built directly in the caller's object, as the class can be neither copied nor moved.
    return FolderLock(folder, patience);
}

} // namespace gemrow
