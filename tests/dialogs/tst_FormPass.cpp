// The password dialog: its layout, the question it asks, the masked twelve-character entry, the keyboard, and
// how it closes. The dialog is driven as its callers drive it, through Ask, and answered as a player answers.
#include "PasswordPrompt.h"
#include "TFormPass.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using gemrow::test::Type;

namespace {

// The dialog's controls, looked at as a player sees them; the test never changes them.
template <class Widget>
Widget* Control(TFormPass& form, const char* name)
{
    // Done on each lookup, so a control can be asked for before the first question, as layout
    // does. A wrong name or widget type gives null.
    form.EnsureControls();
    return form.findChild<Widget*>(QLatin1String(name));
}

// Asks, and while the question stands runs answer; a question that never closes ends after five seconds.
std::optional<QString> AskAndAnswer(TFormPass& form, const QString& name, std::function<void()> answer)
{
    // Ask blocks until the question is closed, so the answer is queued beforehand and runs from
    // the event loop inside Ask. It may capture the caller's locals by reference, since they
    // outlive that call.
    QTimer::singleShot(0, &form, [answer] { answer(); });
    // Closes the question with -1, which is neither Accepted nor Rejected. The form is the timer's
    // context, so the timer cannot outlive it.
    QTimer::singleShot(5000, &form, [&form] { form.done(-1); });
    return form.Ask(name);
}

} // namespace

// Every test makes its own TFormPass without a parent, and all but layout ask through
// AskAndAnswer. The answering lambdas run while Ask is blocked and write what they see into
// locals, which are compared after it returns: a failed QCOMPARE returns only from the function it
// stands in, so inside a lambda it would not end the test.
class TestFormPass : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void asksWithTheNameAndAnEmptyEntry();
    void entryTakesTwelveCharactersShownAsHashes();
    void entryComposesBeforeCountingTwelve();
    void keyboardOrderStartsAtTheEntry();
    void closing_data();
    void closing();
    void longPromptIsNotCut();
};

void TestFormPass::layout()
{
    // Nothing is asked here: these are the sizes and texts the dialog has before its first
    // question.
    TFormPass form(nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("Запрос пароля"));
    QCOMPARE(form.size(), QSize(179, 113));
    // Equal minimum and maximum sizes are what keep the player from resizing the dialog.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowContextHelpButtonHint));

    auto* ask = Control<QLabel>(form, "LabelAsk");
    QCOMPARE(ask->pos(), QPoint(8, 16));
    // Before any question the prompt already reads with a stand-by name, in the same form that Ask
    // gives it.
    QCOMPARE(gemrow::test::ShownPrompt(form), QStringLiteral("Игрок, введите пароль:"));
    QCOMPARE(ask->font().family(), QStringLiteral("Tahoma"));
    // Sized in pixels like every other window, so all of them scale alike.
    QCOMPARE(ask->font().pixelSize(), 11);

    auto* entry = Control<QLineEdit>(form, "EditPass");
    // The entry ends at 8 + 163 = 171, in line with the Cancel button (96 + 75 = 171), which
    // leaves the 8-pixel margin on the right as well.
    QCOMPARE(entry->geometry(), QRect(8, 32, 163, 21));
    QVERIFY(entry->font().bold());
    QCOMPARE(entry->font().pixelSize(), 11);

    auto* ok = Control<QPushButton>(form, "ButtonOk");
    QCOMPARE(ok->geometry(), QRect(8, 80, 75, 25));
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QVERIFY(ok->isDefault());
    auto* cancel = Control<QPushButton>(form, "ButtonCancel");
    QCOMPARE(cancel->geometry(), QRect(96, 80, 75, 25));
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
}

