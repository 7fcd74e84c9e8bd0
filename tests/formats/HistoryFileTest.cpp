// The game history file on disk: a game's line added to a new or an old file, another version's file left alone,
// failed and cut-short appends that leave the file as it was, two copies adding at once, the file written anew
// and one player's games taken out, and the name from code page 1251.
#include "HistoryFile.h"

#include "FileFaults.h"
#include "FilePermissions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace gemrow {
namespace {

// The 180 is the offset from UTC in minutes: 180 / 60 = 3 hours, which kLine spells +03:00. A
// change here must be made in kLine too.
constexpr LocalTime kEnded{2026, 12, 17, 21, 5, 9, 180};

// With a score of 120 and the default player this is the game that kLine spells out. The numbers
// after the score stand in the same order as the columns of the line.
HistoryGame Game(std::int32_t score, std::string player = "Иван")
{
    return {kEnded, std::move(player), score, 754, 61, 5, 27, GameEnding::BoardFull};
}

// The length is passed along because a string_view need not end in a NUL. The bytes are copied, so
// the result outlives a temporary string given as the argument.
QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

const QByteArray kHeader = Bytes(kHistoryHeader);
// Written out by hand instead of built with HistoryLine, so that a change of the format on disk
// fails here. It takes 56 bytes in UTF-8, as the four Cyrillic letters take two each.
const QByteArray kLine = "2026-12-17T21:05:09+03:00\tИван\t120\t754\t61\t5\t27\tfull\n";

// GoogleTest makes a new fixture object for each test, so each starts in an empty folder of its
// own, which QTemporaryDir deletes afterwards.
class HistoryFileTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a path in a
    // folder that was not made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name = QStringLiteral("gemrow.history")) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// The whole file is compared byte for byte, so a header written twice, a missing LF or a touched
// old line all fail.
TEST_F(HistoryFileTest, AppendsTheGamesLineAfterWhatIsThere)
{
    struct Case {
        const char* what;
        std::optional<QByteArray> before; // nothing: no file
        QByteArray after;
    };
    // Where the last LF is missing the append has to supply it first, or the new line would run on
    // from the old text. A header cut by one byte thus ends up as the full header and the line.
    // Damaged lines do not stop an append and are not cleaned up by it.
    const Case cases[] = {
        {"no file", std::nullopt, kHeader + kLine},
        {"an empty file", QByteArray(), kHeader + kLine},
        {"the header alone", kHeader, kHeader + kLine},
        {"the header without its LF", kHeader.chopped(1), kHeader + kLine},
        {"a game", kHeader + kLine, kHeader + kLine + kLine},
        {"a last line without its LF", kHeader + kLine.chopped(1), kHeader + kLine + kLine},
        {"damaged lines, kept as they are", kHeader + "junk\n\xFF\n", kHeader + "junk\n\xFF\n" + kLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is ignored, since the first case has no file to remove.
        QFile::remove(Path());
        if (c.before) {
            ASSERT_TRUE(test::WriteAll(Path(), *c.before));
        }
        EXPECT_EQ(AppendToHistory(Path(), Game(120)), HistoryWrite::Written);
        EXPECT_EQ(test::ReadAll(Path()), c.after);
        EXPECT_EQ(test::Entries(m_dir.path()), QStringList{"gemrow.history"}) << "no lock file left in the folder";
    }
}

TEST_F(HistoryFileTest, ReadsBackWhatWasAppended)
{
    // The three games cover the edges: a score of 0, an empty player name, zeros in the other
    // numbers and a different ending. The comparison below also holds the games to the order in
    // which they were appended.
    const HistoryGame games[] = {Game(120), Game(0, "Ann"), {kEnded, "", 7, 0, 0, 0, 0, GameEnding::DayOver}};
    for (const HistoryGame& game : games)
        ASSERT_EQ(AppendToHistory(Path(), game), HistoryWrite::Written);
    const HistoryFileContent read = ReadHistoryFile(Path());
    EXPECT_FALSE(read.readFailed);
    EXPECT_EQ(read.content.kind, HistoryFileKind::Ours);
    EXPECT_EQ(read.content.skipped, 0u);
    EXPECT_EQ(read.content.games, std::vector<HistoryGame>(std::begin(games), std::end(games)));
}

// A file that is not empty and does not open with the known header is refused by append, rewrite
// and removal alike. Reading it is no failure: it reports OtherVersion and no games.
TEST_F(HistoryFileTest, AnotherVersionsFileIsLeftByteForByte)
{
    // The near misses matter most: a version 10 that begins with a 1, a CR before the header's LF,
    // and a good game line with no header above it. The NUL bytes need their explicit length, as
    // QByteArray would otherwise stop at the first one and give an empty array, and an empty file
    // is one that an append fills.
    const QByteArray cases[] = {
        "gemrow-history\t2\n" + kLine,
        "gemrow-history\t10\n",
        "gemrow-history\t1\r\n" + kLine,
        kLine,
        "Dear diary,\nno games today",
        QByteArray("\0\0\0", 3),
        "\n",
    };
    for (const QByteArray& before : cases) {
        SCOPED_TRACE(before.toStdString());
        ASSERT_TRUE(test::WriteAll(Path(), before));
        EXPECT_EQ(AppendToHistory(Path(), Game(120)), HistoryWrite::OtherVersion);
        EXPECT_EQ(test::ReadAll(Path()), before);
        // The file is compared again after both calls, so one check covers the rewrite and the
        // removal.
        EXPECT_FALSE(RewriteHistory(Path(), {Game(1)}));
        EXPECT_FALSE(RemovePlayerFromHistory(Path(), "Иван"));
        EXPECT_EQ(test::ReadAll(Path()), before);
        const HistoryFileContent read = ReadHistoryFile(Path());
        EXPECT_FALSE(read.readFailed);
        EXPECT_EQ(read.content.kind, HistoryFileKind::OtherVersion);
        EXPECT_TRUE(read.content.games.empty());
    }
}

// The append must be all or nothing: whatever part of the line reached the disk has to be taken
// back, and a file made for it removed.
TEST_F(HistoryFileTest, AnAppendCutShortByAFullDiskLeavesTheFileAsItWas)
{
    struct Case {
        const char* what;
        std::optional<QByteArray> before;
    };
    const Case cases[] = {
        {"no file", std::nullopt},
        {"an empty file", QByteArray()},
        {"the header alone", kHeader},
        {"two games", kHeader + kLine + kLine},
        {"a last line without its LF", kHeader + kLine.chopped(1)},
    };
    for (const Case& c : cases) {
        // A missing file counts as size 0, so its limit is the room alone.
        const qsizetype size = c.before ? c.before->size() : 0;
        // Room for no byte more, for one, and for all but the last of the line.
        for (const qsizetype room : {qsizetype{0}, qsizetype{1}, kLine.size() - 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", room for " << room << " bytes");
            QFile::remove(Path());
            if (c.before) {
                ASSERT_TRUE(test::WriteAll(Path(), *c.before));
            }
            // Declared outside the inner block so that the limit has ended before the results are
            // checked and the next round writes its file.
            HistoryWrite written;
            {
                // The limit is on the size of the whole file, not on the bytes added, hence the
                // sum. After the full header a line needs 56 bytes and the largest room is 55, so
                // it lacks one byte; where the last LF is missing too, 57 are needed.
                const test::FileSizeLimit full(static_cast<rlim_t>(size + room));
                written = AppendToHistory(Path(), Game(120));
            }
            EXPECT_EQ(written, HistoryWrite::Failed);
            // With no file before, an empty file left behind would fail too: nothing at all may be
            // there.
            EXPECT_EQ(test::ReadAll(Path()), c.before);
            EXPECT_EQ(test::Entries(m_dir.path()), c.before ? QStringList{"gemrow.history"} : QStringList());
        }
    }
}

TEST_F(HistoryFileTest, PlacesThatTakeNoLineLoseNothing)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("folder/inside"));
    ASSERT_TRUE(test::WriteAll(Path("plain"), kHeader + kLine));
    // Taken before the loop and compared after each path, so a lock or temporary file left in the
    // folder shows up at the path that caused it.
    const QStringList entries = test::Entries(m_dir.path());
    // The device /dev/null would accept a write and lose it, so a successful write alone is not
    // enough to report Written.
    const QString cases[] = {
        Path("folder"),              // a directory where the file should be
        Path("plain/gemrow.history"), // a folder that is a regular file
        Path("missing/gemrow.history"),
        QString(),
        QStringLiteral("/dev/null"),
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(AppendToHistory(path, Game(120)), HistoryWrite::Failed);
        EXPECT_FALSE(RewriteHistory(path, {Game(120)}));
        EXPECT_EQ(test::Entries(m_dir.path()), entries);
    }
    EXPECT_TRUE(QFileInfo(Path("folder/inside")).isDir());
    EXPECT_EQ(test::ReadAll(Path("plain")), kHeader + kLine);
    // The same path failed in the loop above; the only difference is the leave to make folders,
    // which the default does not give.
    EXPECT_EQ(AppendToHistory(Path("missing/gemrow.history"), Game(120), MissingFolders::Make),
              HistoryWrite::Written);
    EXPECT_EQ(test::ReadAll(Path("missing/gemrow.history")), kHeader + kLine);

