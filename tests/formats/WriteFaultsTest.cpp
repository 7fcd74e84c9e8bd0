// Each file writer against each way a write can fail: full disk at several points, a directory or a device in
// the file's place, a folder that is a file or is missing, a name with no room for the temporary.
#include "FileFaults.h"
#include "HallFile.h"
#include "SavedGameFile.h"
#include "SettingsFile.h"
#include "SettingsMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace gemrow {
namespace {

// What a writer gives back: nullopt on success, else the text the player is shown (empty where the dialog,
// not the writer, words the message).
using WriteResult = std::optional<QString>;

struct Writer {
    const char* name;
    QByteArray old;                                     // a file of this kind, written earlier
    std::function<WriteResult(const QString&)> write;   // writes content that differs from old
    qsizetype newSize;                                  // bytes the new file would hold
    QByteArray newText;                                 // the new file itself where it is text, else empty

    friend void PrintTo(const Writer& w, std::ostream* out) { *out << w.name; }
};

GameState NewSettings()
{
    GameState state;
    state.PlayerName = PlayerNameText::FromBytes("Newcomer");
    state.ShowNextColors = true;
    state.SoundMove = true;
    return state;
}

std::array<THallEntry, kHallSlotsWithNewcomer> NewTable()
{
    std::array<THallEntry, kHallSlotsWithNewcomer> table;
    for (int i = 0; i < kHallSlotsWithNewcomer; ++i)
        table[i] = THallEntry{PlayerNameText::FromBytes("Player"), 900 - i, i / 1440.0};
    return table;
}

QByteArray OldHallFile()
{
    QByteArray bytes;
    for (int i = 0; i < kHallRankedPlaces; ++i)
        bytes += EncodeHallRecord(THallEntry{PlayerNameText::FromBytes("Old"), 10 - i, 0.01});
    return bytes;
}

TSavedGame NewGame()
{
    TSavedGame game;
    game.PlayerName = PlayerNameText::FromBytes("Newcomer");
    game.Field[4][4] = 3;
    game.BallCount = 1;
    game.NextColors = {1, 2, 3};
    game.NextPos = {CellPos{0, 0}, CellPos{1, 0}, CellPos{2, 0}};
    game.Score = 12;
    game.ElapsedTime = 0.5;
    return game;
}

QByteArray OldSavedGame()
{
    TSavedGame game = NewGame();
    game.Score = 0;
    game.PlayerName = PlayerNameText::FromBytes("Old");
    return EncodeSavedGame(game);
}

// NewSettings() written over the old settings file below: its own key replaced in place, the sections it
// lacked added at the end, each after a blank line.
const QByteArray kNewSettingsFile = "; kept by hand\n"
                                    "[Player]\n"
                                    "Name=Newcomer\n"
                                    "Language=\n"
                                    "[Custom]\n"
                                    "Keep=yes\n"
                                    "\n"
                                    "[Next]\n"
                                    "ShowNext=1\n"
                                    "\n"
                                    "[Sound]\n"
                                    "Delete=0\n"
                                    "Select=0\n"
                                    "Move=1\n"
                                    "Stop=0\n"
                                    "Result=0\n"
                                    "\n"
                                    "[Animation]\n"
                                    "Delete=0\n"
                                    "Move=0\n"
                                    "\n"
                                    "[Board]\n"
                                    "Marks=0\n"
                                    "Zoom=100\n";

std::vector<Writer> Writers()
{
    const QByteArray settings = "; kept by hand\n[Player]\nName=Old\n[Custom]\nKeep=yes\n";
    return {
        {"settings", settings,
         [](const QString& path) -> WriteResult {
             if (const auto error = WriteSettings(path, NewSettings()))
                 return error->text;
             return std::nullopt;
         },
         kNewSettingsFile.size(), kNewSettingsFile},
        {"hall of fame", OldHallFile(),
         [](const QString& path) -> WriteResult {
             return WriteHallFile(path, NewTable()) ? std::nullopt : std::optional(QString());
         },
         330, {}}, // ten records of 33 bytes
        {"saved game", OldSavedGame(),
         [](const QString& path) -> WriteResult {
             return WriteSavedGameFile(path, NewGame()) ? std::nullopt : std::optional(QString());
         },
         394, {}}, // one record
    };
}

class WriteFaults : public testing::TestWithParam<Writer> {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name = QStringLiteral("target")) const { return m_dir.filePath(name); }

