// The installed game end to end. staged-install.sh puts this program into a staged installation's games folder,
// so it finds itself installed as the game does, and runs it twice with a fresh HOME: the first start applies the
// Setup dialog's OK and finishes a game into the hall of fame; the second start reads both back, shows the
// installed help, finds the installed sounds' module, and starts the file dialogs in the documents folder once
// there is one.
#include "BoardText.h"
#include "Cp1251.h"
#include "DesktopFileChooser.h"
#include "DesktopLinkOpener.h"
#include "DesktopSoundCuePlayer.h"
#include "DesktopSystemServices.h"
#include "DrawGrid.h"
#include "FakeServices.h"
#include "Forms.h"
#include "GamePaths.h"
#include "HelpWindow.h"
#include "MainWindowParts.h"
#include "ShownFileDialog.h"
#include "SoundModuleOutput.h"
#include "TFormMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <map>

using gemrow::test::ParseBoard;

namespace {

const QString kPlayer = QStringLiteral("Установщик");

// Answers each modal dialog as it opens, as a player would: by its object name, once per opening. A dialog
// that opens another as it closes is still on screen below it, and is not answered twice.
class ModalPlayer {
public:
    explicit ModalPlayer(std::map<QString, std::function<void(QWidget&)>> answers) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_answered.removeIf([](const QPointer<QWidget>& dialog) { return !dialog || !dialog->isVisible(); });
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || m_answered.contains(modal))
                return;
            m_answered << modal;
            seen << modal->objectName();
            // Queued: a dialog that opens another as it closes would otherwise hold up this timer, which Qt
            // does not fire again while its slot runs.
            const auto answer = m_answers.find(modal->objectName());
            if (answer != m_answers.end())
                QMetaObject::invokeMethod(modal, [modal, act = answer->second] { act(*modal); }, Qt::QueuedConnection);
        });
        m_timer.start(5);
    }

    QStringList seen;

private:
    std::map<QString, std::function<void(QWidget&)>> m_answers;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered; // answered and still open
};

void ClickOk(QWidget& dialog)
{
    dialog.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
}

// Where the save dialog of a game started now begins: the paths are worked out once, as the game starts.
QString DialogStart()
{
    QWidget owner;
    const QString start = gemrow::ThisProgramPaths().dialogFolder;
    const QFileDialog* dialog = gemrow::test::ShowAndCancel(owner, gemrow::SavedGameDialog::Save, start);
    return dialog ? dialog->directory().absolutePath() : QString();
}

// The desktop's own clock and chance, without the waits of the animations.
class NoWaits final : public gemrow::SystemServices {
public:
    void Sleep(int) override {}
    double CurrentTime() override { return m_host.CurrentTime(); }
    int RandomBelow(int bound) override { return m_host.RandomBelow(bound); }
    void Randomize() override { m_host.Randomize(); }

private:
    gemrow::DesktopSystemServices m_host;
};

} // namespace

class TestInstalledCopy : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_paths = gemrow::ThisProgramPaths();
        QVERIFY2(m_paths.installed, "not run from an installation's games folder");
        // As the game's main() does, with the real file dialogs, links, help and sound.
        gemrow::CreateForms(m_paths.settings, m_paths.hallOfFame,
                            {m_system, m_messages, m_files, m_links, m_help, m_sounds, m_paths});
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
    }
    void cleanup()
    {
        gemrow::DestroyForms();
        QCOMPARE(m_messages.texts, QStringList());
    }

    void firstStart();
    void secondStart();

private:
    gemrow::GamePaths m_paths;
    gemrow::test::RecordedMessages m_messages;
    NoWaits m_system;
    gemrow::DesktopFileChooser m_files;
    gemrow::DesktopLinkOpener m_links;
    gemrow::DesktopHelpViewer m_help;
    gemrow::DesktopSoundCuePlayer m_sounds;
};

void TestInstalledCopy::firstStart()
{
    QVERIFY2(!QFileInfo::exists(m_paths.settings.path), "not a fresh home");
    QVERIFY(!QFileInfo::exists(m_paths.hallOfFame.path));
    // No documents folder yet, and none is made for the dialogs.
    const QString home = QDir::homePath();
    QCOMPARE(DialogStart(), home);
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/Documents")));
    const gemrow::test::MainWindowParts ui = gemrow::test::FindMainWindowParts(*FormMain);
    QVERIFY2(ui.missing.isEmpty(), qPrintable("the main window has no " + ui.missing.join(", ")));
    gemrow::GameState& state = FormMain->state();

    // The first new game asks for the settings first.
    ModalPlayer player({
        {QStringLiteral("FormSetup"),
         [](QWidget& setup) {
             setup.findChild<QLineEdit*>(QStringLiteral("EditPlayerName"))->setText(kPlayer);
             setup.findChild<QRadioButton*>(QStringLiteral("RadioButtonNextColors"))->click();
             setup.findChild<QCheckBox*>(QStringLiteral("CheckBoxSoundSelect"))->setChecked(false);
             ClickOk(setup);
         }},
        {QStringLiteral("FormResult"), ClickOk},
        {QStringLiteral("FormTop10"), ClickOk},
    });
    ui.MenuNew->trigger();
    QVERIFY(QFileInfo(m_paths.settings.path).isFile());

    // Four reds wait for a fifth; it walks in and the row scores.
    state.Field = ParseBoard(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . 3 . . .
        . . . . . . . . .
        . . . . . . . . .
        3 3 3 3 . . . . .
    )");
    state.BallCount = 5;
    for (const QPoint cell : {QPoint(5, 5), QPoint(4, 8)}) {
        const QPoint centre = ui.DrawGridGameField->cellRect(cell.x(), cell.y()).center();
        QTest::mousePress(ui.DrawGridGameField, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(ui.DrawGridGameField, Qt::LeftButton, Qt::NoModifier, centre);
    }
    QCOMPARE(state.Score, 5);

    ui.MenuEnd->trigger();
    QCOMPARE(player.seen, QStringList({"FormSetup", "FormResult", "FormTop10"}));
    QVERIFY(QFileInfo(m_paths.hallOfFame.path).isFile());
}

void TestInstalledCopy::secondStart()
{
    const gemrow::GameState& state = FormMain->state();
    QCOMPARE(gemrow::FromShortString(state.PlayerName), kPlayer);
    QVERIFY(state.ShowNextColors);
    QVERIFY(!state.ShowNextOnField);
    QVERIFY(!state.SoundSelect);
    QVERIFY(state.SoundMove);
    QCOMPARE(gemrow::FromShortString(state.HallOfFame[0].Name), kPlayer);
    QCOMPARE(state.HallOfFame[0].Points, 5);

    const gemrow::test::MainWindowParts ui = gemrow::test::FindMainWindowParts(*FormMain);
    QVERIFY2(ui.missing.isEmpty(), qPrintable("the main window has no " + ui.missing.join(", ")));
    ui.MenuViewHelp->trigger();
    const auto* help = FormMain->findChild<gemrow::HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->findChild<QTextBrowser*>()->toPlainText().startsWith(QStringLiteral("Игра Gemrow")));

    // The sounds' module, where the installed game looks for it, loads from there; without it the game would
    // only be silent.
    QLibrary sounds(m_paths.soundPlugin);
    QVERIFY2(sounds.resolve(gemrow::kMakeSoundModuleOutputName), qPrintable(sounds.errorString()));

    const QString documents = QDir::homePath() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkdir(documents));
    QCOMPARE(DialogStart(), documents);
}

QTEST_MAIN(TestInstalledCopy)
#include "tst_InstalledCopy.moc"
