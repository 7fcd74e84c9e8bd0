// The statistics dialog over a literal history file: the current player's figures, table and summary by default,
// another player's or everyone's by the list, the damaged lines counted, Clear after a yes and not after a no, the
// keyboard's way through it, and the summary sentence in each of its forms and both languages.
#include "TFormStats.h"

#include "DialogTestSupport.h"
#include "GameLanguage.h"
#include "ScoreChart.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace gemrow;

namespace {

// Three games of Ann's, one of Bob's and one of the default player's, and a damaged line (a score that is no number).
const QByteArray kHistory = "gemrow-history\t1\n"
                            "2026-12-10T10:00:00+03:00\tAnn\t30\t600\t40\t2\t10\tfull\n"
                            "2026-12-11T09:00:00+03:00\tBob\t5\t60\t8\t1\t5\tended\n"
                            "2026-12-15T12:00:00+03:00\tAnn\t50\t900\t60\t4\t21\tended\n"
                            "2026-12-16T12:00:00+03:00\tAnn\tfifty\t900\t60\t4\t21\tended\n"
                            "2026-12-17T20:00:00+03:00\tAnn\t70\t1200\t90\t6\t32\tday\n"
                            "2026-12-17T20:30:00+03:00\tИнкогнито\t12\t300\t20\t1\t6\tfull\n";

// A wall clock at 2026-12-17T21:05:09+03:00, and nothing else of the system.
class WallClock final : public SystemServices {
public:
    // Returns at once, so nothing that sleeps through this clock holds a test up.
    void Sleep(int) override {}
    double CurrentTime() override { return 1.0; }
    int RandomBelow(int) override { return 0; }
    // The last value is the offset from UTC in minutes: 180 is the +03:00 that the history lines
    // carry too. With the time fixed, the count of games in the last 7 days comes out the same on
    // whatever day the tests run.
    LocalTime LocalNow() override { return {2026, 12, 17, 21, 5, 9, 180}; }
};

// The texts in list order, so that one comparison checks the names, their order and that there are
// no extra ones.
QStringList Items(QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

// A test writes its history file, builds a Fixture over it, shows the dialog and reads the
// controls back by object name. The temporary directory and the recorded message boxes come from
// the base class; the summary test needs no dialog at all.
class TestFormStats : public test::DialogFileTest {
    Q_OBJECT

private:
    // The dialog with the state and clock it is built on. The current player is Ann unless a test
    // changes state.PlayerName before it shows the dialog.
    struct Fixture {
        Fixture(MessageBoxes& messages, const QString& path)
        {
            state.PlayerName = PlayerNameText::FromBytes("Ann");
            dialog = std::make_unique<TFormStats>(state, system, PlayerFile(path), messages);
        }
        template <class Widget>
        Widget* Child(const char* name)
        {
            return test::ControlOf<Widget>(*dialog, name);
        }
        // The seven figures in the order of their labels: games, best score, mean, median, average
        // length, points per minute, and games in the last 7 days. The labels are read anew at
        // each call, so a call after a change of player gives the new figures.
        QStringList Figures()
        {
            QStringList figures;
            for (int i = 0; i < 7; ++i)
                figures << Child<QLabel>(qPrintable(QStringLiteral("LabelFigure%1").arg(i)))->text();
            return figures;
        }
        // Asks the model and not the painted view, so a cell's text can be checked even when it is
        // scrolled out of sight or cut short.
        QString Cell(int row, int col)
        {
            auto* table = Child<QTableView>("TableGames");
            return table->model()->data(table->model()->index(row, col)).toString();
        }

        GameState state;
        WallClock system;
        // Declared after state and system, so it is destroyed before them and the dialog never
        // outlives the objects it was given.
        std::unique_ptr<TFormStats> dialog;
    };

    QString Path() const { return m_dir->filePath(QStringLiteral("gemrow.history")); }
    // Call it before building the Fixture. The file is opened without text translation, so its
    // bytes are exactly those given, and it is closed on return. A failed QVERIFY here leaves only
    // this helper; the test goes on, though it is already marked as failed.
    void WriteHistory(const QByteArray& text) const
    {
        QFile file(Path());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }

private slots:
    // Runs before each test and each data row. noFileIsAnEmptyHistory counts on finding no history
    // left at Path() by the tests before it.
    void init() { StartTest(); }
    void cleanup()
    {
        EndTest();
        // The language is shared by the whole program. Without this, a test that chose English
        // would hand it on to the next one, whose expected texts are Russian.
        UseLanguage(Language::Russian);
    }

    void showsTheCurrentPlayerAndEveryoneElse()
    {
        WriteHistory(kHistory);
        Fixture f(*messages, Path());
        f.dialog->show();
        auto* players = f.Child<QComboBox>("ComboBoxPlayer");
        QCOMPARE(Items(players), (QStringList{"Все игроки", "Ann", "Bob", "Инкогнито"}));
        QCOMPARE(players->currentText(), QStringLiteral("Ann"));
        // Ann: 3 games, best 70, mean and median 50, 15 minutes a game, 150 points in 45 minutes, and 2 of them in
        // the 7 days before 2026-12-17 21:05 (the first ended 7 days and 11 hours before).
        QCOMPARE(f.Figures(), (QStringList{"3", "70", "50.0", "50.0", "0:15:00", "3.3", "2"}));
        QCOMPARE(f.Child<QLabel>("LabelTrend")->text(), QStringLiteral("Сыграно игр: 3."));
        QCOMPARE(f.Child<ScoreChart>("ChartScores")->accessibleName(), QStringLiteral("Сыграно игр: 3."));
        QCOMPARE(f.Child<QLabel>("LabelSkipped")->text(), QStringLiteral("Пропущено повреждённых строк файла: 1"));
        // Newest first.
        QCOMPARE(f.Child<QTableView>("TableGames")->model()->rowCount(), 3);
        QCOMPARE((QStringList{f.Cell(0, 0), f.Cell(0, 1), f.Cell(0, 2), f.Cell(0, 3), f.Cell(0, 4), f.Cell(0, 5)}),
                 (QStringList{"2026-12-17 20:00", "70", "0:20:00", "90", "6", "Сутки игры"}));
        // Row 2 is the oldest of Ann's games, the one of 2026-12-10, whose line ends in "full".
        QCOMPARE(f.Cell(2, 5), QStringLiteral("Поле заполнено"));

        // Item 0 stands for all players: Ann's 3 games, Bob's 1 and the default player's 1 make 5.
        // The damaged line adds no row.
        players->setCurrentIndex(0);
        QCOMPARE(f.Figures().first(), QStringLiteral("5"));
        QCOMPARE(f.Child<QTableView>("TableGames")->model()->rowCount(), 5);
        players->setCurrentText(QStringLiteral("Bob"));
        // Bob's 5 points in 60 seconds give 5.0 a minute, and his game of 2026-12-11 09:00 falls
        // inside the 7 days, which begin on 2026-12-10 at 21:05.
        QCOMPARE(f.Figures(), (QStringList{"1", "5", "5.0", "5.0", "0:01:00", "5.0", "1"}));
    }

    // The default player shows in the language in use, and a player with no game yet is listed with none.
    void namesShowAsElsewhere()
    {
        WriteHistory(kHistory);
        UseLanguage(Language::English);
        Fixture f(*messages, Path());
        // Set after the dialog is built but before it is shown: the dialog has to take the
        // player's name from the state when it shows, not when it is constructed.
        f.state.PlayerName = PlayerNameText::FromBytes("Zoe");
        f.dialog->show();
        auto* players = f.Child<QComboBox>("ComboBoxPlayer");
        // Zoe has no line in the file, yet comes right after the entry for everyone, ahead of the
        // names the history supplies. The name stored as Инкогнито shows as Incognito.
        QCOMPARE(Items(players), (QStringList{"All players", "Zoe", "Ann", "Bob", "Incognito"}));
        QCOMPARE(players->currentText(), QStringLiteral("Zoe"));
        QCOMPARE(f.Figures().first(), QStringLiteral("0"));
        // With no games shown there is nothing to clear.
        QVERIFY(!f.Child<QPushButton>("ButtonClear")->isEnabled());
    }

    // Only the two counts can be 0; the best, the averages and the rate have no value without a
    // game and show a dash. Looking at the statistics must not create the file either.
    void noFileIsAnEmptyHistory()
    {
        Fixture f(*messages, Path());
        f.dialog->show();
        QCOMPARE(f.Figures(), (QStringList{"0", "-", "-", "-", "-", "-", "0"}));
        QVERIFY(f.Child<QLabel>("LabelSkipped")->isHidden());
        QVERIFY(!QFile::exists(Path()));
    }

    void clearAsksAndRemovesTheShownGames_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("everyone");
        QTest::newRow("no") << false << false;
        QTest::newRow("yes, Ann's") << true << false;
        QTest::newRow("yes, everyone's") << true << true;
    }
    void clearAsksAndRemovesTheShownGames()
    {
        QFETCH(bool, yes);
        QFETCH(bool, everyone);
        WriteHistory(kHistory);
        Fixture f(*messages, Path());
        // The answer must be in place before the click, as the question is asked and answered
        // while the click is handled.
        messages->answer = yes;
        f.dialog->show();
        if (everyone)
            f.Child<QComboBox>("ComboBoxPlayer")->setCurrentIndex(0);
        QTest::mouseClick(f.Child<QPushButton>("ButtonClear"), Qt::LeftButton);
        // The whole list is compared, so a second question would fail the test as surely as a
        // wrong one.
        QCOMPARE(messages->questions,
                 QStringList{everyone ? "Gemrow - Статистика: Удалить из истории все игры всех игроков?"
                                      : "Gemrow - Статистика: Удалить из истории все игры игрока Ann?"});
        QFile file(Path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After a no the file must be the same byte for byte, damaged line included. Clearing
        // Ann's games also drops the damaged line, and the other players' lines stay as they were
        // written.
        const QByteArray left = file.readAll();
        if (!yes)
            QCOMPARE(left, kHistory);
        else if (everyone)
            QCOMPARE(left, QByteArray("gemrow-history\t1\n"));
        else
            QCOMPARE(left, QByteArray("gemrow-history\t1\n"
                                      "2026-12-11T09:00:00+03:00\tBob\t5\t60\t8\t1\t5\tended\n"
                                      "2026-12-17T20:30:00+03:00\tИнкогнито\t12\t300\t20\t1\t6\tfull\n"));
        // After a yes the dialog must refresh and stay on the same choice: with Ann's games gone
        // it shows 0, where a jump to all players would show the 2 games left.
        QCOMPARE(f.Figures().first(), QString::number(!yes ? (everyone ? 5 : 3) : 0));
    }

    // By keyboard alone: the list, each picture (whose name a screen reader reads), the table, Clear and OK in
    // turn; Esc closes.
    void keyboardGoesThroughAndEscCloses()
    {
        WriteHistory(kHistory);
        Fixture f(*messages, Path());
        f.dialog->show();
        // Until the window is active the application has no focus widget, and the checks and key
        // presses below would have nothing to work on.
        QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
        QCOMPARE(QApplication::focusWidget(), f.Child<QWidget>("ComboBoxPlayer"));
        // Six Tabs make a full circle back to the player list. Tab has to leave the table instead
        // of stepping through its cells, and Ann's games keep the Clear button enabled, without
        // which it could not take the focus.
        const char* const order[] = {"ChartScores", "ChartHistogram", "TableGames", "ButtonClear", "ButtonOk",
                                     "ComboBoxPlayer"};
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
        // The focus is back on the player list, so Esc has to reach the dialog from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.dialog->isVisible());
    }

    // The language and kind travel as plain ints and are cast back in the test. Rose and Fell use
    // the same two numbers swapped, so a sentence that mixed up before and after would be caught;
    // Same names its number once.
    void summaryInEachFormAndLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("said");
        using Kind = HistoryTrend::Kind;
        const int ru = int(Language::Russian), en = int(Language::English);
        QTest::newRow("ru, few") << ru << int(Kind::FewGames) << 0 << 0 << "Сыграно игр: 19.";
        QTest::newRow("ru, rose") << ru << int(Kind::Rose) << 48 << 63 << "За последние 10 игр средний счёт вырос с 48 до 63.";
        QTest::newRow("ru, fell") << ru << int(Kind::Fell) << 63 << 48 << "За последние 10 игр средний счёт упал с 63 до 48.";
        QTest::newRow("ru, same") << ru << int(Kind::Same) << 48 << 48 << "За последние 10 игр средний счёт не изменился: 48.";
        QTest::newRow("en, few") << en << int(Kind::FewGames) << 0 << 0 << "Games played: 19.";
        QTest::newRow("en, rose") << en << int(Kind::Rose) << 48 << 63
                                  << "Over the last 10 games the average score rose from 48 to 63.";
        QTest::newRow("en, fell") << en << int(Kind::Fell) << 63 << 48
                                  << "Over the last 10 games the average score fell from 63 to 48.";
        QTest::newRow("en, same") << en << int(Kind::Same) << 48 << 48
                                  << "Over the last 10 games the average score stayed at 48.";
    }
    void summaryInEachFormAndLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, said);
        UseLanguage(static_cast<Language>(language));
        HistoryTrend trend;
        trend.kind = static_cast<HistoryTrend::Kind>(kind);
        // Only the FewGames sentence tells the number of games; the other forms speak of the
        // averages and leave it out.
        trend.games = 19;
        trend.before = before;
        trend.after = after;
        QCOMPARE(TFormStats::TrendSentence(trend), said);
    }
};

QTEST_MAIN(TestFormStats)
#include "tst_FormStats.moc"
