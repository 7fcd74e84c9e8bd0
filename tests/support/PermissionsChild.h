// Running one test case again in a child process where file permissions bind: run as root, a case that needs a
// file's mode to bind runs again without the capabilities that override it. The test frameworks' own glue is
// FilePermissions.h (GoogleTest) and QtFilePermissions.h (Qt Test).
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gemrow::test {

// With any of these a process reads and writes a file whatever its mode says; root holds all three.
inline constexpr unsigned long long kPermissionOverrides =
    (1ull << CAP_DAC_OVERRIDE) | (1ull << CAP_DAC_READ_SEARCH) | (1ull << CAP_FOWNER);

// The child is run by setpriv (util-linux): it stays uid 0, so the tests' own 0700 folders stay open to it,
// yet a file's mode binds it as it binds a player.
inline const char* const kDropOverrides = "--bounding-set=-dac_override,-dac_read_search,-fowner";

// Set in the child to a file it creates once it runs the case, so the parent knows the case was not left out.
inline const char* const kChildMark = "GEMROW_PERMISSIONS_BIND";

inline bool PermissionsAreOverridden()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("CapEff:", 0) == 0)
            return (std::strtoull(line.c_str() + 7, nullptr, 16) & kPermissionOverrides) != 0;
    return ::geteuid() == 0;
}

// Runs args[0] (looked up in PATH) and waits for it, with this process's environment less GoogleTest's report
// file (the child would overwrite the parent's) plus extra. The child's output goes where this process's goes.
inline int RunChild(const std::vector<std::string>& args, const std::vector<std::string>& extra = {})
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GTEST_OUTPUT=", 13) != 0)
            env.emplace_back(*e);
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    std::fflush(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What became of a case that needs file permissions to bind.
struct PermissionsRerun {
    bool runHere = false; // they bind in this process, the child's or a player's: the case goes on
    std::string failure;  // why the case failed, in the child or on the way there
    std::string skipped;  // why it could not run where they bind, outside the full run
};

// Called first in such a case, with its name and the test program's arguments that select it alone. Where permissions
// bind already the case runs here. Otherwise it runs again in a child process that lacks the overriding
// capabilities, and the child's result becomes this case's. Where the capabilities cannot be dropped the case
// is skipped, except in the full run, where that fails it.
inline PermissionsRerun RerunCaseWherePermissionsBind(const std::string& name,
                                                      const std::vector<std::string>& thisCase)
{
    if (const char* ran = std::getenv(kChildMark)) {
        if (PermissionsAreOverridden())
            return {false, "the child still holds the capabilities that override file permissions", {}};
        QFile mark(QFile::decodeName(ran));
        if (!mark.open(QIODevice::WriteOnly))
            return {false, "the child cannot say that it ran", {}};
        return {true, {}, {}};
    }
    if (!PermissionsAreOverridden())
        return {true, {}, {}};

    if (RunChild({"setpriv", kDropOverrides, "--", "true"}) != 0) {
        const std::string why = "file permissions do not bind this process, and setpriv (util-linux) cannot drop "
                                "the capabilities that override them";
        if (qEnvironmentVariable("GEMROW_FULL_RUN") == QLatin1String("1"))
            return {false, why + "; the full run leaves no case out", {}};
        return {false, {}, why};
    }

    const QTemporaryDir dir;
    if (!dir.isValid())
        return {false, "no temporary folder for the child's mark", {}};
    const QString mark = dir.filePath(QStringLiteral("ran"));
    std::vector<std::string> args = {"setpriv", kDropOverrides, "--",
                                     QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget())
                                         .toStdString()};
    args.insert(args.end(), thisCase.begin(), thisCase.end());
    const int status = RunChild(args, {std::string(kChildMark) + '=' + QFile::encodeName(mark).toStdString()});

    PermissionsRerun rerun;
    if (status != 0)
        rerun.failure = name + " failed where file permissions bind (its output is above)";
    else if (!QFileInfo::exists(mark))
        rerun.failure = name + " did not run in the child";
    return rerun;
}

} // namespace gemrow::test
