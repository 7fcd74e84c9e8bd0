// The Setup dialog through its controls: loading, the name guard, the coupling, OK, Cancel and failed writes.
#include "TFormSetup.h"

#include "Cp1251.h"
#include "DialogTestSupport.h"
#include "FileFaults.h"
#include "GameLanguage.h"
#include "RecordingServices.h"
#include "SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace gemrow;

namespace {

// The settings as a comparable text: the name and the ten flags.
QString Summary(const GameState& s)
{
    // The position of each digit matters, since the tests compare the text as a whole: first the
    // two preview flags, then the sounds for delete, select, move, stop and result, then the
    // animations for delete and move, and last the marks. "1111111110" is everything on but the
    // marks.
    QString flags;
    for (const bool flag : {s.ShowNextColors, s.ShowNextOnField, s.SoundDelete, s.SoundSelect, s.SoundMove,
                            s.SoundStop, s.SoundResult, s.AnimateDelete, s.AnimateMove, s.ShowMarks})
        flags += flag ? '1' : '0';
    return FromShortString(s.PlayerName) + '|' + flags;
}

} // namespace

// The tests work on the dialog as a player does: a Fixture puts a settings file in place, show
// loads the controls, clicks and keys change them, and OK or Cancel ends it. The outcome is read
// in up to four places: the GameState, the file, the recorded service calls and the message boxes.
// A second Fixture on the same path stands for the next run of the program.
class TestFormSetup : public test::DialogFileTest {
    Q_OBJECT

private:
    // Made fresh for each test: the state as the main window leaves it before the dialog is created.
    struct Fixture {
        // Without the file argument nothing is written and whatever lies at the path stays. That
        // is how a second Fixture reads what the first one's OK wrote. An empty byte array is
        // different: it makes an empty file.
        Fixture(MessageBoxes& messages, const QString& path, const std::optional<QByteArray>& file = std::nullopt)
            : services(state)
        {
            if (file)
                test::WriteAll(path, *file);
            // The state is filled before the dialog is made, since the dialog gets it by
            // reference. FirstNewGame starts as true so that showLoadsTheControls can see it
            // cleared.
            state.ShowNextColors = true;
            state.ShowNextOnField = true;
            state.FirstNewGame = true;
            dialog = std::make_unique<TFormSetup>(state, services, path, messages);
            dialog->EnsureControls();
        }
        template <class Widget>
        Widget* Child(const char* name)
        {
            return test::ControlOf<Widget>(*dialog, name);
        }

        // The dialog is declared last and so destroyed first, while the state and the services it
        // was given still exist.
        GameState state;
        test::RecordingServices services;
        std::unique_ptr<TFormSetup> dialog;
    };

    QString Path() const { return m_dir->filePath("gemrow.ini"); }

private slots:
    void init() { StartTest(); }
    void cleanup() { EndTest(); }

