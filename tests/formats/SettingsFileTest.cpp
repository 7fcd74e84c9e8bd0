// The settings file: the eleven keys read into the game state, written back, and failed writes losing nothing.
#include "SettingsFile.h"

#include "Cp1251.h"
#include "FileFaults.h"
#include "FilePermissions.h"
#include "Language.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gemrow {
namespace {

struct Flags {
    bool showNextColors, showNextOnField;
    bool soundDelete, soundSelect, soundMove, soundStop, soundResult, animateDelete, animateMove;
    bool showMarks = false; // off unless a row says otherwise
    friend bool operator==(const Flags&, const Flags&) = default;
};

Flags FlagsOf(const GameState& s)
{
    return {s.ShowNextColors, s.ShowNextOnField, s.SoundDelete,   s.SoundSelect, s.SoundMove,
            s.SoundStop,      s.SoundResult,     s.AnimateDelete, s.AnimateMove, s.ShowMarks};
}

std::ostream& operator<<(std::ostream& out, const Flags& f)
{
    return out << f.showNextColors << f.showNextOnField << ' ' << f.soundDelete << f.soundSelect << f.soundMove
               << f.soundStop << f.soundResult << ' ' << f.animateDelete << f.animateMove << ' ' << f.showMarks;
}

std::string NameOf(const GameState& s) { return std::string(s.PlayerName.View()); }

constexpr Flags kDefaults{true, true, true, true, true, true, true, true, true};
constexpr Flags kMarked{true, true, true, true, true, true, true, true, true, true};

// The main window gives both preview flags true before the settings are read; everything else starts
// false here, so that a default that was not applied shows.
GameState StartState(bool colors = true, bool onField = true)
{
    GameState state;
    state.PlayerName = PlayerNameText::FromBytes("stale");
    state.ShowNextColors = colors;
    state.ShowNextOnField = onField;
    return state;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path() const { return m_dir.filePath("gemrow.ini"); }
    QTemporaryDir m_dir;
};

TEST_F(SettingsFileTest, ReadsEachFileToItsValues)
{
    const std::string incognito(kDefaultPlayerName);
    struct Case {
        const char* what;
        QByteArray file;
        std::string name;
        Flags flags;
        bool startOnField = true;
    };
    const Case cases[] = {
        // A missing, empty, cut, oversized or unreadable file, and names that are no file: ReadFaultsTest.
        {"missing keys", "[Player]\n[Sound]\nVolume=3\n", incognito, kDefaults},
        {"all off", "[Player]\nName=Bob\n[Next]\nShowNext=0\n[Sound]\nDelete=0\nSelect=0\nMove=0\nStop=0\nResult=0\n"
                    "[Animation]\nDelete=0\nMove=0\n",
         "Bob", {false, false, false, false, false, false, false, false, false}},
        {"ShowNext 1", "[Next]\nShowNext=1\n", incognito, {true, false, true, true, true, true, true, true, true}},
        {"ShowNext 0x1", "[Next]\nShowNext=0x1\n", incognito, {true, false, true, true, true, true, true, true, true}},
        {"ShowNext 7", "[Next]\nShowNext=7\n", incognito, kDefaults},
        {"ShowNext -1", "[Next]\nShowNext=-1\n", incognito, kDefaults},
        // Out of range leaves the flags as they were, which is not the same as the default 2.
        {"ShowNext 7 keeps colours only", "[Next]\nShowNext=7\n", incognito,
         {true, false, true, true, true, true, true, true, true}, false},
        {"ShowNext text gives 2", "[Next]\nShowNext=two\n", incognito, kDefaults, false},
        {"Move false", "[Sound]\nMove=false\n", incognito, kDefaults},
        {"Move 5", "[Sound]\nMove=5\n", incognito, kDefaults},
        {"Move 0", "[Sound]\nMove=0\n", incognito, {true, true, true, true, false, true, true, true, true}},
        {"Animation Move 0 is not Sound Move", "[Animation]\nMove=0\n", incognito,
         {true, true, true, true, true, true, true, true, false}},
        {"empty name", "[Player]\nName=\n", "", kDefaults},
        {"25-character name", "[Player]\nName=abcdefghijklmnopqrstuvwxy\n", "abcdefghijklmnopqrst", kDefaults},
        {"Cyrillic name", ToCp1251(QStringLiteral("[Player]\nName=Ёжик №1\n")), ToCp1251(QStringLiteral("Ёжик №1")).toStdString(),
         kDefaults},
        {"mixed case", "[pLAYER]\nnAME=Ann\n[NEXT]\nshownext=1\n[sound]\nSELECT=0\n[ANIMATION]\ndelete=0\n", "Ann",
         {true, false, true, false, true, true, true, false, true}},
        {"CRLF and blanks", "[Sound]\r\n  Stop  =  0  \r\n", incognito,
         {true, true, true, true, true, false, true, true, true}},
        {"comment", "[Sound]\n;Stop=0\n", incognito, kDefaults},
        {"marks on", "[Board]\nMarks=1\n", incognito, kMarked},
        {"marks 0", "[Board]\nMarks=0\n", incognito, kDefaults},
        {"marks 5", "[Board]\nMarks=5\n", incognito, kMarked},
        {"marks 0x1", "[Board]\nMarks=0x1\n", incognito, kMarked},
        {"marks true is no integer", "[Board]\nMarks=true\n", incognito, kDefaults},
        {"marks empty", "[Board]\nMarks=\n", incognito, kDefaults},
        {"marks mixed case", "[bOARD]\nmarks=1\n", incognito, kMarked},
        {"marks in another section", "[Animation]\nMarks=1\n[Board]\nMove=0\n", incognito, kDefaults},
        {"binary junk", QByteArray("\0\xff[\x01=\n]]==\0\n", 13), incognito, kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path());
        ASSERT_TRUE(test::WriteAll(Path(), c.file));
        GameState state = StartState(true, c.startOnField);
        ReadSettings(Path(), state);
        EXPECT_EQ(NameOf(state), c.name);
        EXPECT_EQ(FlagsOf(state), c.flags);
    }
}

// Any number becomes a zoom step: the step at or below it, and the game's own size for anything out of range or
// not a number.
TEST_F(SettingsFileTest, ZoomReadsAsAStep)
{
    const struct {
        const char* line; // nullptr: no key at all
        std::int32_t step;
    } cases[] = {
        {"Zoom=100", 100}, {"Zoom=125", 125}, {"Zoom=150", 150}, {"Zoom=300", 300}, {"Zoom=120", 100},
        {"Zoom=99", 100},  {"Zoom=0", 100},   {"Zoom=-5", 100},  {"Zoom=1000", 100}, {"Zoom=0x96", 150},
        {"Zoom=abc", 100}, {"Zoom=", 100},    {nullptr, 100},    {"Zoom=249", 200}, {"zOOM=175", 175},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "missing");
        ASSERT_TRUE(test::WriteAll(Path(), QByteArray("[Board]\nMarks=1\n") + (c.line ? c.line : "") + "\n"));
        GameState state = StartState();
        state.Zoom = 250; // a stale value a missing key must not leave
        ReadSettings(Path(), state);
        EXPECT_EQ(state.Zoom, c.step);
        EXPECT_TRUE(state.ShowMarks);
    }
}

