// The save and load commands in the real main window: prompts, files, messages, the game around them, and
// saves that fail part-way or find no file to replace.
#include "MainWindowFixture.h"

#include "Cp1251.h"
#include "DesktopFileChooser.h"
#include "FileFaults.h"
#include "PasswordPrompt.h"
#include "QtFilePermissions.h"
#include "SampleGames.h"
#include "SavedGameFile.h"
#include "ShownFileDialog.h"
#include "TFormPass.h"
#include "TQelTimer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>

#include <cmath>
#include <deque>
#include <optional>

#include <sys/stat.h>

using namespace gemrow;

namespace {

// The texts are spelled out in full, so a changed message fails the test that expects it.
const QString kSaveFailed = QStringLiteral("Не удалось сохранить игру в файл!");
const QString kOpenFailed = QStringLiteral("Не удалось открыть файл с сохраненной игрой!");
const QString kReadFailed = QStringLiteral("Ошибка чтения сохраненной игры из файла!");
const QString kWrongVersion = QStringLiteral("Версия сохраненной игры не соответствует версии программы!");
// The only load failure reported after the prompt; the other three come before it opens.
const QString kWrongPassword = QStringLiteral("Пароль введен неверно!");

// What the commands may change, compared as one value.
struct Snapshot {
    Grid Field;
    std::int32_t Score;
    std::int32_t BallCount;
    std::array<std::int32_t, kNextCount> NextColors;
    std::array<CellPos, kNextCount> NextPos;
    std::string PlayerName;
    bool Selected;
    bool UndoAvailable;
    Status GameStatus;
    // Play time rather than start time, so a snapshot stays equal when a pause moves the clock and
    // the start together. It is compared exactly.
    double PlayTime;
    bool TimerActive;
    std::array<bool, 4> Menus; // MenuBack, MenuPause, MenuSave, MenuEnd
    QString Title;
    // Defaulted, so a field added above is compared without further work, while Text() has to be
    // extended by hand for it to be printed.
    bool operator==(const Snapshot&) const = default;

    // Printed by a failing comparison.
    std::string Text() const
    {
        std::string text = test::FormatBoard(Field);
        text += "score " + std::to_string(Score) + ", balls " + std::to_string(BallCount) + ", next";
        for (int slot = 0; slot < kNextCount; ++slot)
            text += " " + std::to_string(NextColors[slot]) + "@" + std::to_string(NextPos[slot].col) + "," +
                    std::to_string(NextPos[slot].row);
        text += "\nname " + PlayerName + ", selected " + std::to_string(Selected) + ", undo " +
                std::to_string(UndoAvailable) + ", status " + std::to_string(int(GameStatus)) + ", play time " +
                std::to_string(PlayTime) + ", timer " + std::to_string(TimerActive) + ", menus";
        for (const bool on : Menus)
            text += on ? " on" : " off";
        return text + ", title " + Title.toStdString();
    }
};

// QCOMPARE finds this overload through Snapshot's namespace and frees the result with delete[], so
// it has to be a qstrdup copy.
char* toString(const Snapshot& snapshot)
{
    return qstrdup(snapshot.Text().c_str());
}

} // namespace

// A typical test scripts the player's answers and then runs one command to its end. File dialogs
// take their paths from chosen; the password prompt is answered by a queued call from
// AnswerPrompt(), which fires while the command waits in the prompt. Afterwards the test looks at
// the messages, the bytes on disk and two Snapshots, one from before the command and one from
// after. Answers must be set before Run(). The save asks for the password and then the file, the
// load for the file and then the password, which decides what each case has to supply.
class TestSaveLoad : public gemrow::test::WindowTestCase {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function and every data row, so
    // each row gets a new window and folder.
    void init();
    void cleanup();

    void fileDialogs();
    void fileDialogsStartInTheWindowsFolder();
    void realOpenDialogAddsTheSuffix();
    void saveWritesTheRecord();
    void saveThenLoad_data();
    void saveThenLoad();
    void passwordTypedEitherWay_data();
    void passwordTypedEitherWay();
    void saveFromBeforePasswordsWereComposed_data();
    void saveFromBeforePasswordsWereComposed();
    void promptNamesThePlayer_data();
    void promptNamesThePlayer();
    void promptTimeCountsInTheSavedTimeOnly();
    void cancelLeavesTheGameAsItWas_data();
    void cancelLeavesTheGameAsItWas();
    void loadFailures_data();
    void loadFailures();
    void loadsLongAndReadOnlyFiles_data();
    void loadsLongAndReadOnlyFiles();
    void fileChangedBehindThePrompt();
    void loadStartsAGame_data();
    void loadStartsAGame();
    void saveFailures_data();
    void saveFailures();

private:
    GameState& St() { return f->state(); }
    const TFormMain::Components& Ui() { return f->ui(); }
    QString Path(const QString& name) const { return dir->filePath(name); }

