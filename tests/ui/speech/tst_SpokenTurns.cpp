// What a screen reader is told of each turn, word for word: the spoken notice that shows once a turn is over,
// for every kind of turn and each preview setting, once per turn and never while it runs, nothing for a move of
// the cursor, the end of a game before its dialog, and no pixel of it on screen.
#include "AccessibleEvents.h"
#include "GameLanguage.h"
#include "MainWindowFixture.h"
#include "SampleGames.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TurnTelling.h"

#include <QAccessible>
#include <QRegularExpression>

#include <optional>

using gemrow::CellPos;
using gemrow::test::AccessibleEvents;
using gemrow::test::MainWindowFixture;
using gemrow::test::ModalCloser;

using gemrow::test::kOpening;
using gemrow::test::kOpeningCells;
using gemrow::test::kOpeningColors;

namespace {

// Ample for a notice, which shows at the event loop's next pass after its turn.
constexpr int kNoticeWaitMs = 2000;

// One thing the player does, and what is then said: nothing, or one notice.
struct Step {
    // A cell by its place ("Е6") is a click on it; "strip" a click on the strip, "undo", "new" and "end" the menu
    // commands.
    QString action;
    QString told;
};
using Steps = QList<Step>;

// Four reds shut off the corner И1 with the red on З1; the red on Д5 can go anywhere else.
constexpr std::string_view kShutIn = R"(
    . . . . . . . 3 .
    . a . . . . . . 3
    . . b . . . . . .
    . . . . . . . . .
    . . . . 3 . . . .
    . . . . . . . . .
    . . . . . . c . .
    . . . . . . . . .
    . . . . . . . . .
)";

// Three reds on row 9 and three past a gap: the red from Г6 fills the gap, and seven go.
constexpr std::string_view kLongLine = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . 3 . . . . .
    . . . . . . . . .
    . . . . . . a b c
    3 3 3 . 3 3 3 . .
)";

// Green and yellow wait for their fifth ball, which the drop brings to Д1 and Д3: two lines in one turn.
constexpr std::string_view kDropLines = R"(
    4 4 4 4 d . . . .
    . . . . . . . . .
    5 5 5 5 e . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . f
    7 . . . . . . . .
)";

const QString kSelectRed = QStringLiteral("Выбран красный шар на Е6.");
const QString kSelectBrown = QStringLiteral("Выбран коричневый шар на А1.");
const QString kRedLine = QStringLiteral("Красный шар перешёл с Е6 на Д9. Убран ряд из 5 красных шаров от А9 до Д9: "
                                        "плюс 5 очков. Счёт: 5.");
const QString kStripDrop = QStringLiteral("Шары упали без хода: синий на З8, голубой на Ж9, красный на И9. "
                                          "Следующие: зелёный на А2, жёлтый на А3, розовый на А4.");

// The board cell named by its place, "А1" to "И9"; (-1, -1) for anything else.
QPoint CellAt(const QString& place)
{
    const int col = QStringLiteral("АБВГДЕЖЗИ").indexOf(place.left(1));
    const int row = place.mid(1).toInt() - 1;
    if (place.size() != 2 || col < 0 || row < 0 || row >= gemrow::kBoardSize)
        return {-1, -1};
    return {col, row};
}