void TestFormPass::asksWithTheNameAndAnEmptyEntry()
{
    TFormPass form(nullptr);
    QString shownPrompt;
    // Starts as a text the dialog would not show, so an answer that never ran is not mistaken for
    // an empty entry.
    QString shownEntry = QStringLiteral("(not asked)");
    const auto answer = [&] {
        shownPrompt = gemrow::test::ShownPrompt(form);
        shownEntry = Control<QLineEdit>(form, "EditPass")->text();
        // Types into whatever has the focus, not into EditPass by name, so this also fails if the
        // question does not start in the entry.
        Type(form.focusWidget(), QStringLiteral("Пароль1"));
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    };
    QCOMPARE(AskAndAnswer(form, QStringLiteral("Иван"), answer), std::optional<QString>(QStringLiteral("Пароль1")));
    QCOMPARE(shownPrompt, QStringLiteral("Иван, введите пароль:"));
    QCOMPARE(shownEntry, QString());

    // The next question starts empty again, and an empty name gives a prompt without one.
    QCOMPARE(AskAndAnswer(form, QString(), answer), std::optional<QString>(QStringLiteral("Пароль1")));
    // The name is put in front of a fixed rest that begins with the comma, so an empty name leaves
    // the comma first.
    QCOMPARE(shownPrompt, QStringLiteral(", введите пароль:"));
    QCOMPARE(shownEntry, QString());
}

void TestFormPass::entryTakesTwelveCharactersShownAsHashes()
{
    TFormPass form(nullptr);
    QString shown;
    const auto typeThirteen = [&] {
        // Thirteen letters: the last one, "л", is missing from the returned text because the entry
        // is full after twelve.
        Type(form.focusWidget(), QStringLiteral("абвгдеёжзийкл"));
        shown = Control<QLineEdit>(form, "EditPass")->displayText();
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    };
    QCOMPARE(AskAndAnswer(form, QStringLiteral("Игрок"), typeThirteen),
             std::optional<QString>(QStringLiteral("абвгдеёжзийк")));
    // displayText gives what the player sees, the mask characters; text would give the password
    // itself.
    QCOMPARE(shown, QString(12, QLatin1Char('#')));

    const auto typeAscii = [&] {
        // keyClicks passes each character on as Latin-1, so it serves for ASCII only; the Cyrillic
        // texts go through Type.
        QTest::keyClicks(form.focusWidget(), QStringLiteral("Ab1"));
        shown = Control<QLineEdit>(form, "EditPass")->displayText();
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    };
    QCOMPARE(AskAndAnswer(form, QStringLiteral("Игрок"), typeAscii), std::optional<QString>(QStringLiteral("Ab1")));
    QCOMPARE(shown, QStringLiteral("###"));
}

// "й" typed as "и" and a combining breve is one character of the twelve, and is returned as that one letter.
void TestFormPass::entryComposesBeforeCountingTwelve()
{
    TFormPass form(nullptr);
    QString shown;
    QString afterHome;
    const auto typeTwelveAndMore = [&] {
        // Eleven letters, then "и" with its breve, then "л". Composed, the pair is the twelfth
        // character and "л" finds no room. If the code units were counted before composing, "и"
        // would take the twelfth place and the breve would be lost.
        Type(form.focusWidget(), QStringLiteral("абвгдеёжзик") + QStringLiteral("и\u0306") + QStringLiteral("л"));
        shown = Control<QLineEdit>(form, "EditPass")->displayText();
        // A full entry takes nothing more, wherever the cursor stands.
        QTest::keyClick(form.focusWidget(), Qt::Key_Home);
        // With the cursor at the start, a full entry could make room by pushing out its last
        // letter. The text read afterwards shows that it refuses "я" instead.
        Type(form.focusWidget(), QStringLiteral("я"));
        afterHome = Control<QLineEdit>(form, "EditPass")->text();
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    };
    QCOMPARE(AskAndAnswer(form, QStringLiteral("Игрок"), typeTwelveAndMore),
             std::optional<QString>(QStringLiteral("абвгдеёжзикй")));
    QCOMPARE(shown, QString(12, QLatin1Char('#')));
    QCOMPARE(afterHome, QStringLiteral("абвгдеёжзикй"));

    const auto typeOneLetter = [&] {
        Type(form.focusWidget(), QStringLiteral("и\u0306"));
        shown = Control<QLineEdit>(form, "EditPass")->displayText();
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    };
    QCOMPARE(AskAndAnswer(form, QStringLiteral("Игрок"), typeOneLetter), std::optional<QString>(QStringLiteral("й")));
    // One mask character for two typed code units: the composing happens as the text is entered,
    // not only when it is returned.
    QCOMPARE(shown, QStringLiteral("#"));
}