// The language as the file keeps it: its word's bytes as they stand, cut to the setting's room, and a word the game
// does not know (or a cut one) the desktop's language; a write gives back what was read.
TEST_F(SettingsFileTest, LanguageKeepsItsWordAndKnowsOnlyItsOwn)
{
    const struct {
        const char* line; // nullptr: no key at all
        std::string_view stored;
        std::optional<Language> language;
    } cases[] = {
        {"Language=ru", "ru", Language::Russian}, {"Language=en", "en", Language::English},
        {"Language=", "", std::nullopt},          {nullptr, "", std::nullopt},
        {"Language=de", "de", std::nullopt},      {"Language=EN", "EN", std::nullopt},
        {"Language=english", "english", std::nullopt}, {"Language=en-US", "en-US", std::nullopt},
        {"Language=ruuuuuuuuuu", "ruuuuuuu", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "missing");
        const QByteArray file = QByteArray("[Player]\nName=Ann\n") + (c.line ? QByteArray(c.line) + "\n" : "");
        ASSERT_TRUE(test::WriteAll(Path(), file));
        GameState state = StartState();
        state.LanguageChoice = LanguageText::FromBytes("en"); // a stale value a missing key must not leave
        ReadSettings(Path(), state);
        EXPECT_EQ(state.LanguageChoice.View(), c.stored);
        EXPECT_EQ(StoredLanguage(state.LanguageChoice.View()), c.language);
    }
}