std::array<CellPos, 3> Cells(std::initializer_list<const char*> places)
{
    std::array<CellPos, 3> cells{};
    int i = 0;
    for (const char* place : places) {
        const QPoint cell = CellAt(QString::fromUtf8(place));
        cells[i++] = CellPos{static_cast<std::uint8_t>(cell.x()), static_cast<std::uint8_t>(cell.y())};
    }
    return cells;
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestSpokenTurns : public gemrow::test::WindowTestCase {
    Q_OBJECT
private slots:
    void init() { f.emplace(); }
    void cleanup()
    {
        events.reset();
        f->CheckShown();
        f.reset();
        gemrow::UseLanguage(gemrow::Language::Russian);
    }

    void eachTurnIsTold_data();
    void eachTurnIsTold();
    void eachTurnIsToldInEnglish_data();
    void eachTurnIsToldInEnglish();
    void newGameTellsItsOpening();
    void loadedGameIsTold_data();
    void loadedGameIsTold();
    void endIsToldBeforeItsDialog_data();
    void endIsToldBeforeItsDialog();
    void toldOnceATurnNeverDuringIt();
    void noticesTakeTurns();
    void cursorMovesTellNothing();
    void wordsAgreeWithTheirNumbers_data();
    void wordsAgreeWithTheirNumbers();
    void pluralFormsInEachLanguage_data();
    void pluralFormsInEachLanguage();
    void noticesShowNothing_data();
    void noticesShowNothing();

private:
    // A game on the given board, preview and chance, with nothing told yet and everything told from now on.
    void Start(std::string_view board, std::array<std::int32_t, 3> colours, std::array<CellPos, 3> cells,
               gemrow::PreviewMode preview = gemrow::PreviewMode::ColorsAndCells, QList<int> script = {})
    {
        f->StartGame(board, colours, cells);
        f->state().SetPreview(preview);
        f->script.assign(script.begin(), script.end());
        QTest::qWait(0); // the new game's own telling goes before the recording starts
        events.emplace();
    }
    void Do(const QString& action)
    {
        if (action == QLatin1String("strip"))
            QTest::mouseClick(f->ui().DrawGridNextBalls, Qt::LeftButton);
        else if (action == QLatin1String("undo"))
            f->ui().MenuBack->trigger();
        else if (action == QLatin1String("new"))
            f->ui().MenuNew->trigger();
        else if (action == QLatin1String("end"))
            f->ui().MenuEnd->trigger();
        else {
            const QPoint cell = CellAt(action);
            QVERIFY2(cell.x() >= 0, qPrintable(action));
            f->Click(cell.x(), cell.y());
        }
    }
    // Everything the notices said since the recording started, in order.
    QStringList Told() const { return events->Names(QAccessible::ObjectShow, QAccessible::Notification); }
    // Waits, briefly, until more than `count` things have been said. The caller then compares what was said once:
    // a wrong text fails its row at once, not after retries until a timeout, so failing rows cannot add up to the
    // suite's time limit.
    void WaitForNotice(qsizetype count = 0) const
    {
        // Whether anything came is for the caller's comparison to say.
        (void)QTest::qWaitFor([&] { return Told().size() > count; }, kNoticeWaitMs);
    }
    // Does each step, and checks that it says what it must and nothing else.
    void Play(const Steps& steps)
    {
        for (const Step& step : steps) {
            const qsizetype before = Told().size();
            Do(step.action);
            const QStringList expected = step.told.isEmpty() ? QStringList() : QStringList{step.told};
            if (!expected.isEmpty())
                WaitForNotice(before);
            QCOMPARE(Told().mid(before), expected);
            QTest::qWait(20); // and nothing more comes of it
            QVERIFY2(Told().mid(before) == expected, qPrintable(step.action));
        }
    }

    std::optional<MainWindowFixture> f;
    std::optional<AccessibleEvents> events;
};

void TestSpokenTurns::eachTurnIsTold_data()
{
    using Mode = gemrow::PreviewMode;
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QList<int>>("colours");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<Mode>("preview");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<Steps>("steps");

    const QByteArray opening(kOpening.data(), kOpening.size());
    const QList<int> blueCyanRed = {1, 2, 3};
    const QStringList openingCells = {"З8", "Ж9", "И9"};
    const QList<int> drop(gemrow::test::kOpeningDropScript.begin(), gemrow::test::kOpeningDropScript.end());
    const Mode all = Mode::ColorsAndCells;

    QTest::newRow("a selection") << opening << blueCyanRed << openingCells << all << QList<int>()
                                 << Steps{{"Е6", kSelectRed}};
    QTest::newRow("another ball instead") << opening << blueCyanRed << openingCells << all << QList<int>()
                                          << Steps{{"Е6", kSelectRed}, {"А1", kSelectBrown}};
    QTest::newRow("the same ball again") << opening << blueCyanRed << openingCells << all << QList<int>()
                                         << Steps{{"Е6", kSelectRed}, {"Е6", kSelectRed}};
    QTest::newRow("a click that does nothing")
        << opening << blueCyanRed << openingCells << all << QList<int>()
        << Steps{{"Д5", ""}, {"undo", ""}, {"Е6", kSelectRed}, {"Е6", kSelectRed}};
    // Tried twice, told twice: the board is the same after either.
    QTest::newRow("no path") << QByteArray(kShutIn.data(), kShutIn.size()) << blueCyanRed
                             << QStringList{"Б2", "В3", "Ж7"} << all << QList<int>()
                             << Steps{{"Д5", "Выбран красный шар на Д5."},
                                      {"И1", "Нет пути с Д5 на И1."},
                                      {"И1", "Нет пути с Д5 на И1."}};
    QTest::newRow("a move that completes a line") << opening << blueCyanRed << openingCells << all << QList<int>()
                                                  << Steps{{"Е6", kSelectRed}, {"Д9", kRedLine}};
    QTest::newRow("a line of seven") << QByteArray(kLongLine.data(), kLongLine.size()) << blueCyanRed
                                     << QStringList{"З8", "Ж8", "И8"} << all << QList<int>()
                                     << Steps{{"Г6", "Выбран красный шар на Г6."},
                                              {"Г9", "Красный шар перешёл с Г6 на Г9. Убран ряд из 7 красных шаров "
                                                     "от А9 до Ж9: плюс 21 очко. Счёт: 21."}};
    QTest::newRow("a move that drops three balls")
        << opening << blueCyanRed << openingCells << all << drop
        << Steps{{"А1", kSelectBrown},
                 {"Б1", "Коричневый шар перешёл с А1 на Б1. Упали шары: синий на З8, голубой на Ж9, красный на И9. "
                        "Следующие: зелёный на А2, жёлтый на А3, розовый на А4. Счёт: 0."}};
    // The balls drop before the announcement is made and the lines go after it; a ball a line took is told
    // among the dropped ones all the same.
    QTest::newRow("a drop that completes two lines")
        << QByteArray(kDropLines.data(), kDropLines.size()) << QList<int>{4, 5, 6} << QStringList{"Д1", "Д3", "И8"}
        << all << QList<int>{0, 0, 8, 1, 2, 8, 2, 3, 8}
        << Steps{{"А9", "Выбран коричневый шар на А9."},
                 {"Б9", "Коричневый шар перешёл с А9 на Б9. Упали шары: зелёный на Д1, жёлтый на Д3, розовый на И8. "
                        "Убран ряд из 5 зелёных шаров от А1 до Д1: плюс 5 очков. "
                        "Убран ряд из 5 жёлтых шаров от А3 до Д3: плюс 5 очков. "
                        "Следующие: синий на А9, голубой на В9, красный на Г9. Счёт: 10."}};
    QTest::newRow("a strip click") << opening << blueCyanRed << openingCells << all << drop
                                   << Steps{{"strip", kStripDrop}};
    QTest::newRow("undo of a line")
        << opening << blueCyanRed << openingCells << all << QList<int>()
        << Steps{{"Е6", kSelectRed},
                 {"Д9", kRedLine},
                 {"undo", "Ход отменён. Красный шар вернулся с Д9 на Е6. Вернулись на поле: красные на А9, Б9, В9, Г9. "
                          "Следующие: синий на З8, голубой на Ж9, красный на И9. Счёт: 0."}};
    QTest::newRow("undo of a drop")
        << opening << blueCyanRed << openingCells << all << drop
        << Steps{{"А1", kSelectBrown},
                 {"Б1", "Коричневый шар перешёл с А1 на Б1. Упали шары: синий на З8, голубой на Ж9, красный на И9. "
                        "Следующие: зелёный на А2, жёлтый на А3, розовый на А4. Счёт: 0."},
                 {"undo", "Ход отменён. Коричневый шар вернулся с Б1 на А1. "
                          "Убраны с поля: синий на З8, голубой на Ж9, красный на И9. "
                          "Следующие: синий на З8, голубой на Ж9, красный на И9. Счёт: 0."}};
    // Undo goes back before the last move, and so takes back what the strip dropped since.
    QTest::newRow("undo after a strip click")
        << opening << blueCyanRed << openingCells << all << drop
        << Steps{{"Е6", kSelectRed},
                 {"Д9", kRedLine},
                 {"strip", kStripDrop},
                 {"undo", "Ход отменён. Красный шар вернулся с Д9 на Е6. Вернулись на поле: красные на А9, Б9, В9, Г9. "
                          "Убраны с поля: синий на З8, голубой на Ж9, красный на И9. "
                          "Следующие: синий на З8, голубой на Ж9, красный на И9. Счёт: 0."}};
    // What is told of the announcement is what the strip and the board show of it.
    QTest::newRow("colours only") << opening << blueCyanRed << openingCells << Mode::Colors << drop
                                  << Steps{{"А1", kSelectBrown},
                                           {"Б1", "Коричневый шар перешёл с А1 на Б1. Упали шары: синий на З8, "
                                                  "голубой на Ж9, красный на И9. Следующие: зелёный, жёлтый, розовый. "
                                                  "Счёт: 0."}};
    QTest::newRow("no preview") << opening << blueCyanRed << openingCells << Mode::None << drop
                                << Steps{{"А1", kSelectBrown},
                                         {"Б1", "Коричневый шар перешёл с А1 на Б1. Упали шары: синий на З8, "
                                                "голубой на Ж9, красный на И9. Счёт: 0."},
                                         {"strip", "Шары упали без хода: зелёный на А2, жёлтый на А3, розовый на А4."}};
}

void TestSpokenTurns::eachTurnIsTold()
{
    QFETCH(QByteArray, board);
    QFETCH(QList<int>, colours);
    QFETCH(QStringList, cells);
    QFETCH(gemrow::PreviewMode, preview);
    QFETCH(QList<int>, script);
    QFETCH(Steps, steps);
    std::array<CellPos, 3> landing{};
    for (int i = 0; i < 3; ++i) {
        const QPoint cell = CellAt(cells[i]);
        landing[i] = CellPos{static_cast<std::uint8_t>(cell.x()), static_cast<std::uint8_t>(cell.y())};
    }
    Start(std::string_view(board.constData(), board.size()), {colours[0], colours[1], colours[2]}, landing, preview,
          script);
    Play(steps);
}

// The same turns in English, word for word: columns A to I, the colours' one word, and the English plurals.
void TestSpokenTurns::eachTurnIsToldInEnglish_data()
{
    using Mode = gemrow::PreviewMode;
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QList<int>>("colours");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<Mode>("preview");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<Steps>("steps");

    const QByteArray opening(kOpening.data(), kOpening.size());
    const QList<int> blueCyanRed = {1, 2, 3};
    const QStringList openingCells = {"З8", "Ж9", "И9"};
    const QList<int> drop(gemrow::test::kOpeningDropScript.begin(), gemrow::test::kOpeningDropScript.end());
    const Mode all = Mode::ColorsAndCells;
    const QString selectRed = QStringLiteral("Red ball selected on F6.");
    const QString selectBrown = QStringLiteral("Brown ball selected on A1.");
    const QString redLine =
        QStringLiteral("Red ball moved from F6 to E9. Removed a row of 5 red balls from A9 to E9: plus 5 points. "
                       "Score: 5.");
    const QString stripDrop = QStringLiteral("Balls dropped without a move: blue on H8, cyan on G9, red on I9. "
                                             "Next: green on A2, yellow on A3, pink on A4.");
    const QString brownDrops = QStringLiteral("Brown ball moved from A1 to B1. Balls dropped: blue on H8, cyan on G9, "
                                              "red on I9. Next: green on A2, yellow on A3, pink on A4. Score: 0.");

    QTest::newRow("a selection") << opening << blueCyanRed << openingCells << all << QList<int>()
                                 << Steps{{"Е6", selectRed}, {"А1", selectBrown}};
    QTest::newRow("no path") << QByteArray(kShutIn.data(), kShutIn.size()) << blueCyanRed
                             << QStringList{"Б2", "В3", "Ж7"} << all << QList<int>()
                             << Steps{{"Д5", "Red ball selected on E5."}, {"И1", "No path from E5 to I1."}};
    QTest::newRow("a move that completes a line") << opening << blueCyanRed << openingCells << all << QList<int>()
                                                  << Steps{{"Е6", selectRed}, {"Д9", redLine}};
    QTest::newRow("a line of seven") << QByteArray(kLongLine.data(), kLongLine.size()) << blueCyanRed
                                     << QStringList{"З8", "Ж8", "И8"} << all << QList<int>()
                                     << Steps{{"Г6", "Red ball selected on D6."},
                                              {"Г9", "Red ball moved from D6 to D9. Removed a row of 7 red balls "
                                                     "from A9 to G9: plus 21 points. Score: 21."}};
    QTest::newRow("a move that drops three balls") << opening << blueCyanRed << openingCells << all << drop
                                                   << Steps{{"А1", selectBrown}, {"Б1", brownDrops}};
    QTest::newRow("a drop that completes two lines")
        << QByteArray(kDropLines.data(), kDropLines.size()) << QList<int>{4, 5, 6} << QStringList{"Д1", "Д3", "И8"}
        << all << QList<int>{0, 0, 8, 1, 2, 8, 2, 3, 8}
        << Steps{{"А9", "Brown ball selected on A9."},
                 {"Б9", "Brown ball moved from A9 to B9. Balls dropped: green on E1, yellow on E3, pink on I8. "
                        "Removed a row of 5 green balls from A1 to E1: plus 5 points. "
                        "Removed a row of 5 yellow balls from A3 to E3: plus 5 points. "
                        "Next: blue on A9, cyan on C9, red on D9. Score: 10."}};
    QTest::newRow("a strip click") << opening << blueCyanRed << openingCells << all << drop
                                   << Steps{{"strip", stripDrop}};
    QTest::newRow("undo of a line")
        << opening << blueCyanRed << openingCells << all << QList<int>()
        << Steps{{"Е6", selectRed},
                 {"Д9", redLine},
                 {"undo", "Move undone. Red ball went back from E9 to F6. Back on the board: red on A9, B9, C9, D9. "
                          "Next: blue on H8, cyan on G9, red on I9. Score: 0."}};
    QTest::newRow("undo of a drop")
        << opening << blueCyanRed << openingCells << all << drop
        << Steps{{"А1", selectBrown},
                 {"Б1", brownDrops},
                 {"undo", "Move undone. Brown ball went back from B1 to A1. "
                          "Taken off the board: blue on H8, cyan on G9, red on I9. "
                          "Next: blue on H8, cyan on G9, red on I9. Score: 0."}};
    QTest::newRow("undo after a strip click")
        << opening << blueCyanRed << openingCells << all << drop
        << Steps{{"Е6", selectRed},
                 {"Д9", redLine},
                 {"strip", stripDrop},
                 {"undo", "Move undone. Red ball went back from E9 to F6. Back on the board: red on A9, B9, C9, D9. "
                          "Taken off the board: blue on H8, cyan on G9, red on I9. "
                          "Next: blue on H8, cyan on G9, red on I9. Score: 0."}};
    QTest::newRow("colours only") << opening << blueCyanRed << openingCells << Mode::Colors << drop
                                  << Steps{{"А1", selectBrown},
                                           {"Б1", "Brown ball moved from A1 to B1. Balls dropped: blue on H8, "
                                                  "cyan on G9, red on I9. Next: green, yellow, pink. Score: 0."}};
    QTest::newRow("no preview") << opening << blueCyanRed << openingCells << Mode::None << drop
                                << Steps{{"А1", selectBrown},
                                         {"Б1", "Brown ball moved from A1 to B1. Balls dropped: blue on H8, "
                                                "cyan on G9, red on I9. Score: 0."},
                                         {"strip", "Balls dropped without a move: green on A2, yellow on A3, "
                                                   "pink on A4."}};
}

void TestSpokenTurns::eachTurnIsToldInEnglish()
{
    gemrow::UseLanguage(gemrow::Language::English);
    eachTurnIsTold();
}

void TestSpokenTurns::newGameTellsItsOpening()
{
    Start(kOpening, kOpeningColors, kOpeningCells);
    // Three balls, each at a cell and then of a colour; then three announced, each of a colour and then at a cell.
    f->script = {0, 0, 2, 4, 4, 0, 8, 8, 1, 3, 1, 1, 4, 2, 2, 5, 3, 3};
    Play({{"new", "Новая игра. На поле: красный на А1, синий на Д5, голубой на И9. "
                  "Следующие: зелёный на Б2, жёлтый на В3, розовый на Г4."}});
}

void TestSpokenTurns::loadedGameIsTold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    QTest::newRow("the right password")
        << QStringLiteral("Secret1")
        << QStringLiteral("Игра загружена. На поле 5 шаров. Счёт: 16909060. "
                          "Следующие: красный на З3, жёлтый на А8, коричневый на Ж9.");
    // The game on the board stays, and so does the silence.
    QTest::newRow("a wrong one") << QStringLiteral("Secret2") << QString();
}