    void InstallChooser();
    void UseGame(const TSavedGame& game);
    Snapshot Take();
    // The next password prompt gets this entry and Ok, or Cancel when there is none; the f->now may move
    // on while it stands open. A prompt that never opens leaves the answer unused.
    void AnswerPrompt(std::optional<QString> entry, double linger = 0.0);
    void Run(void (TFormMain::*command)());
    static void WriteRaw(const QString& path, const QByteArray& bytes);
    static QByteArray ReadRaw(const QString& path);

    // Optional, so init() can build the window anew and cleanup() can destroy it at a set moment,
    // before the folder.
    std::optional<test::MainWindowFixture> f;
    std::optional<QTemporaryDir> dir; // the saved games, a folder of each test's own
    std::deque<QString> chosen; // answers of the file dialogs; none left means Cancel
    QStringList dialogsShown;
    QStringList prompts;
    std::optional<Snapshot> duringPrompt;
};

// Replaces the file dialogs by a queue. Each request is noted in dialogsShown and takes the next
// path from chosen; the empty string returned when none is left is what a cancelled dialog gives.
void TestSaveLoad::InstallChooser()
{
    f->host.files.choose = [this](SavedGameDialog kind) {
        dialogsShown << (kind == SavedGameDialog::Save ? "save" : "open");
        if (chosen.empty())
            return QString();
        // Copied out first, because pop_front() destroys the element.
        const QString path = chosen.front();
        chosen.pop_front();
        return path;
    };
}

// Each case starts in a running game with an undo available and nothing pending, and an empty folder.
void TestSaveLoad::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    f.emplace();
    // A fixed clock in days. 20000 and 0.0625, an hour and a half, are exact in binary, so play
    // times computed from them can be compared without rounding.
    f->now = 20000.0;
    InstallChooser();
    St().FirstNewGame = false;
    St().PlayerName = test::Name(QStringLiteral("Инкогнито"));
    FormMain->NewGame();
    St().UndoAvailable = true;
    FormMain->SetMenuEnabled(MenuItem::MenuBack, true);
    // Comes after NewGame(), which starts the clock at now; set earlier, it would be overwritten.
    St().StartTime = f->now - 0.0625;
    // These members belong to the test object, which outlives a single test, so leftovers could
    // answer a dialog of the next test or be counted there.
    chosen.clear();
    dialogsShown.clear();
    prompts.clear();
    duringPrompt.reset();
}

void TestSaveLoad::cleanup()
{
    // f is empty when init() stopped at its folder check.
    if (f)
        f->CheckShown();
    f.reset();
    dir.reset();
}

// Puts a sample game into the running one. The password is not part of the state, since it is
// typed at the prompt, so game.Password is ignored.
void TestSaveLoad::UseGame(const TSavedGame& game)
{
    St().PlayerName = game.PlayerName;
    St().Field = game.Field;
    St().Score = game.Score;
    St().BallCount = game.BallCount;
    St().NextColors = game.NextColors;
    St().NextPos = game.NextPos;
    // The state keeps a start, not a duration: an hour played, 1/24, means a start of now - 1/24.
    // The byte comparisons of saved files need now - StartTime to give back exactly ElapsedTime.
    St().StartTime = f->now - game.ElapsedTime;
}

Snapshot TestSaveLoad::Take()
{
    const GameState& s = St();
    // The values go in by position. The four menu flags have the same type, so the compiler would
    // not notice two of them swapped.
    return Snapshot{s.Field,
                    s.Score,
                    s.BallCount,
                    s.NextColors,
                    s.NextPos,
                    std::string(s.PlayerName.View()),
                    s.Selected,
                    s.UndoAvailable,
                    s.GameStatus,
                    f->now - s.StartTime,
                    Ui().GameTimer->isActive(),
                    {Ui().MenuBack->isEnabled(), Ui().MenuPause->isEnabled(), Ui().MenuSave->isEnabled(),
                     Ui().MenuEnd->isEnabled()},
                    FormMain->windowIconText()};
}

