// For GoogleTest cases that need a file's mode to bind: run as root, such a case runs again in a child
// process without the capabilities that override file permissions.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

// Call first in a case that needs file permissions to bind. Where they bind already it returns false, and the
// case goes on. Otherwise this one case runs again in a child process that lacks the overriding capabilities,
// its result becomes this case's, and it returns true: the caller returns at once. Where the capabilities
// cannot be dropped the case is skipped, except in the full run, where that fails it.
inline bool RerunWherePermissionsBind()
{
    if (const char* ran = std::getenv(kChildMark)) {
        if (PermissionsAreOverridden()) {
            ADD_FAILURE() << "the child still holds the capabilities that override file permissions";
            return true;
        }
        QFile mark(QFile::decodeName(ran));
        if (!mark.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "the child cannot say that it ran";
            return true;
        }
        return false;
    }
    if (!PermissionsAreOverridden())
        return false;

    const auto cannot = [](const std::string& why) {
        if (qEnvironmentVariable("GEMROW_FULL_RUN") == QLatin1String("1")) {
            ADD_FAILURE() << why << "; the full run leaves no case out";
            return;
        }
        GTEST_SKIP() << why;
    };
    if (RunChild({"setpriv", kDropOverrides, "--", "true"}) != 0) {
        cannot("file permissions do not bind this process, and setpriv (util-linux) cannot drop the "
               "capabilities that override them");
        return true;
    }

    const QTemporaryDir dir;
    if (!dir.isValid()) {
        ADD_FAILURE() << "no temporary folder for the child's mark";
        return true;
    }
    const QString mark = dir.filePath(QStringLiteral("ran"));
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + '.' + test->name();
    const int status = RunChild({"setpriv", kDropOverrides, "--", QFile::encodeName(self).toStdString(),
                                 "--gtest_filter=" + name},
                                {std::string(kChildMark) + '=' + QFile::encodeName(mark).toStdString()});
    EXPECT_EQ(status, 0) << name << " failed where file permissions bind (its output is above)";
    EXPECT_TRUE(QFileInfo::exists(mark)) << name << " did not run in the child";
    return true;
}

} // namespace gemrow::test