void TestSpokenTurns::loadedGameIsTold()
{
    QFETCH(QString, typed);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("told.gmr"));
    QVERIFY(gemrow::WriteSavedGameFile(path, gemrow::test::SampleGame()));
    f->host.files.choose = [path](gemrow::SavedGameDialog) { return path; };
    f->ExpectDialogs({QStringLiteral("TFormPass")});
    if (told.isEmpty())
        f->ExpectMessages({gemrow::test::ErrorBox(QStringLiteral("Пароль введен неверно!"))});
    Start(kOpening, kOpeningColors, kOpeningCells);
    QTimer::singleShot(0, FormPass, [typed] {
        QWidget* entry = FormPass->focusWidget();
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
    });
    f->ui().MenuLoad->trigger();
    const QStringList expected = told.isEmpty() ? QStringList() : QStringList{told};
    if (!expected.isEmpty())
        WaitForNotice();
    QCOMPARE(Told(), expected);
    QTest::qWait(20);
    QCOMPARE(Told(), expected);
}

void TestSpokenTurns::endIsToldBeforeItsDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("told");
    QTest::newRow("the end command") << QStringLiteral("end") << QStringLiteral("Игра окончена. Счёт: 0.");
    QTest::newRow("a day of play") << QStringLiteral("day")
                                   << QStringLiteral("Игра окончена: прошли сутки игры. Счёт: 0.");
    QTest::newRow("a move fills the board")
        << QStringLiteral("Г5")
        << QStringLiteral("Розовый шар перешёл с Д5 на Г5. Упали шары: синий на И8, голубой на Е9, красный на И9. "
                          "Игра окончена: на поле нет места для новых шаров. Счёт: 0.");
    QTest::newRow("a strip click fills the board")
        << QStringLiteral("strip")
        << QStringLiteral("Шары упали без хода: синий на И8, голубой на Е9, красный на И9. "
                          "Игра окончена: на поле нет места для новых шаров. Счёт: 0.");
}