// Has to be called before the command. The command blocks in the prompt's own event loop, and the
// zero timer fires there, records the prompt and the game around it, and types the answer. With no
// prompt open it returns at once.
void TestSaveLoad::AnswerPrompt(std::optional<QString> entry, double linger)
{
    QTimer::singleShot(0, FormPass, [this, entry, linger] {
        if (!FormPass->isVisible())
            return;
        prompts << test::ShownPrompt(*FormPass);
        duringPrompt = Take();
        f->now += linger;
        // As a player answers: typing into the entry, which has the focus, then Enter or Esc.
        QWidget* entryField = FormPass->focusWidget();
        // An empty string is still an entry, Return on an empty field; only nullopt means Esc.
        if (entry) {
            test::Type(entryField, *entry);
            QTest::keyClick(entryField, Qt::Key_Return);
        } else {
            QTest::keyClick(entryField, Qt::Key_Escape);
        }
    });
}

// Without the processEvents() at the end, an unused answer would stay queued and could fire in the
// prompt of the next command, typing the wrong password.
void TestSaveLoad::Run(void (TFormMain::*command)())
{
    (FormMain->*command)();
    QCoreApplication::processEvents(); // an answer for a prompt that never opened finds nothing to do
}

// QVERIFY and QCOMPARE return only from this helper; the failure is recorded, but the calling test
// goes on to its next line.
void TestSaveLoad::WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened and an empty one both give an empty array, which never equals an
// encoded record.
QByteArray TestSaveLoad::ReadRaw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The real dialogs, each shown three times and cancelled.
void TestSaveLoad::fileDialogs()
{
    // Two first showings, then two more for each of the two dialogs in the loop: 2 + 2 * 2 = 6.
    f->ExpectDialogs(QStringList(6, QStringLiteral("QFileDialog")));
    const QString start = QCoreApplication::applicationDirPath();
    QWidget owner;
    QFileDialog* save = test::ShowAndCancel(owner, SavedGameDialog::Save, start);
    QVERIFY(save);
    QCOMPARE(save->windowTitle(), QStringLiteral("Сохраните игру в файл"));
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!save->testOption(QFileDialog::DontConfirmOverwrite));

    QFileDialog* open = test::ShowAndCancel(owner, SavedGameDialog::Open, start);
    QVERIFY(open);
    QCOMPARE(open->windowTitle(), QStringLiteral("Выберите файл с сохраненной игрой"));
    QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
    // AnyFile lets the name of a missing file through, so the program's own message can report it.
    QCOMPARE(open->fileMode(), QFileDialog::AnyFile);

    for (QFileDialog* dialog : {save, open}) {
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Gemrow saved games (.gmr) (*.gmr)")});
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("gmr"));
        const SavedGameDialog kind = dialog == save ? SavedGameDialog::Save : SavedGameDialog::Open;
        QCOMPARE(dialog->directory().absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
        // Set again before every showing, wherever the player went last time.
        dialog->setDirectory(dir->path());
        // The same pointer comes back: a dialog is made once for its owner and shown again, which
        // is why its folder has to be set on each showing.
        QCOMPARE(test::ShowAndCancel(owner, kind, start), dialog);
        QCOMPARE(dialog->directory().absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
        // With no folder to start in (a player without a home), the dialog stays where it is.
        dialog->setDirectory(dir->path());
        QCOMPARE(test::ShowAndCancel(owner, kind, QString()), dialog);
        QCOMPARE(dialog->directory().absolutePath(), QDir(dir->path()).absolutePath());
    }
}

// Both commands' dialogs start in the folder the window was given where it was made.
void TestSaveLoad::fileDialogsStartInTheWindowsFolder()
{
    // One prompt for two commands: the save asks for its password before the file dialog, while
    // the load, cancelled in the file dialog, never reaches a prompt.
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    AnswerPrompt(QStringLiteral("Secret"));
    Run(&TFormMain::MenuSaveClick);
    Run(&TFormMain::MenuLoadClick);
    QCOMPARE(dialogsShown, QStringList({"save", "open"}));
    QCOMPARE(f->host.files.startFolders, QStringList(2, f->host.paths.dialogFolder));
}

