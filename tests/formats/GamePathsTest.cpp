// The path module: a build or portable copy keeps everything beside its executable; an installed copy keeps the
// player's files under the XDG folders, made on their first write, and writes nothing into the installation.
#include "GamePaths.h"

#include "FileFaults.h"
#include "HallFile.h"
#include "HistoryFile.h"
#include "SettingsFile.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace gemrow {
namespace {

// Everything under one temporary folder ("<root>" in the tables): an installation (usr/bin beside the data
// folder its layout names), a build folder, look-alikes of an installation, and a home with nothing in it yet.
class GamePathsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char* folder : {"usr/bin", "build", "opt/bin", "odd/bin", "home"})
            ASSERT_TRUE(QDir(m_root.path()).mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(InstalledData()));
        // A data folder's name taken by a file is no installation.
        const QString oddData = QDir::cleanPath(At("odd/bin") + "/" GEMROW_DATA_FROM_BIN);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(oddData).path()));
        ASSERT_TRUE(test::WriteAll(oddData, "not a folder"));
    }

    QString At(const QString& relative) const { return QDir::cleanPath(m_root.path() + '/' + relative); }
    QString Expand(const char* text) const
    {
        return text ? QString::fromUtf8(text).replace(QStringLiteral("<root>"), m_root.path()) : QString();
    }
    QString InstalledProgram() const { return At("usr/bin/gemrow"); }
    QString InstalledData() const { return QDir::cleanPath(At("usr/bin") + "/" GEMROW_DATA_FROM_BIN); }
    QString Home() const { return At("home"); }
    PathEnvironment HomeOnly() const { return {Home(), {}, {}}; }

    // Every entry under a folder with its size, so that a test sees anything made, changed or removed there.
    static QStringList Tree(const QString& folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            entries << info.filePath() + ' ' + QString::number(info.isDir() ? -1 : info.size());
        }
        entries.sort();
        return entries;
    }

    QTemporaryDir m_root;
};

TEST_F(GamePathsTest, APortableCopyKeepsEverythingBesideItsExecutable)
{
    struct Case {
        const char* executable;
        const char* folder;
        const char* stem;
    };
    const Case cases[] = {
        {"build/gemrow", "build", "gemrow"},
        // Renamed, its files follow its name, as they always did.
        {"build/lines-copy", "build", "lines-copy"},
        // A folder called bin is no installation without the data folder beside it.
        {"opt/bin/gemrow", "opt/bin", "gemrow"},
        {"odd/bin/gemrow", "odd/bin", "gemrow"},
    };
    // The player's XDG folders do not matter to a portable copy.
    const PathEnvironment environment{Home(), At("config"), At("data")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        const GamePaths paths = DecideGamePaths(At(c.executable), environment);
        const QString beside = At(c.folder) + '/' + c.stem;
        EXPECT_FALSE(paths.installed);
        EXPECT_EQ(paths.settings.path, beside + ".ini");
        EXPECT_EQ(paths.hallOfFame.path, beside + ".hof");
        EXPECT_EQ(paths.history.path, beside + ".history");
        EXPECT_EQ(paths.help, beside + ".html");
        EXPECT_EQ(paths.dialogFolder, At(c.folder));
        // Its folder is there: a write that finds it gone fails as it always did.
        EXPECT_EQ(paths.settings.folders, MissingFolders::Fail);
        EXPECT_EQ(paths.hallOfFame.folders, MissingFolders::Fail);
        EXPECT_EQ(paths.history.folders, MissingFolders::Fail);
    }
}

