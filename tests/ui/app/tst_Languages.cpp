// Every window in either language: in English no text it shows and no name it gives a screen reader holds a
// Russian letter (but the language's own name, "Русский"); in Russian its texts are the game's own, word for
// word. And a language picked in Setup reaches the open main window at once, leaving the game in play as it was.
#include "MainWindowFixture.h"

#include "DesktopMessageBoxes.h"
#include "Forms.h"
#include "GameLanguage.h"
#include "GamePaths.h"
#include "HelpWindow.h"
#include "ProfileFile.h"
#include "ShortString.h"
#include "ShownNames.h"
#include "TFormAbout.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormTop10.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>

#include <functional>

using namespace gemrow;
using gemrow::test::MainWindowFixture;

namespace {

// What a screen reader is given of an object and everything under it.
void AccessibleTexts(QAccessibleInterface* node, QStringList& texts, int depth = 0)
{
    // A null node or a level below 8 ends the branch, so with depth starting at 0 at most nine
    // levels are read. The limit also bounds the recursion if the tree is unusually deep.
    if (!node || depth > 8)
        return;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        AccessibleTexts(node->child(i), texts, depth + 1);
}

// Every text a window shows or gives a screen reader: its title, its controls' texts, tooltips and list entries,
// its menus, and the accessible tree.
QStringList TextsOf(QWidget* window)
{
    QStringList texts{window->windowTitle(), window->windowIconText()};
    // findChildren searches the whole tree below the window but leaves out the window itself, so
    // it is put in front for its own tooltip and accessible texts to be read too.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
        // A QTableWidget is also a QTableView, so it is kept out here and read through its items
        // below. Other views are read through their model, at most 50 rows of each column: a model
        // with 200 rows gives rows 0 to 49.
        if (auto* view = qobject_cast<QTableView*>(widget); view && !qobject_cast<QTableWidget*>(widget)) {
            const QAbstractItemModel* model = view->model();
            for (int col = 0; col < model->columnCount(); ++col) {
                texts << model->headerData(col, Qt::Horizontal).toString();
                for (int row = 0; row < std::min(model->rowCount(), 50); ++row)
                    texts << model->data(model->index(row, col)).toString();
            }
        }
        // Each header and cell must have an item set, since item() and horizontalHeaderItem()
        // return null where none was, and the result is used at once.
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int col = 0; col < table->columnCount(); ++col) {
                texts << table->horizontalHeaderItem(col)->text();
                for (int row = 0; row < table->rowCount(); ++row)
                    texts << table->item(row, col)->text();
            }
        }
        // An action without a tooltip of its own returns one made from its text, so the same words
        // can come twice; removeDuplicates below drops exact repeats.
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            texts << menu->title();
            for (QAction* action : menu->actions())
                texts << action->text() << action->toolTip();
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions())
                texts << action->text();
        }
        if (auto* browser = qobject_cast<QTextBrowser*>(widget))
            texts << browser->toPlainText();
    }
    AccessibleTexts(QAccessible::queryAccessibleInterface(window), texts);
    // A null QString equals an empty one, so this drops all the blank texts that widgets and the
    // accessible tree returned. An empty result therefore means that no text was found at all.
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// The texts of the modal window that opens runs, taken once it shows and then closed.
QStringList TextsOfModal(const std::function<void()>& opens)
{
    QStringList texts;
    // The timer has to run before opens is called, because opens does not return until the modal
    // window closes; the ticks arrive in that window's own event loop. The lambda may hold
    // references to locals, as the timer dies with this function.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&texts, &poll] {
        QWidget* modal = QApplication::activeModalWidget();
        // A tick that comes before the window is up does nothing, and the next one, 10 ms later,
        // tries again.
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the reading and closing, so no later tick can overwrite the texts or
        // close another window.
        poll.stop();
        texts = TextsOf(modal);
        test::ModalCloser::Close(modal);
    });
    poll.start(10);
    // If no modal window shows while this runs, the list stays empty.
    opens();
    return texts;
}

// The build supplies the path as a macro, which must expand to a string literal for QStringLiteral
// to accept it.
const QString kHelpFile = QStringLiteral(GEMROW_HELP_FILE);

} // namespace