// Through the main window's own OpenDialog: a typed name without extension gets "gmr".
void TestSaveLoad::realOpenDialogAddsTheSuffix()
{
    WriteRaw(Path("typed.gmr"), EncodeSavedGame(test::SampleGame(QStringLiteral("Typed"), QString())));
    // The real chooser replaces the queue for this test, so the dialog runs Qt's own handling of
    // names and suffixes.
    f->host.files.choose = [this](SavedGameDialog kind) {
        return DesktopFileChooser().ChooseFile(*FormMain, kind, dir->path());
    };
    f->ExpectDialogs({QStringLiteral("QFileDialog"), QStringLiteral("TFormPass")});
    QTimer::singleShot(0, FormMain, [this] {
        auto* dialog = FormMain->findChild<QFileDialog*>(QStringLiteral("OpenDialog"));
        if (!dialog || !dialog->isVisible()) {
            // Whatever opened instead is closed, so the test fails instead of waiting.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        dialog->setDirectory(dir->path());
        dialog->selectFile(QStringLiteral("typed"));
        // Queued only now. Queued before the command, the answer would fire while the file dialog
        // stood open, find no prompt and be spent.
        AnswerPrompt(QString());
        // accept() is protected in QFileDialog but public in QDialog; the call through the base is
        // virtual and still runs QFileDialog's version.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, with its checks
    });
    Run(&TFormMain::MenuLoadClick);
    InstallChooser();
    QCOMPARE(f->messages, QStringList());
    QCOMPARE(prompts, QStringList{QStringLiteral("Typed, введите пароль:")});
    QCOMPARE(St().PlayerName.View(), "Typed");
}

void TestSaveLoad::saveWritesTheRecord()
{
    UseGame(test::SampleGame(QStringLiteral("Иван"), QString()));
    St().Selected = true;
    chosen = {Path("record.gmr")};
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    AnswerPrompt(QStringLiteral("Secret"));
    Run(&TFormMain::MenuSaveClick);

    QCOMPARE(f->messages, QStringList());
    QCOMPARE(dialogsShown, QStringList{"save"});
    QCOMPARE(ReadRaw(Path("record.gmr")), EncodeSavedGame(test::SampleGame(QStringLiteral("Иван"), QStringLiteral("Secret"))));
    QCOMPARE(St().GameStatus, Status::Playing);
    QVERIFY(St().Selected);
    QVERIFY(Ui().GameTimer->isActive());

    // The game was paused while the prompt stood open.
    QVERIFY(duringPrompt);
    QCOMPARE(duringPrompt->GameStatus, Status::Paused);
    QVERIFY(!duringPrompt->TimerActive);
    QCOMPARE(duringPrompt->Title, QStringLiteral("Gemrow - Пауза"));
    QCOMPARE(FormMain->windowIconText(), QStringLiteral("Gemrow"));
}

void TestSaveLoad::saveThenLoad_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("letters and digits") << QStringLiteral("Secret1");
    QTest::newRow("empty") << QString();
    QTest::newRow("twelve characters") << QStringLiteral("абвгдеёжзийк");
    // 'Z' is the mask: stored as byte 0.
    QTest::newRow("a character equal to the mask") << QStringLiteral("aZb");
    // Stored as three zero bytes, so the length has to come from the record; text read up to the
    // first zero would be empty.
    QTest::newRow("only the mask") << QStringLiteral("ZZZ");
}

void TestSaveLoad::saveThenLoad()
{
    QFETCH(QString, password);
    static_assert(PasswordMask == 'Z');

    const TSavedGame saved = test::SampleGame(QStringLiteral("Пётр"), password);
    UseGame(saved);
    const Snapshot atSave = Take();
    const QString path = Path("roundtrip.gmr");
    f->ExpectDialogs({QStringLiteral("TFormPass"), QStringLiteral("TFormPass")});
    chosen = {path};
    AnswerPrompt(password);
    Run(&TFormMain::MenuSaveClick);
    QCOMPARE(f->messages, QStringList());
    QCOMPARE(ReadRaw(path), EncodeSavedGame(saved));

    // Another game, a ball selected and a move to undo; then the load replaces all of it.
    St().PlayerName = test::Name(QStringLiteral("Другой"));
    FormMain->NewGame();
    St().Selected = true;
    St().UndoAvailable = true;
    FormMain->SetMenuEnabled(MenuItem::MenuBack, true);
    // Half a day later, so the load has to work out a new start from the stored time; keeping the
    // old start would show up in PlayTime.
    f->now += 0.5;
    chosen = {path};
    AnswerPrompt(password);
    Run(&TFormMain::MenuLoadClick);

    QCOMPARE(f->messages, QStringList());
    QCOMPARE(prompts.last(), QStringLiteral("Пётр, введите пароль:"));
    QCOMPARE(duringPrompt->GameStatus, Status::Paused);
    // Everything equals the game at the save but the things a load does not bring back: no ball is
    // selected, and undo is off in both the flag and the menu.
    Snapshot expected = atSave;
    expected.Selected = false;
    expected.UndoAvailable = false;
    expected.Menus = {false, true, true, true};
    QCOMPARE(test::FormatBoard(St().Field), test::FormatBoard(saved.Field));
    QCOMPARE(Take(), expected);
}

