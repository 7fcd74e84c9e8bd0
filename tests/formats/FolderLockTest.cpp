// The folder lock: other holders kept out while it is held, a second taker waiting until the holder lets go,
// given up after its patience, no file left behind.
#include "FolderLock.h"

#include "FileFaults.h"
#include "LockingChild.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace gemrow {
namespace {

using namespace std::chrono_literals;

TEST(FolderLock, KeepsOtherHoldersOutUntilItGoesAndLeavesNothingInTheFolder)
{
    QTemporaryDir dir;
    {
        const FolderLock lock(dir.path());
        ASSERT_TRUE(lock.Held());
        EXPECT_FALSE(test::OthersCanLock(dir.path()));
        EXPECT_EQ(test::Entries(dir.path()), QStringList());
    }
    EXPECT_TRUE(test::OthersCanLock(dir.path()));
    EXPECT_EQ(test::Entries(dir.path()), QStringList());
}

// The holder lets go only when the test says so, and the taker's patience outlasts any test: what it does
// depends on the order of events alone, not on how fast the machine is.
TEST(FolderLock, ASecondTakerWaitsUntilTheHolderLetsGo)
{
    QTemporaryDir dir;
    test::LockingChild other(dir.path(), QStringLiteral("read line"));
    ASSERT_TRUE(other.WaitUntilLocked());

    std::atomic<bool> done{false};
    std::optional<bool> held;
    std::thread taker([&] {
        const FolderLock lock(dir.path(), std::chrono::minutes(10));
        held = lock.Held();
        done = true;
    });
    const bool waiting = test::WaitUntil([&] { return done || test::OpensFolder(dir.path()); }) && !done;
    EXPECT_TRUE(waiting) << "the second taker did not wait while the lock was held";
    EXPECT_FALSE(test::OthersCanLock(dir.path()));
    EXPECT_FALSE(done);

    EXPECT_TRUE(other.Release());
    taker.join();
    EXPECT_EQ(held, std::optional<bool>(true)) << "the second taker did not get the lock once it was let go";
    EXPECT_FALSE(test::OpensFolder(dir.path())) << "the taker kept the folder open after letting go";
}

TEST(FolderLock, GivesUpWhenAnotherHolderOutlastsItsPatience)
{
    QTemporaryDir dir;
    test::LockingChild other(dir.path(), QStringLiteral("read line"));
    ASSERT_TRUE(other.WaitUntilLocked());
    EXPECT_FALSE(FolderLock(dir.path(), 50ms).Held());

    ASSERT_TRUE(other.Release());
    EXPECT_TRUE(FolderLock(dir.path(), 50ms).Held());
}

TEST(FolderLock, IsNotHeldWithoutAFolderToLock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(test::WriteAll(dir.filePath("file"), "x"));
    for (const QString& folder : {QString(), dir.filePath("missing"), dir.filePath("file")}) {
        EXPECT_FALSE(FolderLock(folder, 0ms).Held()) << qPrintable(folder);
    }
}

} // namespace
} // namespace gemrow
