// The result dialog: the newcomer's place, HallDirty, the sound, and the hand-over to the hall of fame.
#include "TFormResult.h"

#include "Cp1251.h"
#include "DialogTestSupport.h"
#include "FileFaults.h"
#include "HallFile.h"
#include "HallTable.h"
#include "RecordingServices.h"
#include "TFormTop10.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <optional>

using namespace gemrow;

namespace {

// Times here are fractions of a day, and a day has 86400 seconds: 62 seconds are 62 / 86400, about
// 0.00072.
constexpr double kSecond = 1.0 / 86400.0;

THallEntry Entry(const QString& name, std::int32_t points, double seconds)
{
    return {ToPlayerName(name), points, seconds * kSecond};
}

// Place i (1-based) holds 101 - i points and 59 + i seconds.
QByteArray RankedFile()
{
    QByteArray bytes;
    // Points fall and times rise with the place, so the file is already in rank order: place 1 has
    // 100 points and 60 seconds, place 4 has 97 and 63, place 10 has 91 and 69. The rows of
    // resultTakesItsPlace are chosen around these numbers.
    for (int i = 1; i <= kHallRankedPlaces; ++i)
        bytes += EncodeHallRecord(Entry(QStringLiteral("Игрок %1").arg(i), 101 - i, 59 + i));
    return bytes;
}

} // namespace

// Each test makes a Fixture, sets how the game ended, and shows the result dialog, which then
// works out the place and fills its labels. Closing it opens the hall of fame and waits for that
// to close. CloseWhenShown therefore has to be set up before the result is closed, or the test
// would hang there.
class TestFormResult : public test::DialogFileTest {
    Q_OBJECT

private:
    struct Fixture {
        // The history lies beside the hall of fame file, unless the test puts it elsewhere.
        Fixture(MessageBoxes& messages, const QString& path, const QByteArray& file, QString history = {})
            : services(state), clock(state, services)
        {
            // An empty argument means the default place, so a test that wants another one passes a
            // full path.
            if (history.isEmpty())
                history = QFileInfo(path).dir().filePath(QStringLiteral("gemrow.history"));
            // Empty content writes nothing at all: the hall of fame then starts without a file,
            // which the rows call a fresh table.
            if (!file.isEmpty())
                test::WriteAll(path, file);
            // A caption with a running time in it, so that everyCloseHandsOverToTheHallOfFame can
            // see the time taken out.
            mainWindow.setWindowTitle(QStringLiteral("Gemrow - 0:05:00"));
            state.PlayerName = PlayerNameText::FromBytes("Newcomer");
            state.GameStatus = Status::Over;
            state.SoundResult = true;
            top10 = std::make_unique<TFormTop10>(state, services, path, messages, &mainWindow);
            // The result dialog is given the hall of fame by reference, so top10 has to be made
            // first.
            result = std::make_unique<TFormResult>(
                state, services, clock, *top10, TFormResult::ResultHistory{PlayerFile(history), services, messages},
                &mainWindow);
            top10->EnsureControls();
            result->EnsureControls();
            // Leaves the log empty at the end of the set-up, so the tests can compare it as a
            // whole with what the game's end caused.
            services.ClearLog();
        }
        // The game ends `seconds` after its start; StartTime 0 keeps the play time exact.
        void EndAfter(std::int32_t score, double seconds)
        {
            state.Score = score;
            state.StartTime = 0.0;
            // With a start of 0 there is no subtraction to round: the play time is this very
            // number, and the tests can compare it with == semantics.
            services.now = seconds * kSecond;
        }
        // The name must belong to a label of the dialog, since the result of findChild is used as
        // it is.
        QString Label(const char* name) const { return result->findChild<QLabel*>(name)->text(); }

        // Members are destroyed from the last to the first, so both dialogs go while the clock,
        // the services, the state and the window they were given still exist.
        QWidget mainWindow;
        GameState state;
        test::RecordingServices services;
        PlayClock clock;
        std::unique_ptr<TFormTop10> top10;
        std::unique_ptr<TFormResult> result;
    };