TEST_F(SettingsFileTest, FirstWriteCreatesAllTwelveKeys)
{
    GameState state = StartState();
    ReadSettings(Path(), state);
    state.SoundMove = false;
    ASSERT_EQ(WriteSettings(Path(), state), std::nullopt);
    EXPECT_EQ(test::ReadAll(Path()), QByteArray("[Player]\nName=") + QByteArray(kDefaultPlayerName.data(), 9)
                                         + "\nLanguage=\n\n[Next]\nShowNext=2\n\n[Sound]\nDelete=1\nSelect=1\nMove=0\n"
                                           "Stop=1\nResult=1\n\n[Animation]\nDelete=1\nMove=1\n\n[Board]\nMarks=0\n"
                                           "Zoom=100\n");
}

// A file the game wrote before it had marks, zoom and language reads as it did, and a write adds their keys and
// changes nothing else.
TEST_F(SettingsFileTest, AFileFromBeforeTheMarksGainsOnlyTheirKey)
{
    const QByteArray before = "[Player]\nName=Ann\n\n[Next]\nShowNext=1\n\n[Sound]\nDelete=1\nSelect=0\nMove=1\n"
                              "Stop=1\nResult=1\n\n[Animation]\nDelete=0\nMove=1\n";
    ASSERT_TRUE(test::WriteAll(Path(), before));
    GameState state = StartState();
    ReadSettings(Path(), state);
    EXPECT_EQ(NameOf(state), "Ann");
    EXPECT_EQ(FlagsOf(state), (Flags{true, false, true, false, true, true, true, false, true}));
    ASSERT_EQ(WriteSettings(Path(), state), std::nullopt);
    QByteArray after = before + "\n[Board]\nMarks=0\nZoom=100\n";
    after.insert(after.indexOf("\n\n[Next]") + 1, "Language=\n");
    EXPECT_EQ(test::ReadAll(Path()), after);
}

// One key at a time changed in a file the game wrote: each reaches its own setting and no other, and is written
// back from it to its own place, so that a setting that reads one member and writes another shows.
TEST_F(SettingsFileTest, EachKeyReachesItsOwnSettingAndBack)
{
    const std::string incognito(kDefaultPlayerName);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string name;
        Flags flags;
    };
    const Case cases[] = {
        {"Player", "Name", "Zed", "Zed", kDefaults},
        {"Next", "ShowNext", "0", incognito, {false, false, true, true, true, true, true, true, true}},
        {"Next", "ShowNext", "1", incognito, {true, false, true, true, true, true, true, true, true}},
        {"Sound", "Delete", "0", incognito, {true, true, false, true, true, true, true, true, true}},
        {"Sound", "Select", "0", incognito, {true, true, true, false, true, true, true, true, true}},
        {"Sound", "Move", "0", incognito, {true, true, true, true, false, true, true, true, true}},
        {"Sound", "Stop", "0", incognito, {true, true, true, true, true, false, true, true, true}},
        {"Sound", "Result", "0", incognito, {true, true, true, true, true, true, false, true, true}},
        {"Animation", "Delete", "0", incognito, {true, true, true, true, true, true, true, false, true}},
        {"Animation", "Move", "0", incognito, {true, true, true, true, true, true, true, true, false}},
        {"Board", "Marks", "1", incognito, kMarked},
    };
    GameState defaults = StartState();
    ReadSettings(Path(), defaults);
    ASSERT_EQ(WriteSettings(Path(), defaults), std::nullopt);
    const QByteArray fresh = test::ReadAll(Path()).value_or("");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + '/' + c.key + '=' + c.value);
        ProfileFile profile = ProfileFile::Parse(fresh);
        profile.WriteText(c.section, c.key, c.value);
        const QByteArray changed = profile.ToBytes();
        ASSERT_TRUE(test::WriteAll(Path(), changed));
        GameState state = StartState();
        ReadSettings(Path(), state);
        EXPECT_EQ(NameOf(state), c.name);
        EXPECT_EQ(FlagsOf(state), c.flags);
        ASSERT_EQ(WriteSettings(Path(), state), std::nullopt);
        EXPECT_EQ(test::ReadAll(Path()), changed);
    }
}

