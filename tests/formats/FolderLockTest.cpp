// The folder lock: other holders kept out while it is held, given up after its patience, no file left behind.
#include "FolderLock.h"

#include "FileFaults.h"
#include "LockingChild.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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