// "й" typed as one letter or as "и" and a combining breve, at the save and at the load.
void TestSaveLoad::passwordTypedEitherWay_data()
{
    QTest::addColumn<QString>("atSave");
    QTest::addColumn<QString>("atLoad");
    // Both show the same word; the first has three characters, the second four, because U+0306
    // stands on its own.
    const QString letter = QStringLiteral("Мой");
    const QString baseAndAccent = QStringLiteral("Мои\u0306");
    QTest::newRow("one letter, then one letter") << letter << letter;
    QTest::newRow("one letter, then base and accent") << letter << baseAndAccent;
    QTest::newRow("base and accent, then one letter") << baseAndAccent << letter;
    QTest::newRow("base and accent, then base and accent") << baseAndAccent << baseAndAccent;
}

void TestSaveLoad::passwordTypedEitherWay()
{
    QFETCH(QString, atSave);
    QFETCH(QString, atLoad);

    UseGame(test::SampleGame(QStringLiteral("Пётр"), QString()));
    const QString path = Path("either.gmr");
    f->ExpectDialogs({QStringLiteral("TFormPass"), QStringLiteral("TFormPass")});
    chosen = {path};
    AnswerPrompt(atSave);
    Run(&TFormMain::MenuSaveClick);
    QCOMPARE(f->messages, QStringList());
    // Stored as the one letter, whichever way it was typed.
    TSavedGame stored = test::SampleGame(QStringLiteral("Пётр"), QString());
    // CC EE E9 are "Мой" in code page 1251. ScramblePassword is applied here since the record
    // holds the scrambled bytes.
    stored.Password = PasswordText::FromBytes(ScramblePassword("\xCC\xEE\xE9"));
    QCOMPARE(ReadRaw(path), EncodeSavedGame(stored));

    St().PlayerName = test::Name(QStringLiteral("Другой"));
    chosen = {path};
    AnswerPrompt(atLoad);
    Run(&TFormMain::MenuLoadClick);
    QCOMPARE(f->messages, QStringList());
    QCOMPARE(St().PlayerName, test::Name(QStringLiteral("Пётр")));
}

// A save made before passwords were composed kept "й" typed as base and accent as "и?"; it still opens.
void TestSaveLoad::saveFromBeforePasswordsWereComposed_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("opens");
    QTest::newRow("one letter") << QStringLiteral("Мой") << true;
    QTest::newRow("base and accent") << QStringLiteral("Мои\u0306") << true;
    // Three letters against a stored four, "Мои?": accepting an old record must not mean ignoring
    // its last character.
    QTest::newRow("the base letter alone") << QStringLiteral("Мои") << false;
}

void TestSaveLoad::saveFromBeforePasswordsWereComposed()
{
    QFETCH(QString, entry);
    QFETCH(bool, opens);

    TSavedGame old = test::SampleGame(QStringLiteral("Старый"), QString());
    // Code page 1251 has no combining breve, so the conversion leaves "?" in its place; the four
    // bytes are then scrambled as an old save held them.
    old.Password = PasswordText::FromBytes(ScramblePassword(ToCp1251(QStringLiteral("Мои\u0306")).toStdString()));
    // Scrambling twice gives the text back, so this checks the premise of the test: the record
    // really holds "и?" and not "й".
    QCOMPARE(ScramblePassword(old.Password.View()), std::string("\xCC\xEE\xE8?"));
    const QString path = Path("before.gmr");
    WriteRaw(path, EncodeSavedGame(old));
    const Snapshot before = Take();

    chosen = {path};
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    if (!opens)
        f->ExpectMessages({test::ErrorBox(kWrongPassword)});
    AnswerPrompt(entry);
    Run(&TFormMain::MenuLoadClick);

    if (opens) {
        QCOMPARE(f->messages, QStringList());
        QCOMPARE(St().PlayerName, test::Name(QStringLiteral("Старый")));
    } else {
        QCOMPARE(f->messages, QStringList{kWrongPassword});
        QCOMPARE(Take(), before);
    }
}

void TestSaveLoad::promptNamesThePlayer_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("default") << QStringLiteral("Инкогнито");
    QTest::newRow("empty") << QString();
    QTest::newRow("twenty characters") << QStringLiteral("Жжжжжжжжжжжжжжжжжжжж");
}

void TestSaveLoad::promptNamesThePlayer()
{
    QFETCH(QString, name);
    const QString prompt = name + QStringLiteral(", введите пароль:");

    St().PlayerName = test::Name(name);
    f->ExpectDialogs({QStringLiteral("TFormPass"), QStringLiteral("TFormPass")});
    chosen = {Path("named.gmr")};
    AnswerPrompt(QStringLiteral("pw"));
    Run(&TFormMain::MenuSaveClick);

    // The load asks with the stored name, not the current one, and makes it the current one.
    St().PlayerName = test::Name(QStringLiteral("Сейчас"));
    chosen = {Path("named.gmr")};
    AnswerPrompt(QStringLiteral("pw"));
    Run(&TFormMain::MenuLoadClick);

    QCOMPARE(f->messages, QStringList());
    // Two equal prompts: had the load used the current name, the second would begin with "Сейчас".
    QCOMPARE(prompts, (QStringList{prompt, prompt}));
    QCOMPARE(St().PlayerName, test::Name(name));
}