    // A time the file would refuse is never written.
    HistoryGame game = Game(120);
    // There is no month 13. The game must be refused before the file is made, as the check for its
    // absence shows.
    game.ended.month = 13;
    EXPECT_EQ(AppendToHistory(Path(), game), HistoryWrite::Failed);
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(HistoryFileTest, AReadOnlyFolderOrFileLosesNothing)
{
    // Permission bits do not hold back root, so the checks below mean something only in a process
    // bound by them. A true result ends the test here.
    if (test::RerunWherePermissionsBind())
        return;
    const QString folder = m_dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + "/gemrow.history";
    const QString oldFile = Path();
    ASSERT_TRUE(test::WriteAll(oldFile, kHeader + kLine));
    // Without the write bit no entry can be made in the folder, while read and execute still let
    // the test list it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // This file lies in the writable outer folder, so its own bits are what stops the append.
    ASSERT_TRUE(QFile::setPermissions(oldFile, QFile::ReadOwner));

    EXPECT_EQ(AppendToHistory(file, Game(1)), HistoryWrite::Failed);
    EXPECT_EQ(test::Entries(folder), QStringList());
    EXPECT_EQ(AppendToHistory(oldFile, Game(1)), HistoryWrite::Failed);
    EXPECT_EQ(test::ReadAll(oldFile), kHeader + kLine);
    // A read-only file still shows its games.
    EXPECT_EQ(ReadHistoryFile(oldFile).content.games.size(), 1u);

    // Now the file may be written but not read. A removal that took it for empty could wipe out
    // its games, so it has to fail instead.
    ASSERT_TRUE(QFile::setPermissions(oldFile, QFile::WriteOwner));
    const HistoryFileContent unreadable = ReadHistoryFile(oldFile);
    EXPECT_TRUE(unreadable.readFailed);
    EXPECT_TRUE(unreadable.content.games.empty());
    EXPECT_FALSE(RemovePlayerFromHistory(oldFile, "Иван"));
    // Reading has to be allowed again before the test can compare the bytes.
    ASSERT_TRUE(QFile::setPermissions(oldFile, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(test::ReadAll(oldFile), kHeader + kLine);
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

TEST_F(HistoryFileTest, ReadingSaysWhenSomethingIsThereButCannotBeRead)
{
    // No file is the normal state before the first game: it reads as Empty and not as a failure. A
    // folder of that name, made below, is a failure.
    const HistoryFileContent missing = ReadHistoryFile(Path());
    EXPECT_FALSE(missing.readFailed);
    EXPECT_EQ(missing.content.kind, HistoryFileKind::Empty);

    ASSERT_TRUE(QDir(m_dir.path()).mkdir("gemrow.history"));
    const HistoryFileContent folder = ReadHistoryFile(Path());
    EXPECT_TRUE(folder.readFailed);
    EXPECT_TRUE(folder.content.games.empty());
}

// Each child process adds 500 games of its own player as fast as it can; no line may be torn, doubled or lost,
// and the header must be there once.
TEST_F(HistoryFileTest, TwoCopiesAddingAtOnceKeepEveryLineWhole)
{
    constexpr int kGames = 500;
    const char* const players[] = {"Первый", "Second"};
    std::vector<pid_t> children;
    // Output still in the stdio buffers would be copied into each child by the fork and could then
    // be printed twice.
    std::fflush(nullptr);
    for (const char* player : players) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A GoogleTest failure recorded in a child stays in the child's memory, so the count
            // goes back to the parent as the exit status.
            int failed = 0;
            for (int i = 0; i < kGames; ++i)
                failed += AppendToHistory(Path(), Game(i, player)) != HistoryWrite::Written;
            // Straight out: the child must not run GoogleTest's remaining cases or its exit handlers.
            ::_exit(failed == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit code means something only if the child ended by itself, so WIFEXITED is asked
        // first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a child's append failed";
    }

    const HistoryFileContent read = ReadHistoryFile(Path());
    EXPECT_EQ(read.content.kind, HistoryFileKind::Ours);
    EXPECT_EQ(read.content.skipped, 0u);
    // Two players with 500 games each make 1000.
    EXPECT_EQ(read.content.games.size(), 2u * kGames);
    for (const char* player : players) {
        SCOPED_TRACE(player);
        const std::vector<HistoryGame> theirs = GamesOf(read.content.games, player);
        ASSERT_EQ(theirs.size(), static_cast<std::size_t>(kGames));
        // Each child used its counter as the score, so game i of a player must have score i. That
        // shows a lost, doubled or reordered game, however the two players' lines are mixed.
        for (int i = 0; i < kGames; ++i)
            EXPECT_EQ(theirs[static_cast<std::size_t>(i)].score, i);
    }
}

TEST_F(HistoryFileTest, RewritingKeepsOnlyTheGivenGames)
{
    // The junk line is there to be dropped: a rewrite writes just the games it is given, where an
    // append keeps damaged lines.
    ASSERT_TRUE(test::WriteAll(Path(), kHeader + kLine + "junk\n" + kLine));
    ASSERT_TRUE(RewriteHistory(Path(), {Game(5, "Ann"), Game(6, "Bob")}));
    EXPECT_EQ(test::ReadAll(Path()), kHeader + Bytes(HistoryLine(Game(5, "Ann"))) + Bytes(HistoryLine(Game(6, "Bob"))));
    // No games leave the header alone, not an empty or missing file.
    ASSERT_TRUE(RewriteHistory(Path(), {}));
    EXPECT_EQ(test::ReadAll(Path()), kHeader);

    // Neither share nor share/gemrow exists yet, so two levels have to be made.
    const QString installed = m_dir.filePath("share/gemrow/gemrow.history");
    ASSERT_TRUE(RewriteHistory(installed, {Game(5)}, MissingFolders::Make));
    EXPECT_EQ(test::ReadAll(installed), kHeader + Bytes(HistoryLine(Game(5))));
    EXPECT_EQ(test::Entries(m_dir.filePath("share/gemrow")), QStringList{"gemrow.history"});
}

// The name must match exactly, so the player иван in small letters stays. Both of Иван's lines go,
// the first and the last, the others keep their order, and the junk line goes as well.
TEST_F(HistoryFileTest, ClearTakesOutOnePlayersGamesAndKeepsTheRest)
{
    const QByteArray ann = Bytes(HistoryLine(Game(5, "Ann")));
    const QByteArray ivan = Bytes(HistoryLine(Game(6, "Иван")));
    const QByteArray lower = Bytes(HistoryLine(Game(7, "иван")));
    ASSERT_TRUE(test::WriteAll(Path(), kHeader + ivan + ann + "junk\n" + lower + ivan));
    ASSERT_TRUE(RemovePlayerFromHistory(Path(), "Иван"));
    EXPECT_EQ(test::ReadAll(Path()), kHeader + ann + lower);

    // No file: nothing to take out, and none is made.
    ASSERT_TRUE(RemovePlayerFromHistory(Path("none"), "Иван"));
    EXPECT_FALSE(QFileInfo::exists(Path("none")));
}

TEST(HistoryPlayerNameTest, CodePage1251BecomesUtf8)
{
    struct Case {
        std::string_view cp1251;
        const char* utf8;
    };
    // The letters from А to я lie in one run from byte C0 and U+0410, so C8 is 8 further on:
    // U+0418, И. Ё, ё, € and № lie outside that run.
    const Case cases[] = {
        {"", ""},
        {"Player", "Player"},
        {"\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2", "Иван Петров"},
        {"\xA8\xB8", "Ёё"},
        {"\x88\xB9", "€№"},
        {"Ann\x98", "Ann\xC2\x98"}, // the byte the code page leaves out stands for U+0098
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistoryPlayerName(c.cp1251), c.utf8);
}

} // namespace
} // namespace gemrow