TEST_F(SettingsFileTest, WrittenValuesReadBack)
{
    GameState written = StartState();
    written.PlayerName = PlayerNameText::FromBytes(ToCp1251(QStringLiteral(" \"Ёж\" ")).toStdString());
    written.ShowNextColors = true;
    written.ShowNextOnField = false;
    written.SoundDelete = true;
    written.SoundStop = true;
    written.AnimateMove = true;
    written.ShowMarks = true;
    ASSERT_EQ(WriteSettings(Path(), written), std::nullopt);

    GameState read = StartState();
    ReadSettings(Path(), read);
    EXPECT_EQ(read.PlayerName, written.PlayerName);
    EXPECT_EQ(FlagsOf(read), FlagsOf(written));

    written.PlayerName = PlayerNameText{};
    ASSERT_EQ(WriteSettings(Path(), written), std::nullopt);
    ReadSettings(Path(), read);
    EXPECT_EQ(NameOf(read), "");
}

TEST_F(SettingsFileTest, WriteKeepsOtherSectionsKeysAndComments)
{
    const QByteArray before = "; written by hand\n"
                              "[Window]\n"
                              "Left=10\n"
                              "\n"
                              "[SOUND]\n"
                              "mOvE=0\n"
                              "Volume=7\n";
    ASSERT_TRUE(test::WriteAll(Path(), before));
    GameState state = StartState();
    ReadSettings(Path(), state);
    ASSERT_FALSE(state.SoundMove);
    state.SoundMove = true;
    ASSERT_EQ(WriteSettings(Path(), state), std::nullopt);

    const QByteArray after = test::ReadAll(Path()).value_or("");
    EXPECT_TRUE(after.startsWith("; written by hand\n[Window]\nLeft=10\n\n[SOUND]\nmOvE=1\nVolume=7\nDelete=1\n"))
        << after.toStdString();
    EXPECT_EQ(after.count("Move="), 1) << "the key is replaced, not added a second time";
    GameState reread = StartState();
    ReadSettings(Path(), reread);
    EXPECT_EQ(FlagsOf(reread), kDefaults);
}

TEST_F(SettingsFileTest, FailedWritesReportThePathAndLoseNothing)
{
    const QByteArray old = "[Player]\nName=Old\n[Custom]\nKeep=yes\n";
    GameState state = StartState();
    state.PlayerName = PlayerNameText::FromBytes("New");

    // A directory where the file should be.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("dir.ini"));
    const QString dirPath = m_dir.filePath("dir.ini");
    auto error = WriteSettings(dirPath, state);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "Unable to write to " + dirPath);
    EXPECT_TRUE(QFileInfo(dirPath).isDir());

    // A folder that cannot be created in: its place is taken by a plain file.
    ASSERT_TRUE(test::WriteAll(m_dir.filePath("notadir"), "x"));
    const QString inFile = m_dir.filePath("notadir/gemrow.ini");
    error = WriteSettings(inFile, state);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "Unable to write to " + inFile);

    // The disk fills up part-way through the write.
    ASSERT_TRUE(test::WriteAll(Path(), old));
    const QStringList entries = test::Entries(m_dir.path());
    {
        test::FileSizeLimit full(16);
        error = WriteSettings(Path(), state);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "Unable to write to " + Path());
    EXPECT_EQ(test::ReadAll(Path()), old);
    EXPECT_EQ(test::Entries(m_dir.path()), entries) << "no temporary left behind";
}

TEST_F(SettingsFileTest, AReadOnlyFileIsNotReplaced)
{
    if (test::RerunWherePermissionsBind())
        return;
    const QByteArray old = "[Player]\nName=Old\n[Custom]\nKeep=yes\n";
    GameState state = StartState();
    state.PlayerName = PlayerNameText::FromBytes("New");
    ASSERT_TRUE(test::WriteAll(Path(), old));
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner));
    EXPECT_TRUE(WriteSettings(Path(), state).has_value());
    EXPECT_EQ(test::ReadAll(Path()), old);
}

} // namespace
} // namespace gemrow