void TestSpokenTurns::endIsToldBeforeItsDialog()
{
    QFETCH(QString, how);
    QFETCH(QString, told);
    // 76 balls with no two alike side by side in any direction, so no drop makes a line; the room left is Г5,
    // beside the pink on Д5, and А1; and three announced cells.
    std::string board;
    for (int row = 0; row < gemrow::kBoardSize; ++row) {
        for (int col = 0; col < gemrow::kBoardSize; ++col)
            board += static_cast<char>('1' + (col + 2 * row) % 7);
        board += '\n';
    }
    const auto at = [&board](int col, int row) -> char& { return board[static_cast<std::size_t>(row * 10 + col)]; };
    at(3, 4) = '.'; // Г5
    at(0, 0) = '.'; // А1
    at(8, 7) = 'a'; // И8
    at(5, 8) = 'b'; // Е9
    at(8, 8) = 'c'; // И9
    Start(board, {1, 2, 3}, Cells({"И8", "Е9", "И9"}));
    QCOMPARE(f->state().BallCount, 76);
    f->ExpectDialogs({QStringLiteral("TFormResult"), QStringLiteral("TFormTop10")});
    ModalCloser closer;

    if (how == QLatin1String("day")) {
        f->now += 1.0;
        f->window->GameTimerTimer();
    } else if (how == QStringLiteral("Г5")) {
        f->Click(4, 4);
        WaitForNotice();
        QCOMPARE(Told(), QStringList{QStringLiteral("Выбран розовый шар на Д5.")});
        events->notes.clear();
        Do(how);
    } else {
        Do(how);
    }
    QTRY_COMPARE(f->dialogs.size(), 2);
    QCOMPARE(Told(), QStringList{told});
    // Said before the result dialog showed: a screen reader reads the dialog after it.
    qsizetype notice = -1, dialog = -1;
    for (qsizetype i = 0; i < events->notes.size(); ++i) {
        const gemrow::test::AccessibleNote& note = events->notes[i];
        if (note.type == QAccessible::ObjectShow && note.role == QAccessible::Notification && notice < 0)
            notice = i;
        if (note.type == QAccessible::ObjectShow && note.object == static_cast<QObject*>(FormResult) && dialog < 0)
            dialog = i;
    }
    QVERIFY(notice >= 0);
    QVERIFY(dialog >= 0);
    QVERIFY(notice < dialog);
    QTest::qWait(20);
    QCOMPARE(Told(), QStringList{told}); // and the turn that ended it says nothing more
}