    void showLoadsTheControls_data()
    {
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("soundMoveTicked");
        QTest::addColumn<bool>("soundMoveEnabled");
        QTest::addColumn<bool>("marksTicked");

        // Without a file the defaults show: both previews, the default name, the move sound on and
        // the marks off.
        QTest::newRow("no file") << false << QByteArray() << "RadioButtonNextCells" << "Инкогнито" << true << true
                                 << false;
        // A ShowNext outside the known 0, 1 and 2 is read like a missing one: colours and field.
        QTest::newRow("ShowNext 7") << true << QByteArray("[Next]\nShowNext=7\n") << "RadioButtonNextCells"
                                    << "Инкогнито" << true << true << false;
        // Without the move animation the move sound's box is disabled but keeps its tick, so
        // "ticked" and "enabled" are separate columns. The next row has it the other way round:
        // enabled, not ticked.
        QTest::newRow("colours only, no move animation")
            << true << QByteArray("[Next]\nShowNext=1\n[Animation]\nMove=0\n") << "RadioButtonNextColors"
            << "Инкогнито" << true << false << false;
        QTest::newRow("nothing shown, move sound off")
            << true << QByteArray("[Next]\nShowNext=0\n[Sound]\nMove=0\n") << "RadioButtonNextNone" << "Инкогнито"
            << false << true << false;
        QTest::newRow("Cyrillic name") << true << ToCp1251(QStringLiteral("[Player]\nName=Ёжик №1\n"))
                                                  << "RadioButtonNextCells" << "Ёжик №1" << true << true << false;
        // A key with an empty value is not a missing key: the name stays empty instead of becoming
        // the default.
        QTest::newRow("empty name") << true << QByteArray("[Player]\nName=\n") << "RadioButtonNextCells" << ""
                                    << true << true << false;
        QTest::newRow("marks on") << true << QByteArray("[Board]\nMarks=1\n") << "RadioButtonNextCells"
                                  << "Инкогнито" << true << true << true;
    }
    void showLoadsTheControls()
    {
        QFETCH(bool, hasFile);
        QFETCH(QByteArray, file);
        QFETCH(QString, radio);
        QFETCH(QString, name);
        QFETCH(bool, soundMoveTicked);
        QFETCH(bool, soundMoveEnabled);
        QFETCH(bool, marksTicked);

        Fixture f(*messages, Path(), hasFile ? std::optional(file) : std::nullopt);
        f.dialog->show();
        QVERIFY(!f.state.FirstNewGame);
        QCOMPARE(f.Child<QLineEdit>("EditPlayerName")->text(), name);
        // All three buttons are looked at, so a second one checked by mistake fails too.
        for (const char* button : {"RadioButtonNextNone", "RadioButtonNextColors", "RadioButtonNextCells"})
            QCOMPARE(f.Child<QRadioButton>(button)->isChecked(), radio == QLatin1String(button));
        QCOMPARE(f.Child<QCheckBox>("CheckBoxSoundMove")->isChecked(), soundMoveTicked);
        QCOMPARE(f.Child<QCheckBox>("CheckBoxSoundMove")->isEnabled(), soundMoveEnabled);
        QCOMPARE(f.Child<QCheckBox>("CheckBoxBallMarks")->isChecked(), marksTicked);
        // Loading the controls must not repaint anything; the game hears of the settings only on
        // OK.
        QVERIFY(f.services.log.empty());
    }