    QString Path() const { return m_dir->filePath("gemrow.hof"); }

private slots:
    void init() { StartTest(); }
    void cleanup() { EndTest(); }

    void resultTakesItsPlace_data()
    {
        QTest::addColumn<bool>("ranked");
        QTest::addColumn<int>("score");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("cue");

        // No points give no place, even in no time at all, while a single point takes the first
        // place of a fresh table.
        QTest::newRow("0 points on a fresh table") << false << 0 << 65.0 << true << "?" << "Sound Fail";
        QTest::newRow("1 point on a fresh table") << false << 1 << 65.0 << true << "1" << "Sound Victory";
        QTest::newRow("0 points in no time on a fresh table") << false << 0 << 0.0 << true << "?" << "Sound Fail";
        // Place 4 of the ranked file has 97 points and 63 seconds. With equal points the shorter
        // time goes ahead, so 62 seconds take place 4. So do 62.6, although they would round to
        // 63: the times are compared with their fractions. Exactly 63 seconds go behind, to place
        // 5.
        QTest::newRow("equal points, shorter time") << true << 97 << 62.0 << true << "4" << "Sound Victory";
        QTest::newRow("equal points, shorter by less than a second")
            << true << 97 << 62.6 << true << "4" << "Sound Victory";
        QTest::newRow("equal points and time: the older stays above")
            << true << 97 << 63.0 << true << "5" << "Sound Victory";
        // Place 10 has 91 points and 69 seconds, and place 9 has 92 points. With 91 points, 10
        // seconds therefore reach place 10 and no higher, while 69 seconds only equal the older
        // entry and fall below the ten.
        QTest::newRow("tenth place") << true << 91 << 10.0 << true << "10" << "Sound Victory";
        QTest::newRow("below the ten") << true << 91 << 69.0 << true << "?" << "Sound Fail";
        QTest::newRow("sound off") << false << 1 << 65.0 << false << "1" << "";
    }
    void resultTakesItsPlace()
    {
        QFETCH(bool, ranked);
        QFETCH(int, score);
        QFETCH(double, seconds);
        QFETCH(bool, sound);
        QFETCH(QString, place);
        QFETCH(QString, cue);

        const QByteArray before = ranked ? RankedFile() : QByteArray();
        Fixture f(*messages, Path(), before);
        f.state.SoundResult = sound;
        f.EndAfter(score, seconds);
        f.result->show();

        const bool entered = place != "?";
        QCOMPARE(f.Label("LabelPlace"), "Ваше место: " + place);
        // HallPlace counts from 1, and 11 means not among the ten. The newcomer is still put into
        // the table then, at index 10 behind the ranked places, which is why the entry can be
        // compared in both cases.
        QCOMPARE(f.state.HallPlace, entered ? place.toInt() : 11);
        QCOMPARE(f.state.HallDirty, entered);
        const THallEntry newcomer{PlayerNameText::FromBytes("Newcomer"), score, seconds * kSecond};
        QCOMPARE(f.state.HallOfFame[f.state.HallPlace - 1], newcomer);
        // The log is compared whole and in order: the score labels are updated first, then one cue
        // follows, or none with the sound off.
        std::vector<std::string> expected{"UpdateScoreLabels"};
        if (!cue.isEmpty())
            expected.push_back(cue.toStdString());
        QCOMPARE(f.services.log, expected);

        // The hall of fame writes the file on the hand-over only when the newcomer entered the ten.
        test::CloseWhenShown(*f.top10);
        QTest::mouseClick(f.result->findChild<QPushButton*>("ButtonOk"), Qt::LeftButton);
        QVERIFY(!f.result->isVisible());
        // The mark is gone whether or not there was anything to write.
        QVERIFY(!f.state.HallDirty);
        if (entered) {
            const HallFileContent file = ReadHallFile(Path());
            QCOMPARE(file.status, HallFileStatus::Loaded);
            QCOMPARE(file.records[f.state.HallPlace - 1], newcomer);
        } else if (ranked) {
            // A game that missed the ten leaves the existing file unchanged byte for byte; on a
            // fresh table it does not even create one.
            QCOMPARE(test::ReadAll(Path()), before);
        } else {
            QVERIFY(!QFile::exists(Path()));
        }
        QVERIFY(messages->texts.isEmpty());
    }