TEST_F(GamePathsTest, AnInstalledCopyFollowsTheXdgVariables)
{
    struct Case {
        const char* what;
        const char* home;
        const char* configHome;
        const char* dataHome;
        const char* settings; // nullptr: nowhere to keep it
        const char* hall;
    };
    const Case cases[] = {
        {"both unset", "<root>/home", nullptr, nullptr, "<root>/home/.config/gemrow/gemrow.ini",
         "<root>/home/.local/share/gemrow/gemrow.hof"},
        {"both set", "<root>/home", "<root>/cfg", "<root>/dat", "<root>/cfg/gemrow/gemrow.ini",
         "<root>/dat/gemrow/gemrow.hof"},
        {"set but empty", "<root>/home", "", "", "<root>/home/.config/gemrow/gemrow.ini",
         "<root>/home/.local/share/gemrow/gemrow.hof"},
        {"relative", "<root>/home", "cfg", "./dat", "<root>/home/.config/gemrow/gemrow.ini",
         "<root>/home/.local/share/gemrow/gemrow.hof"},
        {"one set, one unset", "<root>/home", nullptr, "<root>/dat", "<root>/home/.config/gemrow/gemrow.ini",
         "<root>/dat/gemrow/gemrow.hof"},
        {"trailing slashes", "<root>/home/", "<root>/cfg//", nullptr, "<root>/cfg/gemrow/gemrow.ini",
         "<root>/home/.local/share/gemrow/gemrow.hof"},
        {"folders not there yet", "<root>/nobody", "<root>/new/cfg", nullptr, "<root>/new/cfg/gemrow/gemrow.ini",
         "<root>/nobody/.local/share/gemrow/gemrow.hof"},
        {"no home, XDG folders set", nullptr, "<root>/cfg", "<root>/dat", "<root>/cfg/gemrow/gemrow.ini",
         "<root>/dat/gemrow/gemrow.hof"},
        {"no home, no XDG folders", nullptr, nullptr, nullptr, nullptr, nullptr},
        {"empty home", "", nullptr, "<root>/dat", nullptr, "<root>/dat/gemrow/gemrow.hof"},
        {"relative home", "home", "cfg", nullptr, nullptr, nullptr},
    };
    const QStringList before = Tree(m_root.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GamePaths paths = DecideGamePaths(InstalledProgram(), {Expand(c.home), Expand(c.configHome),
                                                                    Expand(c.dataHome)});
        EXPECT_TRUE(paths.installed);
        EXPECT_EQ(paths.settings.path, Expand(c.settings));
        EXPECT_EQ(paths.hallOfFame.path, Expand(c.hall));
        // The history keeps the hall of fame company, under the same name.
        EXPECT_EQ(paths.history.path, c.hall ? Expand(c.hall).replace(".hof", ".history") : QString());
        if (c.settings) {
            EXPECT_EQ(paths.settings.folders, MissingFolders::Make);
        }
        if (c.hall) {
            EXPECT_EQ(paths.hallOfFame.folders, MissingFolders::Make);
            EXPECT_EQ(paths.history.folders, MissingFolders::Make);
        }
        EXPECT_EQ(paths.help, InstalledData() + "/gemrow.html");
    }
    // Whatever its name, the installed program keeps the installation's names.
    EXPECT_EQ(DecideGamePaths(At("usr/bin/gemrow-1.1"), HomeOnly()).settings.path,
              Home() + "/.config/gemrow/gemrow.ini");
    EXPECT_EQ(Tree(m_root.path()), before) << "deciding made or changed something";
}