void TestSpokenTurns::toldOnceATurnNeverDuringIt()
{
    Start(kOpening, kOpeningColors, kOpeningCells, gemrow::PreviewMode::ColorsAndCells,
          QList<int>(gemrow::test::kOpeningDropScript.begin(), gemrow::test::kOpeningDropScript.end()));
    f->state().AnimateMove = true;
    f->state().AnimateDelete = true;
    // A walk of many frames and a line that blinks; then a walk and a drop.
    for (const auto& [from, to] : {std::pair{"Е6", "Д9"}, std::pair{"А1", "Б1"}}) {
        Do(QString::fromUtf8(from));
        WaitForNotice();
        QCOMPARE(Told().size(), 1);
        events->notes.clear();
        Do(QString::fromUtf8(to));
        // The turn has run to its end, and nothing at all went to assistive technologies on the way: no frame
        // waited on them, and nothing was said.
        QVERIFY(events->notes.isEmpty());
        WaitForNotice();
        QCOMPARE(Told().size(), 1);
        QTest::qWait(20);
        QCOMPARE(Told().size(), 1);
        events->notes.clear();
    }
}

// A widget hidden and shown again in one pass of the event loop is not heard: each text shows on the other widget,
// hidden since the one before, and the one that spoke last hides.
void TestSpokenTurns::noticesTakeTurns()
{
    Start(kOpening, kOpeningColors, kOpeningCells);
    Play({{"Е6", kSelectRed}, {"А1", kSelectBrown}, {"Е6", kSelectRed}, {"Д9", kRedLine}});
    QList<const QObject*> shown;
    for (const gemrow::test::AccessibleNote& note : events->notes) {
        if (note.role != QAccessible::Notification)
            continue;
        if (note.type == QAccessible::ObjectShow) {
            QVERIFY(shown.isEmpty() || note.object != shown.last());
            shown << note.object;
        } else if (note.type == QAccessible::ObjectHide) {
            QVERIFY(!shown.isEmpty() && note.object != shown.last()); // the other one, right after the show
        }
    }
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[0], shown[2]);
    QCOMPARE(shown[1], shown[3]);
}