    // Every finished game is kept in the history as the hall of fame considers it, entered or not, with its tally
    // and how it ended; one the file cannot take is told once a run, after the hall of fame.
    void eachGameIsKeptInTheHistory()
    {
        Fixture f(*messages, Path(), {});
        f.EndAfter(15, 3600 + 65.4);
        f.state.Tally = GameTally{40, 3, 16};
        f.state.Ending = GameEnding::EndCommand;
        // The outer call closes the result; its callback runs while the result is still shown and
        // sets up the closing of the hall of fame, which opens only when the result closes.
        test::CloseWhenShown(*f.result, QDialog::Accepted, [&] { test::CloseWhenShown(*f.top10); });
        f.result->exec();
        f.EndAfter(0, 5);
        f.state.Tally = GameTally{};
        f.state.Ending = GameEnding::DayOver;
        test::CloseWhenShown(*f.result, QDialog::Accepted, [&] { test::CloseWhenShown(*f.top10); });
        f.result->exec();
        // The header stands once, before the first game, and the second game is appended. 3600 +
        // 65.4 seconds are kept as 3665 whole seconds. The game without points missed the ten and
        // has its line all the same.
        QCOMPARE(test::ReadAll(m_dir->filePath(QStringLiteral("gemrow.history"))),
                 QByteArray("gemrow-history\t1\n"
                            "1970-01-01T00:00:00+00:00\tNewcomer\t15\t3665\t40\t3\t16\tended\n"
                            "1970-01-01T00:00:00+00:00\tNewcomer\t0\t5\t0\t0\t0\tday\n"));
    }

