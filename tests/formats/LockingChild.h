// A child process that holds a folder's lock as another copy of the game would, through util-linux flock; and
// what a test sees of this process's own lock while it waits.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <thread>

#include <unistd.h>

namespace gemrow::test {

// Runs `flock <folder> sh -c "echo locked; <script>" sh <args>`: the script runs while the lock is held, with
// args as $1, $2 ... A script that reads its standard input holds the lock until Release().
class LockingChild {
public:
    LockingChild(const QString& folder, const QString& script, const QStringList& args = {})
    {
        m_process.start(QStringLiteral("flock"), QStringList{folder, QStringLiteral("sh"), QStringLiteral("-c"),
                                                             QStringLiteral("echo locked; ") + script,
                                                             QStringLiteral("sh")}
                                                     + args);
    }
    ~LockingChild() { Release(); }
    LockingChild(const LockingChild&) = delete;
    LockingChild& operator=(const LockingChild&) = delete;

    // True once the child has the lock: flock runs the script only then.
    bool WaitUntilLocked()
    {
        while (!m_output.contains("locked\n")) {
            if (!m_process.waitForReadyRead(30000))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }

    // Ends the script's input and waits for the child, and with it the lock, to go; true when it ran to its end.
    bool Release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return m_process.exitStatus() == QProcess::NormalExit;
        m_process.closeWriteChannel();
        return m_process.waitForFinished(30000) && m_process.exitStatus() == QProcess::NormalExit;
    }

    int ExitCode() const { return m_process.exitCode(); }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Whether util-linux flock, running for another process, could take the folder's lock at once.
inline bool OthersCanLock(const QString& folder)
{
    QProcess probe;
    probe.start(QStringLiteral("flock"), {QStringLiteral("-n"), folder, QStringLiteral("true")});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// Whether this process has a descriptor open on the folder. A FolderLock opens the folder before its first try
// and closes it only when it gives up or lets go: while another holder keeps the lock, an open descriptor means
// a taker of this process is waiting for it.
inline bool OpensFolder(const QString& folder)
{
    const QByteArray target = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char link[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors.filePath(fd)).constData(), link, sizeof link);
        if (length > 0 && QByteArray(link, length) == target)
            return true;
    }
    return false;
}

// Waits until done() holds, looking every millisecond, for at most 30 s; says whether it came to hold.
template <class Condition>
bool WaitUntil(Condition done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace gemrow::test