void TestFormPass::keyboardOrderStartsAtTheEntry()
{
    TFormPass form(nullptr);
    QStringList order;
    const auto walk = [&] {
        // The name is noted before each Tab, so four rounds cover the three stops and the return
        // to the entry.
        for (int i = 0; i < 4; ++i) {
            order << form.focusWidget()->objectName();
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    };
    // Whatever had the focus before, a question starts in the entry.
    Control<QPushButton>(form, "ButtonCancel")->setFocus();
    // The walk ends with Esc, so there is no answer to compare, only the order noted on the way.
    QCOMPARE(AskAndAnswer(form, QStringLiteral("Игрок"), walk), std::nullopt);
    QCOMPARE(order, (QStringList{"EditPass", "ButtonOk", "ButtonCancel", "EditPass"}));
}

using Gesture = std::function<void(TFormPass&)>;

void TestFormPass::closing_data()
{
    // Each row carries its own way of closing. QFETCH looks for the exact column type, so the rows
    // wrap their lambdas in Gesture.
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("answered");

    QTest::newRow("Ok") << Gesture([](TFormPass& f) {
        QTest::mouseClick(Control<QPushButton>(f, "ButtonOk"), Qt::LeftButton);
    }) << true;
    QTest::newRow("Enter in the entry")
        << Gesture([](TFormPass& f) { QTest::keyClick(f.focusWidget(), Qt::Key_Return); }) << true;
    QTest::newRow("Отмена") << Gesture([](TFormPass& f) {
        QTest::mouseClick(Control<QPushButton>(f, "ButtonCancel"), Qt::LeftButton);
    }) << false;
    QTest::newRow("Esc") << Gesture([](TFormPass& f) { QTest::keyClick(f.focusWidget(), Qt::Key_Escape); })
                         << false;
    QTest::newRow("close box") << Gesture([](TFormPass& f) { f.close(); }) << false;
}

void TestFormPass::closing()
{
    QFETCH(Gesture, gesture);
    QFETCH(bool, answered);

    TFormPass form(nullptr);
    // The same dialog serves question after question.
    for (int round = 0; round < 2; ++round) {
        // "pw" is typed before each gesture, in both rounds. An entry not emptied between
        // questions would return "pwpw" in the second.
        const std::optional<QString> typed = AskAndAnswer(form, QStringLiteral("Игрок"), [&] {
            QTest::keyClicks(form.focusWidget(), QStringLiteral("pw"));
            gesture(form);
        });
        // A cancelled question gives nullopt, not an empty string, although a password had been
        // typed.
        QCOMPARE(typed, answered ? std::optional<QString>(QStringLiteral("pw")) : std::nullopt);
    }
}

void TestFormPass::longPromptIsNotCut()
{
    TFormPass form(nullptr);
    auto* ask = Control<QLabel>(form, "LabelAsk");
    bool whole = false;
    int height = 0;
    const auto look = [&] {
        // right() is the last column inside the label, so being less than the form's width means
        // that the label ends within the form. The width equal to the size hint means that the
        // label has the room its text asks for.
        whole = ask->geometry().right() < form.width() && ask->width() == ask->sizeHint().width();
        height = form.height();
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    };
    AskAndAnswer(form, QStringLiteral("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"), look);
    QVERIFY(whole);
    // Only the width may grow for a long name; the height stays as in layout.
    QCOMPARE(height, 113);

    QSize size;
    // The widening must not carry over: with a short prompt the same form goes back to its first
    // size. It is measured while the question stands, because Ask lays the dialog out anew.
    AskAndAnswer(form, QString(), [&] {
        size = form.size();
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    });
    QCOMPARE(size, QSize(179, 113));
}

QTEST_MAIN(TestFormPass)
#include "tst_FormPass.moc"
