// Every window under the desktop's dark and high-contrast schemes: each text reads at least as WCAG asks (or as
// well as under the light scheme, where that is less), the disabled and selected texts keep the scheme's own
// colours, the main window keeps its face, and open windows follow a change of scheme.
#include "ColourSchemes.h"
#include "Cp1251.h"
#include "DesktopMessageBoxes.h"
#include "GameApplication.h"
#include "HelpWindow.h"
#include "MainWindowFixture.h"
#include "SchemeColours.h"
#include "TFormAbout.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormTop10.h"
#include "TextContrast.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextBrowser>
#include <QToolTip>

#include <algorithm>
#include <optional>

using namespace gemrow;
using namespace gemrow::test;

namespace {

// The contrast WCAG asks of body text (level AA), written out here rather than taken from the colours the game
// chooses by it.
constexpr double kWcagContrast = 4.5;

// The windows measured, by the name the rows give them.
const QStringList kWindows = {"FormMain", "MenuGame", "MenuHelp", "BestScoreHint", "FormSetup", "FormPass",
                              "FormTop10", "FormResult", "FormAbout", "MessageBox", "Help"};

QString Describe(const TextSample& sample)
{
    return QStringLiteral("%1: %2 on %3, %4:1")
        .arg(sample.name, sample.text.name(), sample.background.name())
        .arg(sample.contrast, 0, 'f', 2);
}

// Shown, with no control focused: a focus frame or an edit's cursor is no text.
QDialog* Shown(QDialog* dialog)
{
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        qWarning("%s never showed", qPrintable(dialog->objectName()));
    if (QWidget* focus = dialog->focusWidget())
        focus->clearFocus();
    return dialog;
}

// A control's boundary as drawn: the strongest of the pixels on the two outermost lines of `box` against the
// commonest colour of those just outside it. With `inside`, its state instead: the strongest pixel well inside
// the box (a check mark, a radio button's dot) against the commonest there.
double BoundaryContrast(const QImage& shown, const QRect& box, bool inside = false)
{
    QHash<QRgb, int> around;
    QList<QRgb> marks;
    const QRect outer = box.adjusted(-2, -2, 2, 2);
    const QRect core = box.adjusted(3, 3, -3, -3);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!shown.rect().contains(x, y))
                continue;
            const QRgb pixel = shown.pixel(x, y);
            const bool inBox = box.contains(x, y);
            const bool onEdge = inBox && !box.adjusted(2, 2, -2, -2).contains(x, y);
            if (inside ? core.contains(x, y) : onEdge)
                marks << pixel;
            if (inside ? core.contains(x, y) : !inBox)
                ++around[pixel];
        }
    QRgb background = 0;
    int most = -1;
    for (auto it = around.cbegin(); it != around.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    double strongest = 1;
    for (const QRgb mark : marks)
        strongest = std::max(strongest, ContrastRatio(QColor(mark), QColor(background)));
    return strongest;
}

} // namespace

class TestColourSchemes : public WindowTestCase {
    Q_OBJECT

    QPalette m_light;