    void aHistoryThatCannotBeWrittenIsToldOnce()
    {
        // The folder "missing" does not exist, so the history cannot be opened there, and the last
        // check shows that nothing was created in its place.
        const QString nowhere = m_dir->filePath(QStringLiteral("missing/gemrow.history"));
        messages->Expect({test::ErrorBox(QStringLiteral("Не удалось записать историю игр в файл!"))});
        Fixture f(*messages, Path(), {}, nowhere);
        for (int game = 0; game < 2; ++game) {
            f.EndAfter(game, 10);
            // The message shows after the hall of fame, which is closed by then.
            test::CloseWhenShown(*f.result, QDialog::Accepted, [&] {
                // Looked at while the hall of fame is open: in game 0 no message has been shown
                // yet, and in game 1 there is just the one from game 0.
                test::CloseWhenShown(*f.top10, QDialog::Accepted, [&, game] { QCOMPARE(messages->texts.size(), game); });
            });
            f.result->exec();
        }
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    void labelsShowScoreAndTime()
    {
        Fixture f(*messages, Path(), {});
        // 3665 seconds read as 1:01:05: the hours without a leading zero, minutes and seconds with
        // two digits.
        f.EndAfter(15, 3600 + 65);
        f.result->show();
        QCOMPARE(f.result->windowTitle(), QStringLiteral("Результат"));
        QCOMPARE(f.result->size(), QSize(202, 126));
        QCOMPARE(f.Label("LabelScore"), QStringLiteral("Ваш счет: 15"));
        QCOMPARE(f.Label("LabelTime"), QStringLiteral("Ваше время: 1:01:05"));

        struct Look {
            const char* name;
            QRect place;
            int pixels;
            QColor color;
        };
        const Look looks[] = {{"LabelScore", {8, 8, 185, 20}, 16, QColor(255, 0, 0)},
                              {"LabelTime", {8, 35, 185, 20}, 13, QColor(0, 0, 128)},
                              {"LabelPlace", {8, 59, 185, 20}, 13, QColor(0, 128, 0)}};
        for (const Look& look : looks) {
            auto* label = f.result->findChild<QLabel*>(look.name);
            QCOMPARE(label->geometry(), look.place);
            QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(label->font().pixelSize(), look.pixels);
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), look.color);
            QVERIFY(label->alignment() & Qt::AlignHCenter);
        }
        auto* ok = f.result->findChild<QPushButton*>("ButtonOk");
        QCOMPARE(ok->geometry(), QRect(64, 96, 75, 25));
        QVERIFY(ok->isDefault());
        // Even a test that looks only at the labels has to close the hall of fame, which opens
        // when the result closes.
        test::CloseWhenShown(*f.top10);
        f.result->close();
    }

    void aClockSetBackGivesNoNegativeTime()
    {
        Fixture f(*messages, Path(), {});
        f.state.Score = 3;
        // The clock reads 0.4 at the end and 0.5 at the start, which would be -0.1 of a day, or
        // minus 2.4 hours. Both the label and the stored entry take it as 0.
        f.state.StartTime = 0.5;
        f.services.now = 0.4;
        f.result->show();
        QCOMPARE(f.Label("LabelTime"), QStringLiteral("Ваше время: 0:00:00"));
        QCOMPARE(f.state.HallOfFame[0].GameTime, 0.0);
        test::CloseWhenShown(*f.top10);
        f.result->close();
    }

    void aTwentyCharacterNameReachesTheTableWhole()
    {
        Fixture f(*messages, Path(), {});
        const QString name = QStringLiteral("Абвгдежзийклмнопрсту");
        QCOMPARE(name.size(), 20);
        f.state.PlayerName = ToPlayerName(name);
        f.EndAfter(5, 10);
        f.result->show();
        test::CloseWhenShown(*f.top10);
        f.result->close();
        // Five points lead a fresh table, so the name stands in row 0. It is checked in the grid
        // and in the file, since either could cut it.
        QCOMPARE(f.top10->findChild<QTableWidget*>("StringGridTop10")->item(0, 1)->text(), name);
        QCOMPARE(ReadHallFile(Path()).records[0].Name, f.state.PlayerName);
    }

    void everyCloseHandsOverToTheHallOfFame_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("close box") << "close";
        QTest::newRow("shown modally, OK") << "exec";
    }
    void everyCloseHandsOverToTheHallOfFame()
    {
        QFETCH(QString, how);
        Fixture f(*messages, Path(), RankedFile());
        // Place 2 of the file has 99 points too, with 61 seconds, so 5 seconds win the tie.
        f.EndAfter(99, 5);

        // These start with values the checks below refuse, so a hall of fame that never opened
        // makes the test fail.
        bool resultStillShown = false;
        QString captionMeanwhile;
        int markedRow = -1;
        test::CloseWhenShown(*f.top10, QDialog::Accepted, [&] {
            resultStillShown = f.result->isVisible();
            captionMeanwhile = f.mainWindow.windowTitle();
            markedRow = f.top10->findChild<QTableWidget*>("StringGridTop10")->currentRow();
        });
        auto* ok = f.result->findChild<QPushButton*>("ButtonOk");
        if (how == "exec") {
            // exec() blocks, so the click is queued and runs inside its event loop.
            QTimer::singleShot(0, f.result.get(), [&] { QTest::mouseClick(ok, Qt::LeftButton); });
            QCOMPARE(f.result->exec(), int(QDialog::Accepted));
        } else {
            f.result->show();
            if (how == "ok")
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (how == "enter")
                QTest::keyClick(f.result.get(), Qt::Key_Return);
            else
                f.result->close();
        }
        // The result stays on the screen behind the hall of fame and is hidden only after that has
        // closed.
        QVERIFY(resultStillShown);
        QCOMPARE(captionMeanwhile, QStringLiteral("Gemrow"));
        QCOMPARE(markedRow, 1); // place 2: behind the 100 points of place 1
        QVERIFY(!f.result->isVisible());
        QVERIFY(!f.top10->isVisible());
        QCOMPARE(ReadHallFile(Path()).records[1].Points, 99);
    }
};

QTEST_MAIN(TestFormResult)
#include "tst_FormResult.moc"