// Of a clock that moves three minutes, the saved time takes one: 1:30 played and one minute at the
// prompt give 1:31 in the file. The two minutes in the file dialog are left out, and the running
// game goes on from 1:30.
void TestSaveLoad::promptTimeCountsInTheSavedTimeOnly()
{
    constexpr double kMinute = 1.0 / 1440;
    const double playTime = f->now - St().StartTime;
    chosen = {Path("slow.gmr")};
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    AnswerPrompt(QStringLiteral("pw"), kMinute);
    f->host.files.choose = [this](SavedGameDialog) {
        f->now += 2 * kMinute; // the file dialog does not count
        return Path("slow.gmr");
    };
    Run(&TFormMain::MenuSaveClick);
    InstallChooser();

    QCOMPARE(f->messages, QStringList());
    const SavedGameRead read = ReadSavedGameFile(Path("slow.gmr"));
    QCOMPARE(read.fault, SavedGameFault::None);
    // 1/1440 has no exact binary form, so the sums are compared within 1e-9 of a day, less than a
    // tenth of a millisecond.
    QVERIFY(std::abs(read.game.ElapsedTime - (playTime + kMinute)) < 1e-9);
    // The game that plays on counts neither the prompt nor the file dialog.
    QVERIFY(std::abs((f->now - St().StartTime) - playTime) < 1e-9);
}

void TestSaveLoad::cancelLeavesTheGameAsItWas_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("atPrompt");
    QTest::addColumn<QStringList>("dialogs");
    // The dialogs column lists the file dialogs expected: none here, as a save cancelled at the
    // password never gets to the file.
    QTest::newRow("save: password prompt") << true << true << QStringList();
    QTest::newRow("save: file dialog") << true << false << QStringList{"save"};
    QTest::newRow("load: file dialog") << false << false << QStringList{"open"};
    QTest::newRow("load: password prompt") << false << true << QStringList{"open"};
}

void TestSaveLoad::cancelLeavesTheGameAsItWas()
{
    QFETCH(bool, save);
    QFETCH(bool, atPrompt);
    QFETCH(QStringList, dialogs);

    const QString path = Path(save ? "cancelled.gmr" : "other.gmr");
    QFile::remove(Path("cancelled.gmr"));
    WriteRaw(Path("other.gmr"), EncodeSavedGame(test::SampleGame(QStringLiteral("Other"), QString())));
    St().Selected = true;
    const Snapshot before = Take();

    // Only this case needs a path: the other three are cancelled at or before the file dialog,
    // which an empty queue does.
    if (!save && atPrompt)
        chosen = {path};
    // The save asks for the password before the file; the load after it.
    if (save || atPrompt)
        f->ExpectDialogs({QStringLiteral("TFormPass")});
    // The load's cancelled file dialog still refreshes the score labels.
    Ui().LabelGameScore->setText(QStringLiteral("stale"));
    // nullopt presses Esc. The other cases press Return on an empty entry, which lets the save go
    // on to its file dialog and stays unused in the load.
    AnswerPrompt(atPrompt ? std::nullopt : std::optional<QString>(QString()));
    Run(save ? &TFormMain::MenuSaveClick : &TFormMain::MenuLoadClick);

    QCOMPARE(dialogsShown, dialogs);
    QCOMPARE(f->messages, QStringList());
    QVERIFY(!QFile::exists(Path("cancelled.gmr")));
    QCOMPARE(Take(), before);
    if (!save && !atPrompt)
        QCOMPARE(Ui().LabelGameScore->text(), QString::number(St().Score));
}

