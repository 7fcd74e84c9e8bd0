// Whole-file replacement: a write cut short by a full disk leaves the old file whole and no temporary behind.
#include "AtomicFile.h"
#include "FileFaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gemrow {
namespace {

TEST(AtomicFile, ReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table");
    ASSERT_TRUE(test::WriteAll(path, QByteArray(500, 'o')));

    ASSERT_TRUE(ReplaceFileContents(path, QByteArray(30, 'n')));
    EXPECT_EQ(test::ReadAll(path), QByteArray(30, 'n'));
    EXPECT_EQ(test::Entries(dir.path()), QStringList{"table"});
}

TEST(AtomicFile, WriteCutShortKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table");
    const QByteArray old(100, 'o');
    ASSERT_TRUE(test::WriteAll(path, old));

    bool written;
    {
        // Larger than the limit and than QSaveFile's buffer, so the failure comes part-way through.
        const test::FileSizeLimit limit(4096);
        written = ReplaceFileContents(path, QByteArray(64 * 1024, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(test::ReadAll(path), old);
    EXPECT_EQ(test::Entries(dir.path()), QStringList{"table"});
}

TEST(AtomicFile, DirectoryInPlaceOfTheFileFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("table"));
    EXPECT_FALSE(ReplaceFileContents(dir.filePath("table"), "new"));
    EXPECT_TRUE(QFileInfo(dir.filePath("table")).isDir());
}

} // namespace
} // namespace gemrow