// Checks the windows' texts in both languages. Qt Test runs init and cleanup around each data row,
// so each row has its own fixture, while the language in use outlives the fixture and is put back
// by cleanup. Shown opens one window by its row name and collects its texts; the data-driven test
// calls it twice, first in Russian and then in English, on the same fixture.
class TestLanguages : public gemrow::test::WindowTestCase {
    Q_OBJECT
private slots:
    void init()
    {
        f.emplace();
        // A best result under the default name: the best score's hint, the hall of fame and the result show it.
        THallEntry& best = f->state().HallOfFame[0];
        // The stored name is the same in both languages; what the windows show for it is
        // "Инкогнито" or "Incognito".
        best.Name = PlayerNameText::FromBytes(kDefaultPlayerName);
        best.Points = 42;
        // Times are fractions of a day: 61 seconds of 86400 show as 0:01:01, which the main
        // window's expected texts contain.
        best.GameTime = 61.0 / 86400.0;
        // The entry was written straight into the state, so the labels are refreshed by hand.
        f->window->UpdateScoreLabels();
    }
    void cleanup()
    {
        f->CheckShown();
        f.reset();
        // windowsSpeakTheLanguage does not choose Russian itself; without this the next row would
        // take its first reading in English.
        UseLanguage(Language::Russian);
    }

    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void setupAppliesTheLanguageToTheOpenGame();

private:
    QStringList Shown(const QString& window);

    // Optional, so that init can build a new fixture and cleanup can destroy it between rows.
    std::optional<MainWindowFixture> f;
};

QStringList TestLanguages::Shown(const QString& window)
{
    if (window == QLatin1String("main")) {
        f->window->show();
        return TextsOf(f->window);
    }
    if (window == QLatin1String("password")) {
        // The expected list is the dialogs already recorded plus this one, because a test calls
        // Shown twice on one fixture.
        f->ExpectDialogs(f->dialogs + QStringList{QStringLiteral("TFormPass")});
        return TextsOfModal([] { FormPass->Ask(ShownPlayerName(kDefaultPlayerName)); });
    }
    if (window == QLatin1String("message box")) {
        f->ExpectDialogs(f->dialogs + QStringList{QStringLiteral("QMessageBox")});
        DesktopMessageBoxes boxes;
        // The translation is looked up at the call, by context and Russian source text together.
        // If either stops matching the translation's entry, translate returns the source itself,
        // and the English pass fails on its Cyrillic letters.
        return TextsOfModal([&] { boxes.ShowWarning(QCoreApplication::translate("TFormSetup", "Имя игрока во время игры редактировать нельзя!")); });
    }
    if (window == QLatin1String("help")) {
        // Built anew at each call, so the second pass opens the help file chosen for English.
        HelpWindow help;
        help.ShowTopic(HelpFileIn(kHelpFile, LanguageInUse()), QStringLiteral("Content"));
        return TextsOf(&help);
    }
    if (window == QLatin1String("statistics")) {
        f->ExpectDialogs(f->dialogs + QStringList{QStringLiteral("TFormStats")});
        return TextsOfModal([this] { f->ui().MenuStats->trigger(); });
    }
    // A name that matches none of the others falls through to FormAbout, so a mistyped row name
    // would read the about window. The casts give the branches one common type.
    GameDialog* dialog = window == QLatin1String("setup")    ? static_cast<GameDialog*>(FormSetup)
                         : window == QLatin1String("top10")  ? static_cast<GameDialog*>(FormTop10)
                         : window == QLatin1String("result") ? static_cast<GameDialog*>(FormResult)
                                                             : static_cast<GameDialog*>(FormAbout);
    // Shown as a player sees it: the result dialog records the finished game as it shows.
    dialog->show();
    const QStringList texts = TextsOf(dialog);
    dialog->hide();
    return texts;
}

void TestLanguages::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("russian"); // some of what the window says in Russian, word for word
    QTest::newRow("main window and menus") << "main"
        << QStringList{"Gemrow", "Игра", "Новая", "Отменить ход", "Настройки", "Рекорды", "Статистика", "О программе",
                       "Ваш счет:",
                       "Следующие три:", "Рекорд:", "Игровое поле", "Инкогнито - 0:01:01"};
    QTest::newRow("setup") << "setup"
        << QStringList{"Настройки Gemrow", "Имя игрока:", "Инкогнито", " Язык ", "Как на рабочем столе", "Русский",
                       "English", "Победа / неудача", "Отмена"};
    QTest::newRow("password") << "password" << QStringList{"Запрос пароля", "Инкогнито, введите пароль:", "Отмена"};
    QTest::newRow("hall of fame") << "top10" << QStringList{"Рекорды Gemrow", "Место", "Имя", "Очки", "Время", "Инкогнито",
                                                            "Очистить"};
    QTest::newRow("result") << "result" << QStringList{"Результат", "Ваш счет: 0", "Ваше время: ", "Ваше место: ?"};
    QTest::newRow("about") << "about" << QStringList{"Игра Gemrow", "Версия 1.1", "Написал сию программу:",
                                                     "Команда Gemrow", "Значок игры"};
    QTest::newRow("message box") << "message box"
        << QStringList{"Gemrow - Предупреждение", "Имя игрока во время игры редактировать нельзя!"};
    QTest::newRow("help") << "help" << QStringList{"Gemrow - Помощь", "Помощь", "Содержание"};
    QTest::newRow("statistics") << "statistics"
        << QStringList{"Статистика Gemrow", "Игрок:", "Инкогнито", "Все игроки", "Сыграно игр: 0.", "Дата", "Очистить"};
}

