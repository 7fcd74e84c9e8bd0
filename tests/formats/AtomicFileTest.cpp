// Whole-file replacement: a write cut short by a full disk leaves the old file whole and no temporary behind;
// missing folders are made only when asked, and never over something else.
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

TEST(AtomicFile, MakesMissingFoldersOnlyWhenAskedAndOnlyWhereNothingStands)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath("a/b/table");
    EXPECT_FALSE(ReplaceFileContents(deep, "new"));
    EXPECT_EQ(test::Entries(dir.path()), QStringList());

    ASSERT_TRUE(ReplaceFileContents(deep, "new", MissingFolders::Make));
    EXPECT_EQ(test::ReadAll(deep), "new");
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(dir.filePath("a")).permissions() & others, QFile::Permissions());
    EXPECT_EQ(QFileInfo(dir.filePath("a/b")).permissions() & others, QFile::Permissions());

    // A folder that was there keeps its own permissions.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("a"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                           | QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(ReplaceFileContents(dir.filePath("a/c/table"), "new", MissingFolders::Make));
    EXPECT_TRUE(QFileInfo(dir.filePath("a")).permissions() & QFile::ReadOther);

    // A link to nowhere in a folder's place is somebody's, and stays.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("link")));
    EXPECT_FALSE(ReplaceFileContents(dir.filePath("link/table"), "new", MissingFolders::Make));
    EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));
}

} // namespace
} // namespace gemrow
