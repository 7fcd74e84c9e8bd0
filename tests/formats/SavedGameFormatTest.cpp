// The saved-game record: its exact bytes, the checks on a loaded record, the password and the file I/O.
#include "BoardText.h"
#include "Cp1251.h"
#include "FilePermissions.h"
#include "RandomPlayer.h"
#include "RecordingServices.h"
#include "SampleGames.h"
#include "SavedGameChecks.h"
#include "SavedGameFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace gemrow {
namespace {

using test::ParseBoard;
using test::SampleGame;

std::uint8_t At(const QByteArray& bytes, qsizetype offset)
{
    return static_cast<std::uint8_t>(bytes[offset]);
}

TEST(SavedGameRecord, EncodesEveryFieldAtItsOffset)
{
    const QByteArray bytes = EncodeSavedGame(SampleGame());
    ASSERT_EQ(bytes.size(), 394);

    EXPECT_EQ(At(bytes, 0), 1);
    EXPECT_EQ(At(bytes, 1), 0);

    // "Иван" in code page 1251, then zeros to the end of the 20 characters.
    EXPECT_EQ(At(bytes, 2), 4);
    EXPECT_EQ(bytes.mid(3, 4), QByteArray("\xC8\xE2\xE0\xED"));
    EXPECT_EQ(bytes.mid(7, 16), QByteArray(16, '\0'));

    EXPECT_EQ(At(bytes, 23), 7);
    // "Secret1", each byte XOR 0x5A.
    EXPECT_EQ(bytes.mid(24, 7), QByteArray("\x09\x3F\x39\x28\x3F\x2E\x6B", 7));
    EXPECT_EQ(bytes.mid(31, 5), QByteArray(5, '\0'));

    // Column by column: the ball in column 2, row 5 is the 24th board value.
    const qsizetype ball = 36 + 4 * 23;
    EXPECT_EQ(bytes.mid(ball, 4), QByteArray("\x03\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(36 + 4 * (1 * 9 + 1), 4), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(36 + 4 * (7 * 9 + 2), 4), QByteArray("\x17\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(36 + 4 * (8 * 9 + 8), 4), QByteArray("\x02\x00\x00\x00", 4));
    int nonZeroCells = 0;
    for (qsizetype at = 36; at < 360; at += 4)
        nonZeroCells += bytes.mid(at, 4) != QByteArray(4, '\0');
    EXPECT_EQ(nonZeroCells, 8);

    EXPECT_EQ(bytes.mid(360, 4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.mid(364, 4), QByteArray("\x05\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(368, 12), QByteArray("\x03\0\0\0\x05\0\0\0\x07\0\0\0", 12));
    EXPECT_EQ(bytes.mid(380, 6), QByteArray("\x07\x02\x00\x07\x06\x08", 6));
    // 0.25 is 0x3FD0000000000000.
    EXPECT_EQ(bytes.mid(386, 8), QByteArray("\0\0\0\0\0\0\xD0\x3F", 8));
}

TEST(SavedGameRecord, NegativeValuesAreTwosComplement)
{
    TSavedGame game = SampleGame();
    game.Score = -2;
    EXPECT_EQ(EncodeSavedGame(game).mid(360, 4), QByteArray("\xFE\xFF\xFF\xFF", 4));
}

TEST(SavedGameRecord, DecodesWhatItEncodes)
{
    const TSavedGame game = SampleGame();
    const SavedGameRead read = DecodeSavedGame(EncodeSavedGame(game));
    ASSERT_EQ(read.fault, SavedGameFault::None);
    EXPECT_EQ(read.game, game);
    EXPECT_EQ(test::FormatBoard(read.game.Field), test::FormatBoard(game.Field));
}

TEST(SavedGameRecord, LengthDecides)
{
    const QByteArray bytes = EncodeSavedGame(SampleGame());
    EXPECT_EQ(DecodeSavedGame(bytes.first(393)).fault, SavedGameFault::Unreadable);
    EXPECT_EQ(DecodeSavedGame(QByteArray()).fault, SavedGameFault::Unreadable);

    const SavedGameRead longer = DecodeSavedGame(bytes + QByteArray(6, '\x7F'));
    ASSERT_EQ(longer.fault, SavedGameFault::None);
    EXPECT_EQ(longer.game, SampleGame());
}

TEST(SavedGameRecord, VersionIsCheckedBeforeTheContent)
{
    for (const auto& [major, minor] : {std::pair{1, 1}, {0, 0}, {2, 0}, {0, 1}, {255, 255}}) {
        QByteArray bytes = EncodeSavedGame(SampleGame());
        bytes[0] = static_cast<char>(major);
        bytes[1] = static_cast<char>(minor);
        EXPECT_EQ(DecodeSavedGame(bytes).fault, SavedGameFault::WrongVersion) << major << "." << minor;
        // A damaged board behind a foreign version still reports the version.
        bytes[36] = '\x63';
        EXPECT_EQ(DecodeSavedGame(bytes).fault, SavedGameFault::WrongVersion) << major << "." << minor;
        // Too short comes first of all.
        EXPECT_EQ(DecodeSavedGame(bytes.first(393)).fault, SavedGameFault::Unreadable);
    }
}

TEST(SavedGameRecord, OverlongLengthBytes)
{
    QByteArray bytes = EncodeSavedGame(SampleGame());
    bytes[2] = 21;
    bytes.replace(3, 20, "ABCDEFGHIJKLMNOPQRST");
    const SavedGameRead name = DecodeSavedGame(bytes);
    ASSERT_EQ(name.fault, SavedGameFault::None);
    EXPECT_EQ(name.game.PlayerName.View(), "ABCDEFGHIJKLMNOPQRST");

    // A stored password longer than the entry can take never matches, not even its first twelve bytes.
    bytes[23] = 13;
    bytes.replace(24, 12, QByteArray::fromStdString(ScramblePassword("abcdefghijkl")));
    const SavedGameRead password = DecodeSavedGame(bytes);
    ASSERT_EQ(password.fault, SavedGameFault::None);
    EXPECT_TRUE(password.game.PasswordOverlong);
    EXPECT_FALSE(PasswordMatches(password.game, "abcdefghijkl"));
    EXPECT_FALSE(PasswordMatches(password.game, ""));

    bytes[23] = 12;
    EXPECT_TRUE(PasswordMatches(DecodeSavedGame(bytes).game, "abcdefghijkl"));
}

TEST(Password, ScramblingIsByLengthAndItsOwnInverse)
{
    EXPECT_EQ(ScramblePassword(""), "");
    const std::string mask(1, static_cast<char>(PasswordMask));
    const std::string typed = "a" + mask + "b";
    const std::string scrambled = ScramblePassword(typed);
    ASSERT_EQ(scrambled.size(), 3u);
    EXPECT_EQ(scrambled[1], '\0');
    EXPECT_EQ(ScramblePassword(scrambled), typed);
    EXPECT_NE(PasswordMask, 0);

    // Stored with its zero byte, and still matching after the round trip through the record.
    TSavedGame game = SampleGame();
    game.Password = PasswordText::FromBytes(scrambled);
    const QByteArray bytes = EncodeSavedGame(game);
    EXPECT_EQ(At(bytes, 23), 3);
    EXPECT_EQ(At(bytes, 25), 0);
    EXPECT_TRUE(PasswordMatches(DecodeSavedGame(bytes).game, typed));
}

TEST(Password, MatchesOnlyTheSameBytes)
{
    TSavedGame game;
    game.Password = PasswordText::FromBytes(ScramblePassword("Secret"));
    EXPECT_TRUE(PasswordMatches(game, "Secret"));
    EXPECT_FALSE(PasswordMatches(game, "secret"));
    EXPECT_FALSE(PasswordMatches(game, "SECRET"));
    EXPECT_FALSE(PasswordMatches(game, "Secre"));
    EXPECT_FALSE(PasswordMatches(game, "Secret1"));
    EXPECT_FALSE(PasswordMatches(game, ""));

    game.Password = PasswordText::FromBytes(ScramblePassword(""));
    EXPECT_TRUE(PasswordMatches(game, ""));
    EXPECT_FALSE(PasswordMatches(game, std::string(1, '\0')));

    // Letter case counts in the Cyrillic half of the code page too.
    game.Password = PasswordText::FromBytes(ScramblePassword(ToCp1251(QStringLiteral("Ёлка")).toStdString()));
    EXPECT_TRUE(PasswordMatches(game, ToCp1251(QStringLiteral("Ёлка")).toStdString()));
    EXPECT_FALSE(PasswordMatches(game, ToCp1251(QStringLiteral("ёлка")).toStdString()));
}

// "й" typed as one letter or as "и" and a combining breve: a save stores both alike, and a save made before
// passwords were composed, which kept the second as "и?", opens with "й" typed either way.
TEST(Password, ALetterTypedAsBaseAndAccentIsTheLetter)
{
    const QString composed = QStringLiteral("Мой");
    const QString decomposed = QStringLiteral("Мои\u0306");
    const std::string stored = "\xCC\xEE\xE9";
    const std::string storedBefore = "\xCC\xEE\xE8?";
    EXPECT_EQ(ToPassword(composed).View(), stored);
    EXPECT_EQ(ToPassword(decomposed).View(), stored);
    ASSERT_EQ(ToCp1251(decomposed).toStdString(), storedBefore);
    // Composed before the twelve are counted: twelve letters typed as base and accent are all kept.
    QString twelve;
    for (int i = 0; i < 12; ++i)
        twelve += QStringLiteral("и\u0306");
    EXPECT_EQ(ToPassword(twelve).View(), std::string(12, '\xE9'));

    struct Case {
        const char* name;
        std::string stored;
        QString typed;
        bool opens;
    };
    const Case cases[] = {
        {"a save now, typed as one letter", stored, composed, true},
        {"a save now, typed as base and accent", stored, decomposed, true},
        {"a save from before, typed as one letter", storedBefore, composed, true},
        {"a save from before, typed as base and accent", storedBefore, decomposed, true},
        {"a save from before, of the most the entry took then", "\xE8?\xE8?\xE8?\xE8?\xE8?\xE8?",
         QStringLiteral("йййййй"), true},
        {"a save now, the base letter alone", stored, QStringLiteral("Мои"), false},
        {"a save from before, the base letter alone", storedBefore, QStringLiteral("Мои"), false},
        {"a save now, the bytes a save from before holds", stored, QStringLiteral("Мои?"), false},
        {"a save now, one letter more", stored, QStringLiteral("Моий"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSavedGame game = SampleGame();
        game.Password = PasswordText::FromBytes(ScramblePassword(c.stored));
        const SavedGameRead read = DecodeSavedGame(EncodeSavedGame(game));
        ASSERT_EQ(read.fault, SavedGameFault::None);
        EXPECT_EQ(TypedPasswordMatches(read.game, c.typed), c.opens);
    }
}

// One change to a sound record, and whether a load takes the result.
struct RecordCase {
    const char* name;
    void (*change)(TSavedGame&);
    bool accepted;
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordChecks : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordChecks, RefusesWhatTheRulesCannotPlay)
{
    TSavedGame game = SampleGame();
    GetParam().change(game);
    const SavedGameRead read = DecodeSavedGame(EncodeSavedGame(game));
    EXPECT_EQ(read.fault, GetParam().accepted ? SavedGameFault::None : SavedGameFault::Unreadable)
        << test::FormatBoard(game.Field);
}

// Puts one ball on a free cell that is not a landing cell, and counts it.
void AddBall(TSavedGame& g, int col, int row, int color)
{
    g.Field[col][row] = color;
    ++g.BallCount;
}

const RecordCase kRecordCases[] = {
    {"sample", [](TSavedGame&) {}, true},
    // Cell codes.
    {"code 8", [](TSavedGame& g) { g.Field[4][4] = 8; }, false},
    {"code 11, a selected ball", [](TSavedGame& g) { g.Field[1][1] = 11; }, false},
    {"code 20", [](TSavedGame& g) { g.Field[4][4] = 20; }, false},
    {"code 28", [](TSavedGame& g) { g.Field[7][2] = 28; }, false},
    {"code -1, a path cell", [](TSavedGame& g) { g.Field[4][4] = -1; }, false},
    {"code 2^31-1", [](TSavedGame& g) { g.Field[0][0] = std::numeric_limits<std::int32_t>::max(); }, false},
    {"code -2^31", [](TSavedGame& g) { g.Field[0][0] = std::numeric_limits<std::int32_t>::min(); }, false},
    // Announced cells. Between turns play leaves every landing cell announced, but the rules handle a
    // covered or emptied one, so a load takes those.
    {"announcement away from the landing cells", [](TSavedGame& g) { g.Field[4][4] = 23; }, false},
    {"landing cell announced in another colour", [](TSavedGame& g) { g.Field[7][2] = 25; }, false},
    {"landing cell covered by a ball", [](TSavedGame& g) { AddBall(g, 7, 2, 1); }, true},
    {"landing cell emptied by an instant move", [](TSavedGame& g) { g.Field[0][7] = 0; }, true},
    {"all landing cells empty", [](TSavedGame& g) { g.Field[7][2] = g.Field[0][7] = g.Field[6][8] = 0; }, true},
    // Colours.
    {"colour 0", [](TSavedGame& g) { g.NextColors[0] = 0; }, false},
    {"colour 8", [](TSavedGame& g) { g.NextColors[2] = 8; g.Field[6][8] = 28; }, false},
    {"colour -1", [](TSavedGame& g) { g.NextColors[1] = -1; g.Field[0][7] = 0; }, false},
    {"colour 2^31-1", [](TSavedGame& g) { g.NextColors[1] = std::numeric_limits<std::int32_t>::max(); }, false},
    {"colour 7 on an emptied cell", [](TSavedGame& g) { g.NextColors[1] = 7; g.Field[0][7] = 0; }, true},
    // Landing cells.
    {"column 9", [](TSavedGame& g) { g.NextPos[0] = CellPos{9, 2}; g.Field[7][2] = 0; }, false},
    {"row 9", [](TSavedGame& g) { g.NextPos[1] = CellPos{0, 9}; g.Field[0][7] = 0; }, false},
    {"column 255", [](TSavedGame& g) { g.NextPos[2] = CellPos{255, 8}; g.Field[6][8] = 0; }, false},
    {"two landing cells alike", [](TSavedGame& g) { g.NextPos[2] = g.NextPos[0]; g.Field[6][8] = 0; }, false},
    {"first and last alike", [](TSavedGame& g) { g.NextPos[1] = g.NextPos[2]; g.Field[0][7] = 0; }, false},
    // Ball count.
    {"one ball more than counted", [](TSavedGame& g) { g.Field[4][4] = 6; }, false},
    {"one ball fewer than counted", [](TSavedGame& g) { g.Field[1][1] = 0; }, false},
    {"negative count", [](TSavedGame& g) { g.BallCount = -5; }, false},
    {"empty board, count 0",
     [](TSavedGame& g) {
         g.Field = ParseBoard(std::string(81, '.'));
         g.Field[7][2] = 23;
         g.BallCount = 0;
     },
     true},
    {"78 balls",
     [](TSavedGame& g) {
         g.Field = ParseBoard(std::string(81, '4'));
         g.Field[7][2] = 23;
         g.Field[0][7] = 25;
         g.Field[6][8] = 27;
         g.BallCount = 78;
     },
     true},
    {"79 balls",
     [](TSavedGame& g) {
         g.Field = ParseBoard(std::string(81, '4'));
         g.Field[7][2] = 23;
         g.Field[0][7] = 25;
         g.BallCount = 79;
     },
     false},
    // The case the random searches would never leave: balls everywhere but three stray announcements.
    {"78 balls with announcements off the landing cells",
     [](TSavedGame& g) {
         g.Field = ParseBoard(std::string(81, '4'));
         g.Field[0][0] = 23;
         g.Field[0][1] = 25;
         g.Field[0][2] = 27;
         g.BallCount = 78;
     },
     false},
    // Score.
    {"score 0", [](TSavedGame& g) { g.Score = 0; }, true},
    {"score at its bound", [](TSavedGame& g) { g.Score = kMaxSavedScore; }, true},
    {"score past its bound", [](TSavedGame& g) { g.Score = kMaxSavedScore + 1; }, false},
    {"negative score", [](TSavedGame& g) { g.Score = -1; }, false},
    // Play time.
    {"no play time", [](TSavedGame& g) { g.ElapsedTime = 0.0; }, true},
    {"a full day", [](TSavedGame& g) { g.ElapsedTime = 1.0; }, true},
    {"past a day", [](TSavedGame& g) { g.ElapsedTime = std::nextafter(1.0, 2.0); }, false},
    {"negative", [](TSavedGame& g) { g.ElapsedTime = -1e-9; }, false},
    {"NaN", [](TSavedGame& g) { g.ElapsedTime = std::numeric_limits<double>::quiet_NaN(); }, false},
    {"infinite", [](TSavedGame& g) { g.ElapsedTime = std::numeric_limits<double>::infinity(); }, false},
    {"minus infinite", [](TSavedGame& g) { g.ElapsedTime = -std::numeric_limits<double>::infinity(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Damaged, RecordChecks, testing::ValuesIn(kRecordCases),
                         [](const testing::TestParamInfo<RecordCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Random bytes behind a valid version: every record either passes the checks or is refused, and one that
// passes has nothing out of range.
TEST(SavedGameRecord, RandomBytesNeverPassUnchecked)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> smallCode(0, 2);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(400, '\0');
        for (char& c : bytes)
            c = static_cast<char>(byte(random));
        bytes[0] = 1;
        bytes[1] = 0;
        if (round % 2) {
            // Half the rounds use small cell codes, so that the checks past the board are reached too.
            static constexpr char kSmallCodes[] = {0, 1, 0x17};
            for (qsizetype at = 36; at < 360; at += 4) {
                bytes[at] = kSmallCodes[smallCode(random)];
                bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
            }
        }
        const SavedGameRead read = DecodeSavedGame(bytes);
        if (read.fault == SavedGameFault::None) {
            EXPECT_TRUE(test::Playable(read.game));
            EXPECT_EQ(test::CountBalls(read.game.Field), read.game.BallCount);
        }
    }
    EXPECT_EQ(DecodeSavedGame(EncodeSavedGame(SampleGame())).fault, SavedGameFault::None);
}

// The checks refuse nothing that play produces: every position of many random games, instant and animated
// moves, undo and strip clicks included, is saved and restored unchanged.
TEST(SavedGameRecord, EveryPositionOfPlayLoads)
{
    int positions = 0;
    for (int game = 0; game < 1000; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        GameState st;
        st.AnimateMove = game % 2 == 1;
        test::RecordingServices ws(st);
        ws.Seed(300 + game);
        Engine engine(st, ws, ws);
        test::RandomPlayer player(st, engine, 700 + game);
        player.greedyPercent = game % 3 == 0 ? 90 : 0;
        engine.NewGame();
        for (int action = 0; action < 3000 && st.GameStatus == Status::Playing; ++action) {
            const TSavedGame saved = SaveRecord(st, "pw", 0.5);
            const SavedGameRead read = DecodeSavedGame(EncodeSavedGame(saved));
            ASSERT_EQ(read.fault, SavedGameFault::None) << test::FormatBoard(st.Field);
            ASSERT_EQ(read.game, saved);

            GameState loaded;
            test::RecordingServices loadedServices(loaded);
            Engine loadedEngine(loaded, loadedServices, loadedServices);
            RestoreSavedGame(read.game, loaded, loadedEngine, 2.0);
            ASSERT_EQ(loaded.Field, st.Field);
            ASSERT_EQ(loaded.NextColors, st.NextColors);
            ASSERT_EQ(loaded.NextPos, st.NextPos);
            ASSERT_EQ(loaded.Score, st.Score);
            ASSERT_EQ(loaded.BallCount, st.BallCount);
            ASSERT_EQ(loaded.StartTime, 1.5);
            ++positions;
            player.Act();
            ws.ClearLog();
        }
    }
    EXPECT_GT(positions, 20000); // the games were played, not ended at once
}

class SavedGameFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    static void WriteRaw(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadRaw(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(SavedGameFiles, WriteThenRead)
{
    const QString path = Path("game.gmr");
    ASSERT_TRUE(WriteSavedGameFile(path, SampleGame()));
    EXPECT_EQ(ReadRaw(path), EncodeSavedGame(SampleGame()));
    const SavedGameRead read = ReadSavedGameFile(path);
    ASSERT_EQ(read.fault, SavedGameFault::None);
    EXPECT_EQ(read.game, SampleGame());

    // Saving again replaces the whole file, a longer old content included.
    WriteRaw(path, QByteArray(1000, 'x'));
    TSavedGame other = SampleGame();
    other.Score = 7;
    ASSERT_TRUE(WriteSavedGameFile(path, other));
    EXPECT_EQ(ReadRaw(path), EncodeSavedGame(other));
}

// Empty, cut, long, huge, missing, unreadable and read-only files, and names that are no file: ReadFaultsTest.
TEST_F(SavedGameFiles, ATextFileIsAnotherVersion)
{
    const QString path = Path("text");
    WriteRaw(path, QByteArray("Gemrow saved game\n").repeated(30));
    EXPECT_EQ(ReadSavedGameFile(path).fault, SavedGameFault::WrongVersion);
}

TEST_F(SavedGameFiles, FailedSaveLeavesTheOldFileWhole)
{
    EXPECT_FALSE(WriteSavedGameFile(Path("no/such/folder/game.gmr"), SampleGame()));
    EXPECT_FALSE(WriteSavedGameFile(dir.path(), SampleGame()));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());

    // The temporary beside a name this long cannot be named, so the save fails after the old file was found.
    const QString longName = Path(QString(250, QLatin1Char('g')));
    const QByteArray old = EncodeSavedGame(SampleGame());
    WriteRaw(longName, old);
    TSavedGame other = SampleGame();
    other.Score = 99;
    EXPECT_FALSE(WriteSavedGameFile(longName, other));
    EXPECT_EQ(ReadRaw(longName), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(SavedGameFiles, ProtectedFileIsNotReplaced)
{
    if (test::RerunWherePermissionsBind())
        return;
    const QString path = Path("locked.gmr");
    const QByteArray old = EncodeSavedGame(SampleGame());
    WriteRaw(path, old);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_FALSE(WriteSavedGameFile(path, TSavedGame{}));
    EXPECT_EQ(ReadRaw(path), old);
}

} // namespace
} // namespace gemrow