void TestLanguages::windowsSpeakTheLanguage()
{
    QFETCH(QString, window);
    QFETCH(QStringList, russian);
    const QStringList inRussian = Shown(window);
    // A text passes as a part of the joined texts too, so "Рекорды" is also met by "Рекорды
    // Gemrow". The list need not name whole labels.
    for (const QString& text : russian)
        QVERIFY2(inRussian.contains(text) || inRussian.join('\n').contains(text),
                 qPrintable(QStringLiteral("\"%1\" not among: %2").arg(text, inRussian.join(QStringLiteral(" | ")))));

    UseLanguage(Language::English);
    // Delivers the language change events already posted, to all receivers, now: no event loop
    // runs between the switch and the next reading, so windows built earlier could otherwise still
    // hold their Russian texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList inEnglish = Shown(window);
    // With no texts at all, the loop below would pass without checking anything.
    QVERIFY(!inEnglish.isEmpty());
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    for (const QString& text : inEnglish) {
        // The list's entry, and the help where it names it.
        const QString other = QString(text).remove(QStringLiteral("Русский"));
        // Only the first 200 characters go into the message, since the help's whole page is a
        // single text.
        QVERIFY2(!other.contains(cyrillic), qPrintable(QStringLiteral("%1 says \"%2\"").arg(window, text.left(200))));
    }
    // The default name in English where a name shows.
    if (window == QLatin1String("main"))
        QVERIFY(inEnglish.contains(QStringLiteral("Incognito - 0:01:01")));
    if (window == QLatin1String("top10") || window == QLatin1String("setup"))
        QVERIFY(inEnglish.contains(QStringLiteral("Incognito")));
    if (window == QLatin1String("password"))
        QVERIFY(inEnglish.contains(QStringLiteral("Incognito, enter the password:")));
}

void TestLanguages::setupAppliesTheLanguageToTheOpenGame()
{
    f->window->show();
    f->StartGame(test::kOpening, test::kOpeningColors, test::kOpeningCells);
    f->Click(5, 5); // the red on Е6, selected
    // A copy, not a reference, so that it keeps the values from before Setup opens.
    const GameState before = f->state();
    f->ExpectDialogs({QStringLiteral("TFormSetup")});
    // Queued before the menu is triggered, because the trigger returns only after Setup closes;
    // the lambda runs inside the dialog's event loop and ends it by pressing OK.
    QTimer::singleShot(0, FormSetup, [] {
        auto* list = FormSetup->findChild<QComboBox*>(QStringLiteral("ComboBoxLanguage"));
        list->setCurrentIndex(list->findText(QStringLiteral("English")));
        FormSetup->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
    });
    f->ui().MenuSetup->trigger();
    // This comparison retries while events are processed, as the new texts may arrive by posted
    // events. The plain comparisons after it rely on the change having reached the window by then.
    QTRY_COMPARE(f->ui().MenuGame->title(), QStringLiteral("Game"));
    QCOMPARE(f->ui().MenuSetup->text(), QStringLiteral("Settings"));
    QCOMPARE(f->ui().LabelGameScoreTitle->text(), QStringLiteral("Score:"));
    QCOMPARE(f->ui().DrawGridGameField->accessibleName(), QStringLiteral("Game board"));
    // Loaded back from the settings file, so the choice is shown to be saved and not merely
    // applied to the open windows.
    QCOMPARE(ProfileFile::Load(f->settingsPath()).ReadText("Player", "Language"), QByteArray("en"));
    // The game goes on where it was: the board, the selection, the score and the clock's state.
    const GameState& after = f->state();
    QCOMPARE(after.GameStatus, before.GameStatus);
    QVERIFY(after.Field == before.Field);
    QCOMPARE(after.Selected, before.Selected);
    QCOMPARE(after.Score, before.Score);
    // An unchanged start time shows that the switch did not restart the game's clock.
    QCOMPARE(after.StartTime, before.StartTime);
}

QTEST_MAIN(TestLanguages)
#include "tst_Languages.moc"