void TestSaveLoad::loadFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("asked");

    const QByteArray record = EncodeSavedGame(test::SampleGame(QStringLiteral("Anna"), QStringLiteral("Secret")));
    // Each damaged copy has one byte of the good record overwritten, so the failure can come only
    // from that field.
    QByteArray version11 = record;
    version11[1] = 1;
    QByteArray miscounted = record;
    miscounted[364] = 6;
    QByteArray overlong = record;
    overlong[23] = 13;
    QByteArray random(394, '\0');
    // A fixed formula, giving 11, 208, 149 and so on, so each run tests the same bytes. The length
    // is that of a whole record, which is why the version is the fault found, not the length.
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 197 + 11) % 256);

    QTest::newRow("393 bytes") << "short.gmr" << record.first(393) << "Secret" << kReadFailed << false;
    QTest::newRow("empty file") << "empty.gmr" << QByteArray() << "Secret" << kReadFailed << false;
    QTest::newRow("version 1.1") << "v11.gmr" << version11 << "Secret" << kWrongVersion << false;
    QTest::newRow("random bytes") << "random.gmr" << random << "Secret" << kWrongVersion << false;
    QTest::newRow("ball count off") << "count.gmr" << miscounted << "Secret" << kReadFailed << false;
    QTest::newRow("no such file") << "missing.gmr" << QByteArray() << "Secret" << kOpenFailed << false;
    QTest::newRow("a directory") << "folder.gmr" << QByteArray() << "Secret" << kOpenFailed << false;
    QTest::newRow("wrong password") << "ok.gmr" << record << "Secrets" << kWrongPassword << true;
    QTest::newRow("other letter case") << "ok.gmr" << record << "secret" << kWrongPassword << true;
    QTest::newRow("empty entry") << "ok.gmr" << record << "" << kWrongPassword << true;
    // Reading succeeds and the prompt opens, but even the password the record was made with is
    // refused.
    QTest::newRow("stored length 13") << "overlong.gmr" << overlong << "Secret" << kWrongPassword << true;
}

void TestSaveLoad::loadFailures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(bool, asked);

    const QString path = Path(file);
    if (file == "folder.gmr")
        QVERIFY(QDir(dir->path()).mkpath(file));
    else if (file != "missing.gmr")
        WriteRaw(path, bytes);
    St().Selected = true;
    const Snapshot before = Take();

    chosen = {path};
    f->ExpectMessages({test::ErrorBox(message)});
    if (asked)
        f->ExpectDialogs({QStringLiteral("TFormPass")});
    // Queued in each row. Where no prompt is expected it would still answer one that opened by
    // mistake, so the test fails on the count instead of hanging.
    AnswerPrompt(entry);
    Run(&TFormMain::MenuLoadClick);

    QCOMPARE(f->messages, QStringList{message});
    QCOMPARE(prompts.size(), asked ? 1 : 0);
    QCOMPARE(Take(), before);
}

void TestSaveLoad::loadsLongAndReadOnlyFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("six bytes after the record") << "long.gmr";
    QTest::newRow("read-only") << "locked.gmr";
}

void TestSaveLoad::loadsLongAndReadOnlyFiles()
{
    QFETCH(QString, file);
    // Run again without root's capabilities, where the file's mode binds as it binds a player.
    if (file == "locked.gmr" && test::RerunFunctionWherePermissionsBind())
        return;
    const QByteArray record = EncodeSavedGame(test::SampleGame(QStringLiteral("Anna"), QStringLiteral("pw")));
    if (file == "long.gmr") {
        // Bytes past the record are ignored: the file is longer by six and loads as if it ended
        // after the record.
        WriteRaw(Path(file), record + QByteArray(6, '\x55'));
    } else {
        WriteRaw(Path(file), record);
        // Mode 0444 takes writing away from everyone, so a load that opened the file for writing
        // as well would fail.
        QCOMPARE(::chmod(QFile::encodeName(Path(file)).constData(), 0444), 0);
    }

    chosen = {Path(file)};
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    AnswerPrompt(QStringLiteral("pw"));
    Run(&TFormMain::MenuLoadClick);
    QCOMPARE(f->messages, QStringList());
    QCOMPARE(St().PlayerName.View(), "Anna");
    QCOMPARE(St().Score, test::SampleGame().Score);
}

// The record is read once, before the prompt; what happens to the file afterwards does not matter.
void TestSaveLoad::fileChangedBehindThePrompt()
{
    const QString path = Path("changing.gmr");
    WriteRaw(path, EncodeSavedGame(test::SampleGame(QStringLiteral("Before"), QStringLiteral("pw"))));
    chosen = {path};
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    // Queued before the answer, so the file is cut to 10 bytes while the prompt is open. A second
    // read at that point would end in the read error.
    QTimer::singleShot(0, FormPass, [path] { QFile::resize(path, 10); });
    AnswerPrompt(QStringLiteral("pw"));
    Run(&TFormMain::MenuLoadClick);
    QCOMPARE(f->messages, QStringList());
    QCOMPARE(St().PlayerName.View(), "Before");
}

void TestSaveLoad::loadStartsAGame_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("before any game") << int(Status::Idle);
    QTest::newRow("after a finished game") << int(Status::Over);
    QTest::newRow("during a game") << int(Status::Playing);
}