    void layoutFollowsTheForm()
    {
        Fixture f(*messages, Path());
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Настройки Gemrow"));
        QCOMPARE(f.dialog->size(), QSize(305, 348));
        QCOMPARE(f.dialog->minimumSize(), f.dialog->maximumSize());
        QCOMPARE(f.dialog->font().family(), QStringLiteral("MS Sans Serif"));

        struct Control {
            const char* name;
            const char* parent;
            QRect place;
            // Null for the edit and the two lists, which have no fixed text to compare.
            const char* text;
        };
        // Places are relative to the parent named beside them: RadioButtonNextNone at (8, 24) in a
        // group at (8, 56) stands at (16, 80) in the dialog. A control moved to another parent
        // therefore needs new numbers, even if it looks the same on the screen.
        const Control controls[] = {
            {"LabelPlayerName", "FormSetup", {8, 8, 129, 13}, "Имя игрока:"},
            {"EditPlayerName", "FormSetup", {8, 23, 129, 21}, nullptr},
            {"GroupBoxNext", "FormSetup", {8, 56, 129, 105}, " Следующие шары "},
            {"RadioButtonNextNone", "GroupBoxNext", {8, 24, 113, 17}, "Не показывать"},
            {"RadioButtonNextColors", "GroupBoxNext", {8, 48, 113, 17}, "Только цвета"},
            {"RadioButtonNextCells", "GroupBoxNext", {8, 72, 113, 17}, "Цвета и на поле"},
            {"GroupBoxAnimation", "FormSetup", {144, 8, 153, 81}, " Анимация "},
            {"CheckBoxAnimateDelete", "GroupBoxAnimation", {8, 24, 129, 17}, "Удаление линии"},
            {"CheckBoxAnimateMove", "GroupBoxAnimation", {8, 48, 129, 17}, "Перемещение шара"},
            {"GroupBoxSound", "FormSetup", {144, 96, 153, 153}, " Звук "},
            {"CheckBoxSoundDelete", "GroupBoxSound", {8, 24, 137, 17}, "Удаление линии"},
            {"CheckBoxSoundSelect", "GroupBoxSound", {8, 48, 137, 17}, "Выделенный шар"},
            {"CheckBoxSoundMove", "GroupBoxSound", {8, 72, 137, 17}, "Перемещение шара"},
            {"CheckBoxSoundStop", "GroupBoxSound", {8, 96, 137, 17}, "Переместить нельзя"},
            {"CheckBoxSoundResult", "GroupBoxSound", {8, 120, 137, 17}, "Победа / неудача"},
            {"GroupBoxView", "FormSetup", {8, 168, 129, 89}, " Вид "},
            {"CheckBoxBallMarks", "GroupBoxView", {8, 24, 113, 17}, "Значки на шарах"},
            {"LabelZoom", "GroupBoxView", {8, 46, 113, 13}, "Масштаб:"},
            {"ComboBoxZoom", "GroupBoxView", {8, 61, 113, 21}, nullptr},
            {"GroupBoxLanguage", "FormSetup", {8, 264, 289, 42}, " Язык "},
            {"ComboBoxLanguage", "GroupBoxLanguage", {8, 15, 273, 21}, nullptr},
            {"ButtonOk", "FormSetup", {72, 312, 75, 25}, "OK"},
            {"ButtonCancel", "FormSetup", {160, 312, 75, 25}, "Отмена"},
        };
        for (const Control& c : controls) {
            QWidget* widget = f.Child<QWidget>(c.name);
            QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(c.parent));
            QCOMPARE(widget->geometry(), c.place);
            if (!c.text)
                continue;
            QString text;
            // Check boxes, radio buttons and push buttons are all QAbstractButton, so three casts
            // cover every control with a text. A widget of another kind leaves the text empty and
            // fails the comparison.
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* box = qobject_cast<QGroupBox*>(widget))
                text = box->title();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            QCOMPARE(text, QString::fromUtf8(c.text));
        }
        auto* edit = f.Child<QLineEdit>("EditPlayerName");
        QCOMPARE(edit->maxLength(), 20);
        QCOMPARE(edit->font().family(), QStringLiteral("Tahoma"));
        QVERIFY(edit->font().bold());
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::blue));
        QVERIFY(f.Child<QPushButton>("ButtonOk")->isDefault());

        // Keyboard order; the move-animation box comes before the delete-animation box, the marks and the zoom
        // right after the preview group, the language after the sounds.
        const char* const order[] = {"EditPlayerName",        "RadioButtonNextNone", "RadioButtonNextColors",
                                     "RadioButtonNextCells",  "CheckBoxBallMarks",   "ComboBoxZoom",
                                     "CheckBoxSoundDelete",   "CheckBoxSoundSelect", "CheckBoxSoundMove",
                                     "CheckBoxSoundStop",     "CheckBoxSoundResult", "ComboBoxLanguage", "ButtonOk",
                                     "ButtonCancel",          "CheckBoxAnimateMove", "CheckBoxAnimateDelete",
                                     "EditPlayerName"};
        QWidget* widget = f.Child<QWidget>(order[0]);
        // Follows Qt's own focus chain and skips the widgets that take no focus, such as labels.
        // The first name stands again at the end of the list, so the walk also proves that the
        // chain closes into a ring with nothing left over.
        for (std::size_t i = 1; i < std::size(order); ++i) {
            do
                widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus);
            QCOMPARE(widget->objectName(), QLatin1String(order[i]));
        }
    }

    // The zoom's list: every step, the stored one shown (any number read as its step), and OK keeps the one picked.
    void zoomListShowsAndKeepsTheStep_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no key") << QByteArray("[Board]\nMarks=1\n") << "100 %";
        QTest::newRow("150") << QByteArray("[Board]\nZoom=150\n") << "150 %";
        // Hexadecimal is read as well: 0x96 is 150.
        QTest::newRow("0x96") << QByteArray("[Board]\nZoom=0x96\n") << "150 %";
        // A number between two steps goes down to the lower one, so 299 gives 250 and not the
        // nearer 300. A number beyond the last step, such as 301, is not cut to 300 but falls back
        // to 100.
        QTest::newRow("between steps") << QByteArray("[Board]\nZoom=299\n") << "250 %";
        QTest::newRow("out of range") << QByteArray("[Board]\nZoom=301\n") << "100 %";
    }
    void zoomListShowsAndKeepsTheStep()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        Fixture f(*messages, Path(), file);
        f.dialog->show();
        auto* list = f.Child<QComboBox>("ComboBoxZoom");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, (QStringList{"100 %", "125 %", "150 %", "175 %", "200 %", "250 %", "300 %"}));
        QCOMPARE(list->currentText(), shown);
        // The buddy ties the caption to the list, for keyboard access and for screen readers.
        QCOMPARE(f.Child<QLabel>("LabelZoom")->buddy(), list);

        // Picked by its text, so the test does not depend on the step's index. None of the rows
        // starts at 175 %, so OK has a real change to store.
        list->setCurrentIndex(list->findText(QStringLiteral("175 %")));
        QTest::mouseClick(f.Child<QPushButton>("ButtonOk"), Qt::LeftButton);
        QCOMPARE(f.state.Zoom, 175);
        // Stored as a plain decimal number, without the percent sign, however it was written
        // before.
        QCOMPARE(ProfileFile::Load(Path()).ReadText("Board", "Zoom"), QByteArray("175"));
        // Made without file content, so this dialog shows what OK has just written.
        Fixture again(*messages, Path());
        again.dialog->show();
        QCOMPARE(again.Child<QComboBox>("ComboBoxZoom")->currentText(), QStringLiteral("175 %"));
    }

    // The language's list: the desktop's first, then each language in itself; the stored word shown, an unknown
    // one as the desktop's and kept as it is unless the player picks another; OK writes the pick and the game
    // speaks it at once.
    void languageListShowsKeepsAndApplies_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("picked");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("speaks");
        // The list's indexes are 0 for the desktop's language, 1 for Russian and 2 for English,
        // while "speaks" holds Language values. The two are different numberings.
        const int russian = int(Language::Russian);
        const int english = int(Language::English);
        QTest::newRow("desktop's, unchanged") << QByteArray("") << 0 << 0 << QByteArray("") << russian;
        QTest::newRow("desktop's to English") << QByteArray("") << 0 << 2 << QByteArray("en") << english;
        QTest::newRow("English to Russian") << QByteArray("en") << 2 << 1 << QByteArray("ru") << russian;
        QTest::newRow("Russian to the desktop's") << QByteArray("ru") << 1 << 0 << QByteArray("") << russian;
        // "de" shows as index 0, just like an empty word. With index 0 left as it is, OK writes
        // "de" back and not an empty word, so looking at the settings does not lose it.
        QTest::newRow("unknown, unchanged") << QByteArray("de") << 0 << 0 << QByteArray("de") << russian;
        QTest::newRow("unknown to English") << QByteArray("de") << 0 << 2 << QByteArray("en") << english;
    }
    void languageListShowsKeepsAndApplies()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, shown);
        QFETCH(int, picked);
        QFETCH(QByteArray, written);
        QFETCH(int, speaks);
        // The desktop (pinned for the tests) speaks Russian; the stored word alone decides otherwise.
        UseStoredLanguage(std::string_view(stored.constData(), static_cast<std::size_t>(stored.size())));
        Fixture f(*messages, Path(), "[Player]\nName=Ann\nLanguage=" + stored + "\n");
        f.dialog->show();
        auto* list = f.Child<QComboBox>("ComboBoxLanguage");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        const bool inEnglish = LanguageInUse() == Language::English;
        // Only the first item follows the language in use; the two languages are written in
        // themselves, so that a player can find his own.
        QCOMPARE(items, (QStringList{inEnglish ? "Desktop language" : "Как на рабочем столе", "Русский", "English"}));
        QCOMPARE(list->accessibleName(), inEnglish ? QStringLiteral("Language") : QStringLiteral("Язык"));
        QCOMPARE(list->currentIndex(), shown);

        // For the unchanged rows this sets the index the list already has, which Qt does not
        // report as a change.
        list->setCurrentIndex(picked);
        QTest::mouseClick(f.Child<QPushButton>("ButtonOk"), Qt::LeftButton);
        // The choice is checked as the stored word in the state and in the file, and below as the
        // language now spoken: for "de" the word stays and the language is still the desktop's.
        QCOMPARE(QByteArray(f.state.LanguageChoice.View().data(), qsizetype(f.state.LanguageChoice.View().size())),
                 written);
        QCOMPARE(ProfileFile::Load(Path()).ReadText("Player", "Language"), written);
        QCOMPARE(int(LanguageInUse()), speaks);
        // The dialog itself speaks it too, for its next showing, once the windows have heard of it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(f.dialog->windowTitle(), speaks == int(Language::English) ? "Gemrow settings" : "Настройки Gemrow");
        // The language belongs to the whole process, not to the Fixture, so it is put back for the
        // rows and tests that follow.
        UseLanguage(Language::Russian);
    }

    // The default name shows in the language in use, and OK writes back its stored bytes unless the player
    // changed what the edit showed; a player's own name shows and stays as it is.
    void defaultNameShowsTranslatedAndKeepsItsBytes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed"); // empty: the edit left as it showed
        QTest::addColumn<QByteArray>("written");
        // The default name as the bytes that are stored, not as text. The constant is copied with
        // its length, without relying on a closing zero.
        const QByteArray incognito(kDefaultPlayerName.data(), qsizetype(kDefaultPlayerName.size()));
        const int russian = int(Language::Russian);
        const int english = int(Language::English);
        QTest::newRow("default, Russian") << incognito << russian << "Инкогнито" << "" << incognito;
        // The edit shows "Incognito", but the file must get the stored default and not the English
        // word: otherwise the name would stop following the language once the dialog had been
        // closed with OK.
        QTest::newRow("default, English") << incognito << english << "Incognito" << "" << incognito;
        QTest::newRow("default, English, edited") << incognito << english << "Incognito" << "Bob" << QByteArray("Bob");
        // Setting the text that is already shown counts as no change, so the default's bytes are
        // kept.
        QTest::newRow("default, English, typed anew as shown")
            << incognito << english << "Incognito" << "Incognito" << incognito;
        QTest::newRow("default, Russian, edited") << incognito << russian << "Инкогнито" << "Ира" << ToCp1251("Ира");
        QTest::newRow("own, English") << QByteArray("Ann") << english << "Ann" << "" << QByteArray("Ann");
        // A player who types the default name himself ends up with the same bytes as the default.
        QTest::newRow("own, Russian, typed as the default")
            << QByteArray("Ann") << russian << "Ann" << "Инкогнито" << incognito;
    }
    void defaultNameShowsTranslatedAndKeepsItsBytes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, language);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        // Set before the dialog is made and shown, since the name is translated as it is loaded
        // into the edit.
        UseLanguage(static_cast<Language>(language));
        Fixture f(*messages, Path(), "[Player]\nName=" + stored + "\n");
        f.dialog->show();
        auto* edit = f.Child<QLineEdit>("EditPlayerName");
        QCOMPARE(edit->text(), shown);
        // An empty "typed" leaves the edit alone, so this test cannot have a row in which the
        // player clears the name.
        if (!typed.isEmpty())
            edit->setText(typed);
        QTest::mouseClick(f.Child<QPushButton>("ButtonOk"), Qt::LeftButton);
        // Compared as raw bytes from the file, because the text shown would look right even if the
        // translated word had been stored.
        QCOMPARE(ProfileFile::Load(Path()).ReadText("Player", "Name"), written);
        UseLanguage(Language::Russian);
    }

    void moveSoundFollowsMoveAnimationAndKeepsItsTick()
    {
        Fixture f(*messages, Path());
        f.dialog->show();
        auto* animate = f.Child<QCheckBox>("CheckBoxAnimateMove");
        auto* sound = f.Child<QCheckBox>("CheckBoxSoundMove");
        // Three clicks take the animation off, on and off again. The sound's box follows by being
        // disabled and enabled, and its tick is left alone each time.
        QTest::mouseClick(animate, Qt::LeftButton);
        QVERIFY(!animate->isChecked());
        QVERIFY(!sound->isEnabled());
        QVERIFY(sound->isChecked());
        QTest::mouseClick(animate, Qt::LeftButton);
        QVERIFY(sound->isEnabled());
        QTest::mouseClick(animate, Qt::LeftButton);

        QTest::mouseClick(f.Child<QPushButton>("ButtonOk"), Qt::LeftButton);
        // OK reads the tick of a disabled box too: the sound stays on in the settings while the
        // animation is off, and is there again when the animation comes back.
        QVERIFY(f.state.SoundMove);
        QVERIFY(!f.state.AnimateMove);
        const ProfileFile file = ProfileFile::Load(Path());
        QCOMPARE(file.ReadText("Sound", "Move"), QByteArray("1"));
        QCOMPARE(file.ReadText("Animation", "Move"), QByteArray("0"));
        // The marks were not touched, yet they are in the file: OK writes the settings as a whole,
        // not just what changed.
        QCOMPARE(file.ReadText("Board", "Marks"), QByteArray("0"));
    }

    void eachControlReachesItsOwnSetting_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("flags");
        // From the defaults, 1111111110, one click changes one setting.
        QTest::newRow("nothing shown") << "RadioButtonNextNone" << "0011111110";
        // The radio buttons work on the first two digits together: "00" shows nothing, "10" only
        // the colours, "11" the colours and the field.
        QTest::newRow("colours only") << "RadioButtonNextColors" << "1011111110";
        QTest::newRow("sound delete") << "CheckBoxSoundDelete" << "1101111110";
        QTest::newRow("sound select") << "CheckBoxSoundSelect" << "1110111110";
        QTest::newRow("sound move") << "CheckBoxSoundMove" << "1111011110";
        QTest::newRow("sound stop") << "CheckBoxSoundStop" << "1111101110";
        QTest::newRow("sound result") << "CheckBoxSoundResult" << "1111110110";
        QTest::newRow("animate delete") << "CheckBoxAnimateDelete" << "1111111010";
        // Only the ninth digit falls. The move sound, the fifth, stays 1 although its box is
        // disabled by this click.
        QTest::newRow("animate move") << "CheckBoxAnimateMove" << "1111111100";
        QTest::newRow("marks") << "CheckBoxBallMarks" << "1111111111";
    }
    // OK takes each control's value into its own setting, and the next dialog, made from the file, shows it in
    // the same control.
    void eachControlReachesItsOwnSetting()
    {
        QFETCH(QString, control);
        QFETCH(QString, flags);
        Fixture f(*messages, Path());
        f.dialog->show();
        auto* button = f.Child<QAbstractButton>(qPrintable(control));
        QTest::mouseClick(button, Qt::LeftButton);
        // Noted before OK. It is true for the radio buttons and the marks, and false for the boxes
        // that start ticked.
        const bool ticked = button->isChecked();
        QTest::mouseClick(f.Child<QPushButton>("ButtonOk"), Qt::LeftButton);
        QCOMPARE(Summary(f.state), QStringLiteral("Инкогнито|") + flags);

        Fixture again(*messages, Path());
        again.dialog->show();
        // The second state was filled from the file alone, so a setting written under another's
        // key would show up here, even if both states looked right by themselves.
        QCOMPARE(Summary(again.state), Summary(f.state));
        QCOMPARE(again.Child<QAbstractButton>(qPrintable(control))->isChecked(), ticked);
    }

    void nameIsGuardedWhilePlaying_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("guarded");
        // Only a running game guards the name: in a paused one it may be changed, as it may before
        // and after a game.
        QTest::newRow("idle") << int(Status::Idle) << false;
        QTest::newRow("playing") << int(Status::Playing) << true;
        QTest::newRow("paused") << int(Status::Paused) << false;
        QTest::newRow("over") << int(Status::Over) << false;
    }
    void nameIsGuardedWhilePlaying()
    {
        QFETCH(int, status);
        QFETCH(bool, guarded);
        const QString refusal = QStringLiteral("Имя игрока во время игры редактировать нельзя!");
        // The expected boxes are announced before the dialog can show one; the rows without the
        // guard expect none.
        messages->Expect(guarded ? QStringList{test::WarningBox(refusal)} : QStringList());
        Fixture f(*messages, Path(), QByteArray("[Player]\nName=Bob\n"));
        f.state.GameStatus = static_cast<Status>(status);
        f.dialog->show();
        auto* edit = f.Child<QLineEdit>("EditPlayerName");
        // Moving the cursor is no edit and brings up no warning. It also puts the "x" behind the
        // name, giving "Bobx".
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "x");
        if (guarded) {
            QCOMPARE(messages->texts, QStringList{refusal});
            QCOMPARE(messages->captions, QStringList{QStringLiteral("Gemrow - Предупреждение")});
            // The refusal leaves the text as it was, not only the setting.
            QCOMPARE(edit->text(), QStringLiteral("Bob"));
        } else {
            QVERIFY(messages->texts.isEmpty());
            QCOMPARE(edit->text(), QStringLiteral("Bobx"));
        }
        QTest::mouseClick(f.Child<QPushButton>("ButtonOk"), Qt::LeftButton);
        QCOMPARE(QString::fromLatin1(f.state.PlayerName.View()), guarded ? "Bob" : "Bobx");
        // Still the one warning from typing: OK itself does not bring up another.
        QCOMPARE(messages->texts.size(), guarded ? 1 : 0);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close box") << "close";
        QTest::newRow("Esc while shown modally") << "exec";
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, how);
        Fixture f(*messages, Path());
        const QString before = Summary(f.state);
        // Touches the name, the preview, a sound, an animation and the marks. Turning off the move
        // animation also disables the move sound's box, which the next showing has to undo.
        auto change = [&] {
            f.Child<QLineEdit>("EditPlayerName")->setText("Changed");
            QTest::mouseClick(f.Child<QRadioButton>("RadioButtonNextNone"), Qt::LeftButton);
            QTest::mouseClick(f.Child<QCheckBox>("CheckBoxSoundDelete"), Qt::LeftButton);
            QTest::mouseClick(f.Child<QCheckBox>("CheckBoxAnimateMove"), Qt::LeftButton);
            QTest::mouseClick(f.Child<QCheckBox>("CheckBoxBallMarks"), Qt::LeftButton);
        };
        if (how == "exec") {
            // The changes and the Esc are queued, since exec() returns only when the dialog has
            // closed.
            QTimer::singleShot(0, f.dialog.get(), [&] {
                change();
                QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
            });
            QCOMPARE(f.dialog->exec(), int(QDialog::Rejected));
        } else {
            f.dialog->show();
            change();
            if (how == "button")
                QTest::mouseClick(f.Child<QPushButton>("ButtonCancel"), Qt::LeftButton);
            else if (how == "escape")
                QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
            else
                f.dialog->close();
            // Each way out must give Rejected, so a caller cannot take the close box for an OK.
            QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
        }
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(Summary(f.state), before);
        // There was no file before, and a cancelled dialog must not leave one with the defaults in
        // it.
        QVERIFY(!QFile::exists(Path()));
        QVERIFY(f.services.log.empty());

        // The next showing drops the edits.
        f.dialog->show();
        // The same dialog is shown again, so its controls still held the dropped edits until show
        // loaded them afresh from the settings.
        QCOMPARE(f.Child<QLineEdit>("EditPlayerName")->text(), QStringLiteral("Инкогнито"));
        QVERIFY(f.Child<QRadioButton>("RadioButtonNextCells")->isChecked());
        QVERIFY(f.Child<QCheckBox>("CheckBoxSoundDelete")->isChecked());
        QVERIFY(f.Child<QCheckBox>("CheckBoxSoundMove")->isEnabled());
        QVERIFY(!f.Child<QCheckBox>("CheckBoxBallMarks")->isChecked());
    }

    void okAppliesWritesRepaintsAndCloses()
    {
        // A section the game does not know, to show further down that writing the settings keeps
        // what others have put into the file.
        Fixture f(*messages, Path(), QByteArray("[Custom]\nKeep=1\n"));
        f.dialog->show();
        // A letter typed as base and accent, and a character the code page lacks.
        f.Child<QLineEdit>("EditPlayerName")->setText(QString::fromUtf16(u"Ли\u0306 日"));
        QTest::mouseClick(f.Child<QRadioButton>("RadioButtonNextColors"), Qt::LeftButton);
        QTest::mouseClick(f.Child<QCheckBox>("CheckBoxSoundSelect"), Qt::LeftButton);
        QTest::mouseClick(f.Child<QCheckBox>("CheckBoxAnimateDelete"), Qt::LeftButton);
        QTest::mouseClick(f.Child<QCheckBox>("CheckBoxBallMarks"), Qt::LeftButton);
        // Return is sent to the dialog and not to a control; it works through the default button,
        // OK.
        QTest::keyClick(f.dialog.get(), Qt::Key_Return);

        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
        // The base letter and its accent become the one letter "й", and the character missing from
        // the code page becomes "?". Of the flags, the second is 0 for colours only, the fourth
        // for the select sound, the eighth for the delete animation, and the last is 1 for the
        // marks.
        QCOMPARE(Summary(f.state), QStringLiteral("Лй ?|1010111011"));
        // Both views are repainted, once each: the marks change the balls on the field, and the
        // preview setting changes the next balls.
        QCOMPARE(f.services.log, (std::vector<std::string>{"RepaintGameField", "RepaintNextBalls"}));

        // Read into a fresh state, so the comparison rests on the file and not on what the dialog
        // left in memory.
        GameState reread;
        ReadSettings(Path(), reread);
        QCOMPARE(Summary(reread), Summary(f.state));
        QCOMPARE(ProfileFile::Load(Path()).ReadText("Next", "ShowNext"), QByteArray("1"));
        QCOMPARE(ProfileFile::Load(Path()).ReadText("Custom", "Keep"), QByteArray("1"));
        QCOMPARE(ProfileFile::Load(Path()).ReadText("Board", "Marks"), QByteArray("1"));
    }

    void failedWriteKeepsTheDialogOpen_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::newRow("a directory in the file's place") << true;
        QTest::newRow("disk full") << false;
    }
    void failedWriteKeepsTheDialogOpen()
    {
        QFETCH(bool, directory);
        // The message names the full path, so it is the same for both rows, whatever the reason
        // for the failure.
        messages->Expect({test::ErrorBox("Unable to write to " + Path())});
        const QByteArray old = "[Player]\nName=Old\n[Custom]\nKeep=1\n";
        if (directory)
            QVERIFY(QDir(m_dir->path()).mkdir("gemrow.ini"));
        // With the directory in place there is no file to write first. The other row starts with
        // old settings, whose survival is checked below.
        Fixture f(*messages, Path(), directory ? std::nullopt : std::optional(old));
        f.dialog->show();
        f.Child<QLineEdit>("EditPlayerName")->setText("New");
        QTest::mouseClick(f.Child<QCheckBox>("CheckBoxSoundStop"), Qt::LeftButton);
        {
            // The limit lasts only for this block, so that reading the file back and the later
            // steps run without it. The optional lets the directory row go through the same block
            // with no limit. A limit of 16 is far below the 34 bytes of the old file, so the new
            // settings cannot fit.
            std::optional<test::FileSizeLimit> full;
            if (!directory)
                full.emplace(16);
            QTest::mouseClick(f.Child<QPushButton>("ButtonOk"), Qt::LeftButton);
        }
        QCOMPARE(messages->texts, QStringList{"Unable to write to " + Path()});
        QCOMPARE(messages->captions, QStringList{QStringLiteral("Gemrow - Ошибка")});
        // The dialog stays open so that the player can try again or cancel, and no repaint is
        // asked for.
        QVERIFY(f.dialog->isVisible());
        QVERIFY(f.services.log.empty());
        // What OK applied stays in effect.
        QCOMPARE(QString::fromLatin1(f.state.PlayerName.View()), QStringLiteral("New"));
        // The box started ticked, so the one click turned the sound off, and the state keeps that
        // although the file could not take it.
        QVERIFY(!f.state.SoundStop);
        // A failed write must not leave half a file: the old settings are still there in full, or
        // the directory is still a directory.
        if (directory)
            QVERIFY(QFileInfo(Path()).isDir());
        else
            QCOMPARE(test::ReadAll(Path()), old);

        // Cancel still closes it.
        QTest::mouseClick(f.Child<QPushButton>("ButtonCancel"), Qt::LeftButton);
        QVERIFY(!f.dialog->isVisible());
    }
};

QTEST_MAIN(TestFormSetup)
#include "tst_FormSetup.moc"
