// What the main window asks of its sound cues: the module loaded only once a game starts, from the path the
// window was given, and the cue of each kind of turn, each wanted by its own setting.
#include "MainWindowFixture.h"

#include <QAction>

#include <map>
#include <optional>

using gemrow::CellPos;
using gemrow::PlayerSettings;
using gemrow::test::MainWindowFixture;
using gemrow::test::ModalCloser;

namespace {

// The board the turns are played on: four reds wait in the bottom row for the one at F6; the corner cell is
// walled in.
constexpr std::string_view kBoard = R"(
    . 4 . . . . . . .
    4 . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . 3 . . .
    . . . . . . . . .
    . . . . . . . . .
    3 3 3 3 . . . . .
)";

// The player's sound settings by the Setup dialog's names for them.
const std::map<QString, bool PlayerSettings::*> kSoundSettings = {
    {QStringLiteral("SoundSelect"), &PlayerSettings::SoundSelect},
    {QStringLiteral("SoundStop"), &PlayerSettings::SoundStop},
    {QStringLiteral("SoundMove"), &PlayerSettings::SoundMove},
    {QStringLiteral("SoundDelete"), &PlayerSettings::SoundDelete},
    {QStringLiteral("SoundResult"), &PlayerSettings::SoundResult},
};

} // namespace

class TestSoundCues : public gemrow::test::MainWindowTestCase {
    Q_OBJECT
private slots:
    void moduleLoadsOnceAGameStarts_data();
    void moduleLoadsOnceAGameStarts();
    void eachTurnPlaysItsCue_data();
    void eachTurnPlaysItsCue();
};

void TestSoundCues::moduleLoadsOnceAGameStarts_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("new game") << QStringLiteral("MenuNew");
    // A loaded game plays on at once: the module is asked for before the file is chosen, here cancelled.
    QTest::newRow("load") << QStringLiteral("MenuLoad");
}

void TestSoundCues::moduleLoadsOnceAGameStarts()
{
    QFETCH(QString, command);
    // Nothing of the sounds while no game has started, whatever else the player does.
    f->window->repaint();
    f->ui().MenuViewHelp->trigger();
    f->Click(4, 4);
    QCOMPARE(f->host.sounds.modules, QStringList());

    f->state().FirstNewGame = false;
    f->window->findChild<QAction*>(command)->trigger();
    QCOMPARE(f->host.sounds.modules, QStringList{f->host.paths.soundPlugin});
}

void TestSoundCues::eachTurnPlaysItsCue_data()
{
    QTest::addColumn<QString>("turn");
    QTest::addColumn<QString>("silenced"); // the one sound setting turned off; every other one is on
    QTest::addColumn<QStringList>("cues");
    const QStringList walk(4, QStringLiteral("Move")); // F6 to E9 is four steps
    QTest::newRow("select") << "select" << QString() << QStringList{"Select"};
    QTest::newRow("stop") << "stop" << QString() << QStringList{"Select", "Stop"};
    QTest::newRow("move") << "move" << QString() << QStringList{"Select", "Move"};
    QTest::newRow("delete") << "delete" << QString() << QStringList{"Select"} + walk + QStringList{"Delete"};
    QTest::newRow("victory") << "end with points" << QString() << QStringList{"Victory"};
    QTest::newRow("fail") << "end without points" << QString() << QStringList{"Fail"};

    // Each setting silences its own cues and nothing else.
    QTest::newRow("select silenced") << "stop" << "SoundSelect" << QStringList{"Stop"};
    QTest::newRow("stop silenced") << "stop" << "SoundStop" << QStringList{"Select"};
    QTest::newRow("move silenced") << "delete" << "SoundMove" << QStringList{"Select", "Delete"};
    QTest::newRow("delete silenced") << "delete" << "SoundDelete" << QStringList{"Select"} + walk;
    QTest::newRow("victory silenced") << "end with points" << "SoundResult" << QStringList();
    QTest::newRow("fail silenced") << "end without points" << "SoundResult" << QStringList();
}

void TestSoundCues::eachTurnPlaysItsCue()
{
    QFETCH(QString, turn);
    QFETCH(QString, silenced);
    QFETCH(QStringList, cues);
    QVERIFY(silenced.isEmpty() || kSoundSettings.count(silenced));
    f->StartGame(kBoard, {1, 2, 3}, {CellPos{7, 7}, CellPos{6, 8}, CellPos{8, 8}});
    for (const auto& [name, setting] : kSoundSettings)
        f->state().*setting = name != silenced;
    // Only an animated move sounds its steps.
    f->state().AnimateMove = true;
    f->state().AnimateDelete = true;

    if (turn == "select") {
        f->Click(5, 5);
    } else if (turn == "stop") {
        f->Click(5, 5);
        f->Click(0, 0);
    } else if (turn == "move") {
        f->Click(5, 5);
        f->Click(5, 4);
    } else if (turn == "delete") {
        f->Click(5, 5);
        f->Click(4, 8);
        QCOMPARE(f->state().Score, 5);
    } else {
        f->state().Score = turn == "end with points" ? 5 : 0;
        const QStringList resultThenHall = {QStringLiteral("TFormResult"), QStringLiteral("TFormTop10")};
        f->ExpectDialogs(resultThenHall);
        ModalCloser closer;
        f->ui().MenuEnd->trigger();
        QCOMPARE(f->dialogs, resultThenHall);
    }
    QCOMPARE(f->host.sounds.played.join(QStringLiteral(", ")), cues.join(QStringLiteral(", ")));
}

QTEST_MAIN(TestSoundCues)
#include "tst_SoundCues.moc"