void TestSpokenTurns::cursorMovesTellNothing()
{
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window));
    Start(kOpening, kOpeningColors, kOpeningCells);
    auto key = [this](Qt::Key k) { QTest::keyClick(f->window->windowHandle(), k); };
    // The cursor shows at Д5, then goes to Е6 and back, along a row and across one.
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right,
                            Qt::Key_Down})
        key(k);
    QCOMPARE(f->ui().DrawGridGameField->cursorCell(), QPoint(5, 5));
    QTest::qWait(20);
    QCOMPARE(Told(), QStringList());
    // Where the cursor stands is heard with what stands there.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f->ui().DrawGridGameField);
    QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("Красный шар, Е6"));
    key(Qt::Key_Space);
    WaitForNotice();
    QCOMPARE(Told(), QStringList{kSelectRed});
}

void TestSpokenTurns::wordsAgreeWithTheirNumbers_data()
{
    QTest::addColumn<int>("balls");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("ballsSaid");
    QTest::addColumn<QString>("pointsSaid");
    QTest::newRow("5") << 5 << 5 << 5 << QStringLiteral("5 шаров") << QStringLiteral("5 очков");
    QTest::newRow("1, 6") << 1 << 12 << 6 << QStringLiteral("1 шар") << QStringLiteral("12 очков");
    QTest::newRow("2, 7") << 2 << 21 << 7 << QStringLiteral("2 шара") << QStringLiteral("21 очко");
    QTest::newRow("4, 8") << 4 << 32 << 8 << QStringLiteral("4 шара") << QStringLiteral("32 очка");
    QTest::newRow("11, 9") << 11 << 45 << 9 << QStringLiteral("11 шаров") << QStringLiteral("45 очков");
    QTest::newRow("21") << 21 << 5 << 5 << QStringLiteral("21 шар") << QStringLiteral("5 очков");
    QTest::newRow("22") << 22 << 5 << 5 << QStringLiteral("22 шара") << QStringLiteral("5 очков");
    QTest::newRow("12") << 12 << 5 << 5 << QStringLiteral("12 шаров") << QStringLiteral("5 очков");
}