TEST_F(GamePathsTest, DialogsStartInTheDocumentsFolderElseHomeAndMakeNeither)
{
    struct Case {
        const char* what;
        const char* home;
        const char* configHome;
        std::vector<const char*> folders; // made before deciding
        const char* userDirs;             // <config>/user-dirs.dirs; nullptr: none
        const char* start;                // nullptr: left to Qt
    };
    const Case cases[] = {
        {"Documents there", "<root>/home", nullptr, {"home/Documents"}, nullptr, "<root>/home/Documents"},
        {"Documents not there", "<root>/home", nullptr, {"home"}, nullptr, "<root>/home"},
        {"named by xdg-user-dirs", "<root>/home", nullptr, {"home/Документы", "home/Documents"},
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n",
         "<root>/home/Документы"},
        {"named outside home", "<root>/home", nullptr, {"shared/docs"}, "XDG_DOCUMENTS_DIR=\"<root>/shared/docs\"\n",
         "<root>/shared/docs"},
        {"named but not there", "<root>/home", nullptr, {"home/Documents"},
         "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n", "<root>/home"},
        {"named relative", "<root>/home", nullptr, {"home/Documents"}, "XDG_DOCUMENTS_DIR=\"docs\"\n",
         "<root>/home/Documents"},
        {"list in XDG_CONFIG_HOME", "<root>/home", "<root>/cfg", {"home/Papers"},
         "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "<root>/home/Papers"},
        {"home not there", "<root>/nobody", nullptr, {}, nullptr, nullptr},
        {"no home", nullptr, nullptr, {"home/Documents"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const auto expand = [&](const char* text) {
            return text ? QString::fromUtf8(text).replace(QStringLiteral("<root>"), scratch.path()) : QString();
        };
        for (const char* folder : c.folders)
            ASSERT_TRUE(QDir(scratch.path()).mkpath(QString::fromUtf8(folder)));
        const QString config = c.configHome ? expand(c.configHome) : expand(c.home) + "/.config";
        if (c.userDirs) {
            ASSERT_TRUE(QDir().mkpath(config));
            ASSERT_TRUE(test::WriteAll(config + "/user-dirs.dirs", expand(c.userDirs).toUtf8()));
        }
        const QStringList before = Tree(scratch.path());
        const GamePaths paths = DecideGamePaths(InstalledProgram(), {expand(c.home), expand(c.configHome), {}});
        EXPECT_EQ(paths.dialogFolder, expand(c.start));
        EXPECT_EQ(Tree(scratch.path()), before);
    }
}

TEST_F(GamePathsTest, TheFirstWritesMakeThePlayersFoldersAndASecondStartReadsThem)
{
    const QStringList installation = Tree(At("usr"));
    const GamePaths paths = DecideGamePaths(InstalledProgram(), HomeOnly());
    GameState state;
    state.PlayerName = PlayerNameText::FromBytes("Installed");
    state.SoundMove = false;
    ASSERT_EQ(WriteSettings(paths.settings.path, state, paths.settings.folders), std::nullopt);
    std::array<THallEntry, kHallSlotsWithNewcomer> table;
    table.fill(THallEntry{PlayerNameText::FromBytes("Installed"), 25, 0.01});
    ASSERT_TRUE(WriteHallFile(paths.hallOfFame.path, table, paths.hallOfFame.folders));
    const HistoryGame game{LocalTime{2026, 12, 17, 21, 5, 9, 180}, "Installed", 25, 60, 9, 1, 5, GameEnding::BoardFull};
    ASSERT_EQ(AppendToHistory(paths.history.path, game, paths.history.folders), HistoryWrite::Written);

    // Every folder made is the player's alone, as the XDG base directories ask.
    for (const char* folder : {".config", ".config/gemrow", ".local", ".local/share", ".local/share/gemrow"}) {
        SCOPED_TRACE(folder);
        const QFileInfo info(Home() + '/' + folder);
        ASSERT_TRUE(info.isDir());
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
    }
    EXPECT_EQ(Tree(At("usr")), installation) << "something was written into the installation";

    const GamePaths again = DecideGamePaths(InstalledProgram(), HomeOnly());
    GameState reread;
    ReadSettings(again.settings.path, reread);
    EXPECT_EQ(reread.PlayerName.View(), "Installed");
    EXPECT_FALSE(reread.SoundMove);
    const HallFileContent hall = ReadHallFile(again.hallOfFame.path);
    ASSERT_EQ(hall.status, HallFileStatus::Loaded);
    EXPECT_EQ(hall.records[0].Points, 25);
    EXPECT_EQ(ReadHistoryFile(again.history.path).content.games, std::vector<HistoryGame>{game});
}

// Tests run as root, which no permission stops: a file stands where a folder should be made.
TEST_F(GamePathsTest, AFolderThatCannotBeMadeEndsInTheWritersMessagesAndLosesNothing)
{
    struct Case {
        const char* what;
        const char* blocker; // a file made at this place under the home
    };
    const Case cases[] = {
        {"the XDG folder is a file", ".config"},
        {"the game's folder is a file", ".config/gemrow"},
        {"a folder above is a file", ".local"},
        {"the game's data folder is a file", ".local/share/gemrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString blocker = home.filePath(c.blocker);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(blocker).path()));
        ASSERT_TRUE(test::WriteAll(blocker, "the player's own file"));
        const QStringList before = Tree(home.path());

        const GamePaths paths = DecideGamePaths(InstalledProgram(), {home.path(), {}, {}});
        const bool settingsBlocked = QString::fromUtf8(c.blocker).startsWith(".config");
        const auto error = WriteSettings(paths.settings.path, GameState(), paths.settings.folders);
        const bool hallWritten = WriteHallFile(paths.hallOfFame.path, {}, paths.hallOfFame.folders);
        if (settingsBlocked) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->text, "Unable to write to " + paths.settings.path);
            EXPECT_TRUE(hallWritten);
        } else {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_FALSE(hallWritten);
        }
        EXPECT_EQ(test::ReadAll(blocker), "the player's own file");
        // The blocked file's side is as it was; the other side holds its new file.
        const QString blockedSide = settingsBlocked ? home.filePath(".config") : home.filePath(".local");
        const QStringList blockedBefore = before.filter(blockedSide);
        EXPECT_EQ(Tree(home.path()).filter(blockedSide), blockedBefore);
    }
}

// Makes a folder the working folder while alive, and goes back to the one before, also when an assertion
// ends the case early: the cases after it must not run in a folder that is about to be removed.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : m_before(QDir::currentPath()), m_entered(QDir::setCurrent(folder))
    {
    }
    ~WorkingFolder() { EXPECT_TRUE(QDir::setCurrent(m_before)) << "back to " << m_before.toStdString(); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool Entered() const { return m_entered; }

private:
    const QString m_before;
    const bool m_entered;
};

TEST_F(GamePathsTest, WithoutAHomeNothingIsReadOrWrittenAndEachWriteSaysSo)
{
    for (const char* home : {"", "relative/home"}) {
        SCOPED_TRACE(home);
        // A relative path would land in the folder the game was started from; root's is often "/".
        QTemporaryDir started;
        ASSERT_TRUE(started.isValid());
        const WorkingFolder workingIn(started.path());
        ASSERT_TRUE(workingIn.Entered());

        const GamePaths paths = DecideGamePaths(InstalledProgram(), {QString::fromUtf8(home), {}, {}});
        GameState state;
        ReadSettings(paths.settings.path, state);
        EXPECT_EQ(state.PlayerName.View(), kDefaultPlayerName);
        EXPECT_EQ(ReadHallFile(paths.hallOfFame.path).status, HallFileStatus::Missing);
        const auto error = WriteSettings(paths.settings.path, state, paths.settings.folders);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text, QStringLiteral("Unable to write the settings: there is no home folder to keep them in"));
        EXPECT_FALSE(WriteHallFile(paths.hallOfFame.path, {}, paths.hallOfFame.folders));
        EXPECT_EQ(ReadHistoryFile(paths.history.path).content.kind, HistoryFileKind::Empty);
        EXPECT_EQ(AppendToHistory(paths.history.path, HistoryGame{}, paths.history.folders), HistoryWrite::Failed);
        // A relative path handed in by mistake makes no folders here either.
        EXPECT_FALSE(ReplaceFileContents(QStringLiteral("gemrow/gemrow.hof"), "x", MissingFolders::Make));

        EXPECT_EQ(test::Entries(started.path()), QStringList());
    }
}

} // namespace
} // namespace gemrow

// The help in a language: the Russian file as the paths name it, another beside it with the language's code before
// the extension, whatever folders the path passes through.
TEST(HelpFileInTest, EachLanguageHasItsFileBesideTheRussianOne)
{
    const struct {
        const char* help;
        gemrow::Language language;
        const char* expected;
    } cases[] = {
        {"/usr/share/gemrow/gemrow.html", gemrow::Language::Russian, "/usr/share/gemrow/gemrow.html"},
        {"/usr/share/gemrow/gemrow.html", gemrow::Language::English, "/usr/share/gemrow/gemrow_en.html"},
        {"/home/ann/games/my.game/gemrow.html", gemrow::Language::English, "/home/ann/games/my.game/gemrow_en.html"},
        {"/opt/g/renamed.copy.html", gemrow::Language::English, "/opt/g/renamed.copy_en.html"},
        {"/opt/g/gemrow", gemrow::Language::English, "/opt/g/gemrow_en"},
        {"gemrow.html", gemrow::Language::English, "gemrow_en.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        EXPECT_EQ(gemrow::HelpFileIn(QString::fromUtf8(c.help), c.language), QString::fromUtf8(c.expected));
    }
}
