// Writing the hall of fame while another copy of the game may write it too: both copies' results kept, Clear,
// a file that cannot be read again, a failed write, and a write that waits for the other copy's lock.
#include "HallStore.h"

#include "Cp1251.h"
#include "FileFaults.h"
#include "GameResult.h"
#include "HallFile.h"
#include "HallTable.h"
#include "LockingChild.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace gemrow {
namespace {

constexpr double kMinute = 1.0 / 1440;

THallEntry Result(const char* name, std::int32_t points, double minutes)
{
    return {PlayerNameText::FromBytes(name), points, minutes * kMinute};
}

// One running copy of the game: its table as the start-up read left it, and its finished games.
struct Copy {
    explicit Copy(const QString& path) : path(path)
    {
        ResetHallOfFame(state);
        const HallFileContent file = ReadHallFile(path);
        if (file.status == HallFileStatus::Loaded)
            std::copy(file.records.begin(), file.records.end(), state.HallOfFame.begin());
    }
    // A finished game as the result dialog records it; true when it entered this copy's ten.
    bool Finish(const char* name, std::int32_t points, double minutes)
    {
        state.PlayerName = PlayerNameText::FromBytes(name);
        state.Score = points;
        return RecordResult(state, minutes * kMinute).EnteredTheTen();
    }
    bool Store() { return StoreHallOfFame(state, path); }

    QString path;
    GameState state;
};

QByteArray StoredBytes(std::vector<THallEntry> ten)
{
    ten.resize(kHallRankedPlaces, DefaultHallEntry());
    QByteArray bytes;
    for (const THallEntry& entry : ten)
        bytes += EncodeHallRecord(entry);
    return bytes;
}

// Slots 1 to 10 as the file would hold them.
QByteArray TenOf(const GameState& state)
{
    return StoredBytes({state.HallOfFame.begin(), state.HallOfFame.begin() + kHallRankedPlaces});
}

class HallStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path() const { return m_dir.filePath("gemrow.hof"); }
    QTemporaryDir m_dir;
};

TEST_F(HallStoreTest, TwoCopiesRunningAtOnceKeepEachOthersResults)
{
    // Both start before either has written: there is no file yet.
    Copy first(Path());
    Copy second(Path());

    ASSERT_TRUE(first.Finish("First", 100, 5));
    ASSERT_TRUE(first.Store());
    ASSERT_TRUE(second.Finish("Second", 50, 5));
    ASSERT_TRUE(second.Store());

    const QByteArray both = StoredBytes({Result("First", 100, 5), Result("Second", 50, 5)});
    EXPECT_EQ(test::ReadAll(Path()), both);
    EXPECT_EQ(TenOf(second.state), both) << "the table shows what was written";
    EXPECT_EQ(second.state.HallPlace, 2) << "the newest result is marked where the merge put it";
    EXPECT_TRUE(second.state.HallUnwritten.empty());

    // The first copy's table is as old as its start-up read; its next result still keeps the second's.
    ASSERT_TRUE(first.Finish("First", 70, 5));
    ASSERT_TRUE(first.Store());
    EXPECT_EQ(test::ReadAll(Path()),
              StoredBytes({Result("First", 100, 5), Result("First", 70, 5), Result("Second", 50, 5)}));
    EXPECT_EQ(first.state.HallPlace, 2);
    EXPECT_EQ(test::Entries(m_dir.path()), QStringList{"gemrow.hof"}) << "no lock file left in the folder";
}

TEST_F(HallStoreTest, TheOtherCopysTenCanPushThisCopysResultOut)
{
    std::vector<THallEntry> theirs;
    for (int i = 0; i < kHallRankedPlaces; ++i)
        theirs.push_back(Result("Theirs", 100 - i, 5));
    Copy ours(Path());
    ASSERT_TRUE(test::WriteAll(Path(), StoredBytes(theirs)));

    ASSERT_TRUE(ours.Finish("Ours", 50, 5));
    EXPECT_EQ(ours.state.HallPlace, 1);
    ASSERT_TRUE(ours.Store());

    EXPECT_EQ(test::ReadAll(Path()), StoredBytes(theirs));
    EXPECT_EQ(ours.state.HallPlace, kHallSlotsWithNewcomer);
    EXPECT_EQ(ours.state.HallOfFame[0], theirs[0]);
}

TEST_F(HallStoreTest, ClearWritesTheDefaultsWithoutReadingTheFileAndDropsUnwrittenResults)
{
    Copy ours(Path());
    ASSERT_TRUE(ours.Finish("Ours", 50, 5)); // its write failed, say: it is still unwritten
    ASSERT_TRUE(test::WriteAll(Path(), StoredBytes({Result("Theirs", 100, 5)})));

    ClearHallOfFame(ours.state);
    ASSERT_TRUE(ours.Store());

    EXPECT_EQ(test::ReadAll(Path()), StoredBytes({}));
    EXPECT_EQ(ours.state.HallOfFame[0], DefaultHallEntry());
    EXPECT_TRUE(ours.state.HallUnwritten.empty());
}