void TestSpokenTurns::wordsAgreeWithTheirNumbers()
{
    QFETCH(int, balls);
    QFETCH(int, points);
    QFETCH(int, length);
    QFETCH(QString, ballsSaid);
    QFETCH(QString, pointsSaid);
    gemrow::TurnFacts loaded;
    loaded.kind = gemrow::TurnKind::Load;
    loaded.after.BallCount = balls;
    QVERIFY2(gemrow::TellTurn(loaded).contains(QStringLiteral("На поле ") + ballsSaid + QLatin1Char('.')),
             qPrintable(gemrow::TellTurn(loaded)));
    // A line whose cells are not known is told by its points alone.
    gemrow::TurnFacts moved;
    moved.kind = gemrow::TurnKind::Move;
    moved.before.Field[0][0] = 1;
    moved.after.Dest = CellPos{1, 0};
    moved.lines.push_back(gemrow::RemovedLine{points, 0, {}});
    moved.after.BallCount = -length;
    QVERIFY2(gemrow::TellTurn(moved).contains(QStringLiteral("шаров: плюс ") + pointsSaid + QLatin1Char('.')),
             qPrintable(gemrow::TellTurn(moved)));
    // Its length is worked out from them.
    QVERIFY2(gemrow::TellTurn(moved).contains(QStringLiteral("Убран ряд из %1 шаров: ").arg(length)),
             qPrintable(gemrow::TellTurn(moved)));
}

