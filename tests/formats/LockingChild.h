// A child process that holds a folder's lock as another copy of the game would, through util-linux flock.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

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

} // namespace gemrow::test