void TestSaveLoad::loadStartsAGame()
{
    QFETCH(int, status);
    WriteRaw(Path("start.gmr"), EncodeSavedGame(test::SampleGame(QStringLiteral("Anna"), QString())));
    // init() leaves a game running. For the other two rows it is stopped by hand: status, timer,
    // menus and undo flag have to change together to look like a real idle or finished game.
    if (Status(status) != Status::Playing) {
        St().GameStatus = Status(status);
        FormMain->StopGameTimer();
        for (MenuItem item : {MenuItem::MenuBack, MenuItem::MenuPause, MenuItem::MenuSave, MenuItem::MenuEnd})
            FormMain->SetMenuEnabled(item, false);
        St().UndoAvailable = false;
    }

    // A cancelled load leaves a game that is not running alone.
    const Snapshot before = Take();
    Run(&TFormMain::MenuLoadClick);
    QCOMPARE(Take(), before);

    chosen = {Path("start.gmr")};
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    AnswerPrompt(QString());
    Run(&TFormMain::MenuLoadClick);
    QCOMPARE(f->messages, QStringList());
    QCOMPARE(St().GameStatus, Status::Playing);
    QVERIFY(Ui().GameTimer->isActive());
    QCOMPARE(f->now - St().StartTime, test::SampleGame().ElapsedTime);
    QVERIFY(!Ui().MenuBack->isEnabled());
    QVERIFY(Ui().MenuPause->isEnabled());
    QVERIFY(Ui().MenuSave->isEnabled());
    QVERIFY(Ui().MenuEnd->isEnabled());
    QCOMPARE(Ui().LabelGameScore->text(), QString::number(test::SampleGame().Score));
    QCOMPARE(FormMain->windowIconText(), QStringLiteral("Gemrow"));

    // The f->now goes on from the stored time.
    f->now += 0.25;
    QCOMPARE(f->now - St().StartTime, test::SampleGame().ElapsedTime + 0.25);
}

// The message shows, whatever stood at the chosen name stays as it was, nothing is left behind, and the
// game plays on as before.
void TestSaveLoad::saveFailures_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no such folder") << "folder";
    QTest::newRow("no room for the temporary beside the old file") << "long name";
    QTest::newRow("disk full part-way") << "full";
    QTest::newRow("a directory in the file's place") << "directory";
    QTest::newRow("a pipe in the file's place") << "pipe";
}

void TestSaveLoad::saveFailures()
{
    QFETCH(QString, how);
    QString path = Path(how + ".gmr");
    if (how == "folder")
        path = Path("no/such/folder/game.gmr");
    else if (how == "long name")
        path = Path(QString(250, QLatin1Char('s'))); // its temporary's longer name cannot be made
    const QByteArray node = QFile::encodeName(path);
    if (how == "long name" || how == "full")
        WriteRaw(path, EncodeSavedGame(test::SampleGame(QStringLiteral("Старый"), QStringLiteral("pw"))));
    else if (how == "directory")
        QVERIFY(QDir(dir->path()).mkdir(how + ".gmr"));
    else if (how == "pipe")
        QCOMPARE(::mkfifo(node.constData(), 0600), 0);
    const QByteArray old = QFileInfo(path).isFile() ? ReadRaw(path) : QByteArray(); // a pipe would block
    // Listed before the save and again after it, so a temporary file left behind shows as an extra
    // name.
    const QStringList entries = test::Entries(dir->path());
    const Snapshot before = Take();

    chosen = {path};
    f->ExpectMessages({test::ErrorBox(kSaveFailed)});
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    AnswerPrompt(QStringLiteral("pw"));
    {
        // The limit has to end with this block, before the checks. With 100 in force the 394-byte
        // record breaks off part-way, as on a full disk.
        std::optional<test::FileSizeLimit> full;
        if (how == "full")
            full.emplace(100);
        Run(&TFormMain::MenuSaveClick);
    }

    QCOMPARE(f->messages, QStringList{kSaveFailed});
    QCOMPARE(Take(), before);
    QCOMPARE(test::Entries(dir->path()), entries);
    struct stat info {};
    if (how == "folder") {
        QVERIFY(!QFileInfo::exists(Path("no")));
    } else {
        // The directory and the pipe must still be what they were; a save that renamed its
        // temporary over the pipe would leave a plain file there.
        QCOMPARE(::stat(node.constData(), &info), 0);
        if (how == "directory")
            QVERIFY(S_ISDIR(info.st_mode));
        else if (how == "pipe")
            QVERIFY(S_ISFIFO(info.st_mode));
        else
            QCOMPARE(ReadRaw(path), old);
    }
}

// Q_OBJECT in a .cpp needs its .moc included after the class, or the slots would have no
// meta-object to be run through.
QTEST_MAIN(TestSaveLoad)
#include "tst_SaveLoad.moc"