    // A running game, the windows opened on it as the player opens them, and what each shows measured.
    // switchTo gives the application another scheme while the window is open, before it is measured.
    QList<TextSample> TextsOf(const QString& window, const std::optional<QPalette>& switchTo = {})
    {
        MainWindowFixture f;
        f.StartGame(kOpening, kOpeningColors, kOpeningCells);
        f.state().Score = 120;
        f.state().HallOfFame[0].Name = ToPlayerName(QStringLiteral("Инкогнито"));
        f.state().HallOfFame[0].Points = 245;
        f.state().HallOfFame[0].GameTime = 0.01;
        f.state().HallPlace = 1; // the hall of fame marks the newest result's place
        f.window->UpdateScoreLabels();
        f.window->RepaintGameField();

        const auto measured = [&](QWidget& shown) {
            if (switchTo)
                UseSchemePalette(*switchTo);
            return MeasureTexts(shown);
        };
        QList<TextSample> texts;
        if (window == "FormMain") {
            texts = measured(*f.window);
        } else if (window == "MenuGame" || window == "MenuHelp") {
            QMenu* menu = window == "MenuGame" ? f.ui().MenuGame : f.ui().MenuHelp;
            menu->popup(f.window->mapToGlobal(QPoint(0, 0)));
            if (QTest::qWaitForWindowExposed(menu))
                texts = measured(*menu);
            menu->hide();
        } else if (window == "BestScoreHint") {
            QLabel* best = f.ui().LabelBestScore;
            QToolTip::showText(best->mapToGlobal(best->rect().center()), best->toolTip(), best);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible())
                    texts = measured(*top);
            QToolTip::hideText();
        } else if (window == "FormSetup") {
            QDialog* setup = Shown(FormSetup);
            // The name is shown selected, in the scheme's selection colours; here it is measured as typed.
            setup->findChild<QLineEdit*>(QStringLiteral("EditPlayerName"))->deselect();
            texts = measured(*setup);
            setup->hide();
        } else if (window == "FormPass") {
            FormPass->EnsureControls();
            FormPass->findChild<QLineEdit*>(QStringLiteral("EditPass"))->setText(QStringLiteral("тайна"));
            texts = measured(*Shown(FormPass));
            FormPass->hide();
        } else if (window == "FormTop10" || window == "FormResult" || window == "FormAbout") {
            QDialog* dialog = window == "FormTop10"    ? static_cast<QDialog*>(FormTop10)
                              : window == "FormResult" ? static_cast<QDialog*>(FormResult)
                                                       : static_cast<QDialog*>(FormAbout);
            texts = measured(*Shown(dialog));
            dialog->hide();
        } else if (window == "MessageBox") {
            f.ExpectDialogs({"QMessageBox"});
            QTimer look;
            int turns = 1000; // neither a box that never shows nor one that does not close holds the test
            bool seen = false;
            connect(&look, &QTimer::timeout, [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (--turns <= 0) {
                    look.stop();
                    if (box)
                        box->hide();
                    return;
                }
                if (!box || !box->isVisible() || seen)
                    return;
                seen = true;
                if (QWidget* focus = box->focusWidget())
                    focus->clearFocus();
                texts = measured(*box);
                QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
            });
            look.start(1);
            DesktopMessageBoxes().ShowError(QStringLiteral("Не удалось записать таблицу рекордов в файл!"));
            look.stop();
        } else if (window == "Help") {
            HelpWindow help;
            help.ShowTopic(QStringLiteral(GEMROW_HELP_FILE), QStringLiteral("Content"));
            if (switchTo)
                UseSchemePalette(*switchTo);
            const auto* browser = help.findChild<QTextBrowser*>();
            texts = MeasurePage(*browser->document(), browser->palette().color(QPalette::Active, QPalette::Text),
                                browser->palette().color(QPalette::Active, QPalette::Base));
        }
        f.CheckShown();
        return texts;
    }

    // The light scheme's sample that shows the same text: by name in a window, by character on a page.
    static const TextSample* Counterpart(const QList<TextSample>& light, const TextSample& sample)
    {
        for (const TextSample& other : light) {
            const bool same = sample.at >= 0 ? other.at <= sample.at && sample.at < other.at + other.length
                                             : other.name == sample.name;
            if (same)
                return &other;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        SetUpApplication(*qApp);
        m_light = QApplication::palette();
        QVERIFY2(!IsDarkScheme(m_light.color(QPalette::Window), m_light.color(QPalette::WindowText)),
                 "the tests start under Qt's own light palette");
        QCOMPARE(SchemeFiles().size(), 2);
    }

    void cleanup() { UseSchemePalette(m_light); }

    void textsReadUnderEachScheme_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("scheme");
        for (const QString& scheme : SchemeFiles())
            for (const QString& window : kWindows)
                QTest::addRow("%s, %s", qPrintable(window), qPrintable(SchemeName(scheme))) << window << scheme;
    }
    void textsReadUnderEachScheme()
    {
        QFETCH(QString, window);
        QFETCH(QString, scheme);

        const QList<TextSample> light = TextsOf(window);
        UseSchemePalette(KdeSchemePalette(scheme));
        const QList<TextSample> dark = TextsOf(window);
        QVERIFY2(!light.isEmpty(), "no text found under the light scheme");

        const auto lowest = [](const QList<TextSample>& samples) {
            const TextSample* low = nullptr;
            for (const TextSample& s : samples)
                if (!s.selected && (!low || s.contrast < low->contrast))
                    low = &s;
            return low ? Describe(*low) : QStringLiteral("none");
        };
        qInfo().noquote() << "lowest, light:" << lowest(light) << "| scheme:" << lowest(dark);

        // Every text the light scheme shows is there, and reads at least as the bar asks.
        for (const TextSample& before : light) {
            if (before.selected || before.at >= 0)
                continue;
            QVERIFY2(Counterpart(dark, before), qPrintable(before.name + " is missing under the scheme"));
        }
        const QPalette colours = QApplication::palette();
        for (const TextSample& sample : dark) {
            if (sample.selected) {
                // Exempt from the bar: the desktop's own selection colours, which it keeps.
                QCOMPARE(sample.text, colours.color(QPalette::Active, QPalette::HighlightedText));
                QCOMPARE(sample.background, colours.color(QPalette::Active, QPalette::Highlight));
                continue;
            }
            const TextSample* before = Counterpart(light, sample);
            QVERIFY2(before, qPrintable(sample.name + " shows only under the scheme"));
            const double bar = std::min(kWcagContrast, before->contrast);
            QVERIFY2(sample.contrast >= bar,
                     qPrintable(Describe(sample) + QStringLiteral(", below %1:1 (light: %2)")
                                                      .arg(bar, 0, 'f', 2)
                                                      .arg(Describe(*before))));
        }
    }

    // The texts the windows colour themselves leave the disabled colours and the selection colours to the scheme.
    void disabledAndSelectedTextsKeepTheSchemesColours_data()
    {
        QTest::addColumn<QString>("scheme"); // empty: the light one
        QTest::newRow("light") << QString();
        for (const QString& scheme : SchemeFiles())
            QTest::newRow(qPrintable(SchemeName(scheme))) << scheme;
    }
    void disabledAndSelectedTextsKeepTheSchemesColours()
    {
        QFETCH(QString, scheme);
        if (!scheme.isEmpty())
            UseSchemePalette(KdeSchemePalette(scheme));
        MainWindowFixture f;
        f.state().AnimateMove = false; // leaves the move sound's box disabled
        for (QDialog* dialog : {static_cast<QDialog*>(FormSetup), static_cast<QDialog*>(FormPass),
                                static_cast<QDialog*>(FormTop10), static_cast<QDialog*>(FormResult),
                                static_cast<QDialog*>(FormAbout)}) {
            Shown(dialog);
            const QWidget* grid = dialog->findChild<QWidget*>(QStringLiteral("StringGridTop10"));
            for (QWidget* widget : dialog->findChildren<QWidget*>()) {
                // The hall of fame's grid is disabled only so that nobody selects in it: drawn as enabled.
                if (grid && (widget == grid || grid->isAncestorOf(widget)))
                    continue;
                const QPalette& own = widget->palette();
                const QPalette scheme = QApplication::palette(widget);
                for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    QVERIFY2(own.color(QPalette::Disabled, role) == scheme.color(QPalette::Disabled, role),
                             qPrintable(QStringLiteral("%1: disabled colour of role %2")
                                            .arg(widget->objectName())
                                            .arg(role)));
                for (const auto group : {QPalette::Active, QPalette::Inactive})
                    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
                        QVERIFY2(own.color(group, role) == scheme.color(group, role),
                                 qPrintable(QStringLiteral("%1: selection colour of role %2")
                                                .arg(widget->objectName())
                                                .arg(role)));
            }
            dialog->hide();
        }
        QVERIFY(!FormSetup->findChild<QCheckBox*>(QStringLiteral("CheckBoxSoundMove"))->isEnabled());
        f.CheckShown();
    }

    // The board, the strip, the captions and the scores stand on the window's own face, in its own colours,
    // whatever the desktop's scheme; but for a player with low vision, on the high-contrast scheme, the captions
    // and scores read at 7:1 on that scheme's face, and the board and the strip keep their colours.
    void mainWindowKeepsItsFaceUnderEachScheme_data()
    {
        QTest::addColumn<QString>("scheme");
        for (const QString& scheme : SchemeFiles())
            QTest::newRow(qPrintable(SchemeName(scheme))) << scheme;
    }
    void mainWindowKeepsItsFaceUnderEachScheme()
    {
        QFETCH(QString, scheme);
        struct Shown {
            QImage face, board, strip;
            QList<TextSample> texts;
        };
        const auto show = [] {
            MainWindowFixture f;
            f.StartGame(kOpening, kOpeningColors, kOpeningCells);
            f.state().Score = 1234;
            f.window->UpdateScoreLabels();
            return Shown{f.window->centralWidget()->grab().toImage(), f.ui().DrawGridGameField->grab().toImage(),
                         f.ui().DrawGridNextBalls->grab().toImage(), MeasureTexts(*f.window->centralWidget())};
        };
        const Shown light = show();
        const QPalette palette = KdeSchemePalette(scheme);
        UseSchemePalette(palette);
        const Shown here = show();
        if (!IsHighContrastScheme(palette.color(QPalette::Window), palette.color(QPalette::WindowText))) {
            QCOMPARE(here.face, light.face);
            return;
        }
        QCOMPARE(here.board, light.board);
        QCOMPARE(here.strip, light.strip);
        QStringList names;
        for (const TextSample& text : here.texts) {
            names << text.name;
            QVERIFY2(text.contrast >= 7.0, qPrintable(QStringLiteral("%1 at %2:1").arg(text.name).arg(text.contrast)));
        }
        for (const char* name : {"LabelGameScoreTitle", "LabelGameScore", "LabelNextBalls", "LabelBestScoreTitle",
                                 "LabelBestScore"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
    }

    // Every control's boundary, and the state of the ticked ones, reads at 3:1 against what is next to it, under
    // Qt's own light palette and under each scheme: the Setup dialog has one of each kind.
    void controlsStandOutUnderEachScheme_data()
    {
        QTest::addColumn<QString>("scheme"); // empty: the light palette
        QTest::newRow("light") << QString();
        for (const QString& scheme : SchemeFiles())
            QTest::newRow(qPrintable(SchemeName(scheme))) << scheme;
    }
    void controlsStandOutUnderEachScheme()
    {
        QFETCH(QString, scheme);
        if (!scheme.isEmpty())
            UseSchemePalette(KdeSchemePalette(scheme));
        MainWindowFixture f;
        QDialog* setup = Shown(FormSetup);
        const QImage shown = setup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = shown.devicePixelRatio();
        QVERIFY2(ratio == 1.0, "measured at the game's own size");
        QStringList measured;
        for (QWidget* control : setup->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(setup) || !control->isEnabled() || control->objectName().isEmpty())
                continue;
            QRect box;
            bool ticked = false;
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable()) {
                QStyleOptionButton option;
                option.initFrom(button);
                const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
                box = control->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                             : QStyle::SE_CheckBoxIndicator,
                                                       &option, button);
                ticked = button->isChecked();
            } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                box = control->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame,
                                                       group);
            } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control)
                       || qobject_cast<QComboBox*>(control)) {
                box = control->rect();
            } else {
                continue;
            }
            box.translate(control->mapTo(setup, QPoint()));
            const double boundary = BoundaryContrast(shown, box);
            QVERIFY2(boundary >= 3.0, qPrintable(QStringLiteral("%1's boundary at %2:1")
                                                     .arg(control->objectName())
                                                     .arg(boundary, 0, 'f', 2)));
            if (ticked) {
                const double state = BoundaryContrast(shown, box, true);
                QVERIFY2(state >= 3.0, qPrintable(QStringLiteral("%1's tick at %2:1")
                                                      .arg(control->objectName())
                                                      .arg(state, 0, 'f', 2)));
            }
            measured << control->objectName();
        }
        for (const char* name : {"EditPlayerName", "RadioButtonNextNone", "RadioButtonNextCells", "CheckBoxBallMarks",
                                 "CheckBoxSoundResult", "GroupBoxSound", "ComboBoxZoom", "ButtonOk"})
            QVERIFY2(measured.contains(QLatin1String(name)), name);
        setup->hide();
    }

    // A window open while the desktop changes its scheme shows what one opened afterwards shows.
    void windowsFollowASchemeChangeWhileOpen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from"); // empty: the light scheme
        QTest::addColumn<QString>("to");
        const QStringList schemes = SchemeFiles();
        const QList<std::pair<QString, QString>> changes = {
            {QString(), schemes[0]}, {schemes[0], schemes[1]}, {schemes[1], QString()}};
        for (const char* window : {"FormMain", "FormSetup", "FormTop10", "FormResult", "FormAbout", "Help"})
            for (const auto& [from, to] : changes)
                QTest::addRow("%s, %s to %s", window, from.isEmpty() ? "light" : qPrintable(SchemeName(from)),
                              to.isEmpty() ? "light" : qPrintable(SchemeName(to)))
                    << QString(window) << from << to;
    }
    void windowsFollowASchemeChangeWhileOpen()
    {
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const auto palette = [this](const QString& scheme) {
            return scheme.isEmpty() ? m_light : KdeSchemePalette(scheme);
        };

        UseSchemePalette(palette(to));
        const QList<TextSample> opened = TextsOf(window);
        UseSchemePalette(palette(from));
        const QList<TextSample> changed = TextsOf(window, palette(to));

        QCOMPARE(changed.size(), opened.size());
        for (int i = 0; i < opened.size(); ++i) {
            QCOMPARE(changed[i].name, opened[i].name);
            QVERIFY2(changed[i].text == opened[i].text && changed[i].background == opened[i].background,
                     qPrintable(Describe(changed[i]) + " after the change; opened afterwards: " + Describe(opened[i])));
        }
    }

    // Under the light scheme the help is the page as written: drawn as a plain browser draws the same file.
    void helpUnderTheLightSchemeIsThePageAsWritten()
    {
        HelpWindow help;
        help.ShowTopic(QStringLiteral(GEMROW_HELP_FILE), QStringLiteral("Score"));
        auto* shown = help.findChild<QTextBrowser*>();
        QTextBrowser plain;
        plain.resize(shown->size());
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        plain.setSource(QUrl::fromLocalFile(QStringLiteral(GEMROW_HELP_FILE)));
        plain.scrollToAnchor(QStringLiteral("Score"));
        const auto drawn = [](QWidget* browser) {
            return browser->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(drawn(shown), drawn(&plain));

        // And the comparison sees a page that is not: under a dark scheme the two differ.
        UseSchemePalette(KdeSchemePalette(SchemeFiles().first()));
        plain.reload();
        plain.scrollToAnchor(QStringLiteral("Score"));
        QVERIFY(drawn(shown) != drawn(&plain));
    }
};

QTEST_MAIN(TestColourSchemes)
#include "tst_ColourSchemes.moc"