    // The write failed, said so with the file's name where the writer words the message, and left the
    // folder as it was.
    void ExpectFailed(const WriteResult& result, const QString& path, const QStringList& entries) const
    {
        ASSERT_TRUE(result.has_value()) << "the write was reported as done";
        if (!result->isEmpty()) {
            EXPECT_EQ(*result, UnableToWriteMessage(path));
        }
        EXPECT_EQ(test::Entries(m_dir.path()), entries) << "something was left behind or removed";
    }

    QTemporaryDir m_dir;
};

TEST_P(WriteFaults, DiskFullsPartWayKeepTheOldFile)
{
    const Writer& w = GetParam();
    ASSERT_GT(w.newSize, w.old.size() / 2);
    for (const qsizetype cut : {qsizetype{0}, qsizetype{1}, w.newSize / 2, w.newSize - 1}) {
        SCOPED_TRACE(testing::Message() << "the disk fills after " << cut << " bytes");
        ASSERT_TRUE(test::WriteAll(Path(), w.old));
        const QStringList entries = test::Entries(m_dir.path());
        WriteResult result;
        {
            test::FileSizeLimit full(static_cast<rlim_t>(cut));
            result = w.write(Path());
        }
        ExpectFailed(result, Path(), entries);
        EXPECT_EQ(test::ReadAll(Path()), w.old);
    }
    // Once there is room the same write goes through.
    EXPECT_EQ(w.write(Path()), std::nullopt);
    EXPECT_EQ(test::ReadAll(Path()).value_or("").size(), w.newSize);
    if (!w.newText.isEmpty()) {
        EXPECT_EQ(test::ReadAll(Path()), w.newText);
    }
}

TEST_P(WriteFaults, PlacesThatTakeNoFile)
{
    const Writer& w = GetParam();
    ASSERT_TRUE(test::WriteAll(Path("plain"), w.old));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("folder/inside"));
    ASSERT_TRUE(test::WriteAll(Path(QString(250, QLatin1Char('n'))), w.old));
    const QStringList entries = test::Entries(m_dir.path());

    const QString cases[] = {
        Path("folder"),                  // a directory where the file should be
        Path("plain/target"),            // a folder that is a regular file
        Path("missing/target"),          // a folder that is not there
        Path(QString(250, QLatin1Char('n'))), // the temporary beside it cannot be named
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        ExpectFailed(w.write(path), path, entries);
    }
    EXPECT_TRUE(QFileInfo(Path("folder/inside")).isDir());
    EXPECT_EQ(test::ReadAll(Path("plain")), w.old);
    EXPECT_EQ(test::ReadAll(Path(QString(250, QLatin1Char('n')))), w.old);
}

// A pipe or a device is not replaced by a regular file: the player asked for a file there, not for the
// node to vanish. A copy of /dev/full stands in for the real one, which is never put at risk.
TEST_P(WriteFaults, NodesThatAreNoFileStay)
{
    const Writer& w = GetParam();
    const QByteArray fifo = QFile::encodeName(Path("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::vector<QString> nodes{Path("pipe")};
    const QByteArray full = QFile::encodeName(Path("full"));
    if (::mknod(full.constData(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        nodes.push_back(Path("full"));
        ASSERT_TRUE(QFile::link(Path("full"), Path("link")));
        nodes.push_back(Path("link"));
    } else if (qEnvironmentVariable("GEMROW_FULL_RUN") == QLatin1String("1")) {
        // An ordinary user makes no device node; the full run runs as root and leaves no case out.
        ADD_FAILURE() << "no device node could be made here, so the device cases did not run";
    }
    const QStringList entries = test::Entries(m_dir.path());
    for (const QString& path : nodes) {
        SCOPED_TRACE(path.toStdString());
        ExpectFailed(w.write(path), path, entries);
    }
    struct stat info {};
    ASSERT_EQ(::stat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    if (nodes.size() > 1) {
        ASSERT_EQ(::stat(full.constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteFaults, testing::ValuesIn(Writers()),
                         [](const testing::TestParamInfo<Writer>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
} // namespace gemrow