TEST_F(HallStoreTest, AFileThatCannotBeReadAgainGivesWayToThisCopysTable)
{
    const struct {
        const char* what;
        std::optional<QByteArray> file; // what stands in the file's place at the write; nothing when gone
    } cases[] = {
        {"gone", std::nullopt},
        {"damaged: too short", QByteArray(100, '\x7F')},
        {"damaged: one byte short", StoredBytes({Result("Theirs", 100, 5)}).left(kHallFileSize - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::WriteAll(Path(), StoredBytes({Result("Start", 80, 5)})));
        Copy ours(Path());
        ASSERT_TRUE(ours.Finish("Ours", 50, 5));
        QFile::remove(Path());
        if (c.file) {
            ASSERT_TRUE(test::WriteAll(Path(), *c.file));
        }

        ASSERT_TRUE(ours.Store());

        EXPECT_EQ(test::ReadAll(Path()), StoredBytes({Result("Start", 80, 5), Result("Ours", 50, 5)}));
        EXPECT_EQ(ours.state.HallPlace, 2);
        EXPECT_TRUE(ours.state.HallUnwritten.empty());
    }
}

TEST_F(HallStoreTest, AFailedWriteKeepsTheResultsUnwrittenUntilAWriteSucceeds)
{
    Copy ours(Path());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("gemrow.hof")); // neither read again nor replaced
    ASSERT_TRUE(ours.Finish("Ours", 50, 5));
    EXPECT_FALSE(ours.Store());
    EXPECT_EQ(ours.state.HallOfFame[0], Result("Ours", 50, 5));
    EXPECT_EQ(ours.state.HallUnwritten.size(), 1u);

    ASSERT_TRUE(QDir(m_dir.path()).rmdir("gemrow.hof"));
    ASSERT_TRUE(test::WriteAll(Path(), StoredBytes({Result("Theirs", 100, 5)})));
    ASSERT_TRUE(ours.Finish("Ours", 40, 5));
    ASSERT_TRUE(ours.Store());
    EXPECT_EQ(test::ReadAll(Path()),
              StoredBytes({Result("Theirs", 100, 5), Result("Ours", 50, 5), Result("Ours", 40, 5)}));
    EXPECT_EQ(ours.state.HallPlace, 3);
    EXPECT_TRUE(ours.state.HallUnwritten.empty());
}

TEST_F(HallStoreTest, AnInstalledCopysMissingFolderIsMadeAndHoldsOnlyTheFile)
{
    const QString folder = m_dir.filePath("share/gemrow");
    Copy ours(folder + "/gemrow.hof");
    ASSERT_TRUE(ours.Finish("Ours", 50, 5));
    ASSERT_TRUE(StoreHallOfFame(ours.state, ours.path, MissingFolders::Make));
    EXPECT_EQ(test::ReadAll(ours.path), StoredBytes({Result("Ours", 50, 5)}));
    EXPECT_EQ(test::Entries(folder), QStringList{"gemrow.hof"});
}

// Another copy holds the lock, and writes its own table when the test lets it go on. Without the lock this
// copy would write first and the other copy's write would then replace it, losing this copy's result. The
// order of events alone decides: the other copy holds the lock until the test releases it, and this copy's
// patience outlasts any test.
TEST_F(HallStoreTest, AWriteWaitsForTheOtherCopysLockThenKeepsWhatItWrote)
{
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath("theirs.hof");
    ASSERT_TRUE(test::WriteAll(theirs, StoredBytes({Result("Theirs", 100, 5)})));
    Copy ours(Path());
    ASSERT_TRUE(ours.Finish("Ours", 50, 5));

    test::LockingChild other(m_dir.path(), QStringLiteral("read line; cat \"$1\" > \"$2\""), {theirs, Path()});
    ASSERT_TRUE(other.WaitUntilLocked());
    std::atomic<bool> stored{false};
    bool written = false;
    std::thread store([&] {
        written = StoreHallOfFame(ours.state, ours.path, MissingFolders::Fail, std::chrono::minutes(10));
        stored = true;
    });
    const bool waiting = test::WaitUntil([&] { return stored || test::OpensFolder(m_dir.path()); }) && !stored;
    EXPECT_TRUE(waiting) << "the store did not wait for the other copy's lock";
    EXPECT_FALSE(QFileInfo::exists(Path())) << "the store wrote while the other copy held the lock";

    EXPECT_TRUE(other.Release());
    store.join();
    EXPECT_TRUE(stored);
    EXPECT_TRUE(written);
    EXPECT_EQ(other.ExitCode(), 0);
    EXPECT_EQ(test::ReadAll(Path()), StoredBytes({Result("Theirs", 100, 5), Result("Ours", 50, 5)}));
    EXPECT_EQ(ours.state.HallPlace, 2);
}

} // namespace
} // namespace gemrow