// Each language's plural forms, from its catalogue: Russian's three (one for 1, 21; few for 2 to 4, 22; many for 5
// to 20, 25) and English's two.
void TestSpokenTurns::pluralFormsInEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("balls");
    QTest::addColumn<QString>("points");
    const struct {
        int count;
        const char* russianBalls;
        const char* russianPoints;
    } counts[] = {
        {1, "1 шар", "1 очко"},     {2, "2 шара", "2 очка"},     {4, "4 шара", "4 очка"},
        {5, "5 шаров", "5 очков"},  {11, "11 шаров", "11 очков"}, {12, "12 шаров", "12 очков"},
        {21, "21 шар", "21 очко"},  {22, "22 шара", "22 очка"},   {25, "25 шаров", "25 очков"},
    };
    for (const auto& c : counts) {
        QTest::addRow("ru %d", c.count) << int(gemrow::Language::Russian) << c.count
                                        << QStringLiteral("Игра загружена. На поле %1.").arg(QString::fromUtf8(c.russianBalls))
                                        << QStringLiteral("Убран ряд из 5 шаров от А1 до Д1: плюс %1.").arg(QString::fromUtf8(c.russianPoints));
        const QString s = c.count == 1 ? QString() : QStringLiteral("s");
        QTest::addRow("en %d", c.count) << int(gemrow::Language::English) << c.count
                                        << QStringLiteral("Game loaded. %1 ball%2 on the board.").arg(c.count).arg(s)
                                        << QStringLiteral("Removed a row of 5 balls from A1 to E1: plus %1 point%2.").arg(c.count).arg(s);
    }
}

void TestSpokenTurns::pluralFormsInEachLanguage()
{
    QFETCH(int, language);
    QFETCH(int, count);
    QFETCH(QString, balls);
    QFETCH(QString, points);
    gemrow::UseLanguage(static_cast<gemrow::Language>(language));
    gemrow::TurnFacts loaded;
    loaded.kind = gemrow::TurnKind::Load;
    loaded.after.BallCount = count;
    QVERIFY2(gemrow::TellTurn(loaded).startsWith(balls), qPrintable(gemrow::TellTurn(loaded)));
    // A line of five of no known colour, scoring as many points as the row counts.
    gemrow::TurnFacts moved;
    moved.kind = gemrow::TurnKind::Move;
    moved.before.Field[0][0] = 1;
    moved.after.Dest = CellPos{1, 0};
    moved.lines.push_back(gemrow::RemovedLine{count, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}});
    QVERIFY2(gemrow::TellTurn(moved).contains(points), qPrintable(gemrow::TellTurn(moved)));
}

void TestSpokenTurns::noticesShowNothing_data()
{
    QTest::addColumn<bool>("marks");
    QTest::newRow("marks off") << false;
    QTest::newRow("marks on") << true;
}

void TestSpokenTurns::noticesShowNothing()
{
    QFETCH(bool, marks);
    Start(kOpening, kOpeningColors, kOpeningCells);
    f->state().ShowMarks = marks;
    Play({{"Е6", kSelectRed}, {"Д9", kRedLine}});
    const QList<QWidget*> notices = f->window->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^SpokenNotice")));
    QCOMPARE(notices.size(), 2);
    int showing = 0;
    for (QWidget* notice : notices) {
        QCOMPARE(notice->size(), QSize(0, 0));
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        showing += notice->isVisible() ? 1 : 0;
    }
    QCOMPARE(showing, 1);
    // The window as the screen shows it, with the last notice showing and with none.
    const QImage told = f->window->grab().toImage();
    for (QWidget* notice : notices)
        notice->hide();
    const QImage untold = f->window->grab().toImage();
    QCOMPARE(told.devicePixelRatio(), untold.devicePixelRatio());
    QVERIFY(told == untold);
}

QTEST_MAIN(TestSpokenTurns)
#include "tst_SpokenTurns.moc"
