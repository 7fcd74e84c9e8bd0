// WCAG's contrast, what makes a scheme dark, and the colours the windows' texts and links take under a scheme.
#include "SchemeColours.h"

#include <QTest>

using namespace gemrow;

namespace {

// Checks the contrast formula, the dark-scheme test and the choice of text and link colours
// against tables of literal colours. The functions take backgrounds and scheme colours as
// arguments, so no window or application palette is involved. Where a row cannot name its expected
// colour, the text test checks the result's hue, lightness and contrast instead. Those checks use
// ContrastRatio themselves, so they mean something only while the contrast test passes.
const QColor kLightWindow(239, 239, 239); // Qt's own light palette
const QColor kBreezeWindow(32, 35, 38);
// Darker than the window colour, so the same text colour has more contrast here; rows on a base
// use it in place of the window.
const QColor kBreezeBase(20, 22, 24);
const QColor kBreezeText(252, 252, 252);
const QColor kBreezeLink(29, 153, 243);

} // namespace

// Keeps no members: a test's input comes from its row, so rows can be added or reordered freely.
class TestSchemeColours : public QObject {
    Q_OBJECT

private slots:
    void contrastIsWcags_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white is 1 and
        // black 0, so 1.05 / 0.05 = 21, the highest possible.
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("black on white, either way round") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        // Equal luminances give 1, the lowest possible ratio.
        QTest::newRow("a colour on itself") << QColor(0, 128, 0) << QColor(0, 128, 0) << 1.0;
        // Grey 119 has a luminance of about 0.184, so 1.05 / 0.234 is about 4.48.
        QTest::newRow("grey 119 on white, just short of 4.5") << QColor(119, 119, 119) << QColor(Qt::white) << 4.48;
        QTest::newRow("blue on the light window") << QColor(Qt::blue) << kLightWindow << 7.47;
        QTest::newRow("green on the light window") << QColor(0, 128, 0) << kLightWindow << 4.47;
        // Navy's luminance is about 0.0156 and the window's 0.0165, so 0.0665 / 0.0656 is about
        // 1.01: the two can hardly be told apart.
        QTest::newRow("navy on Breeze Dark's window") << QColor(0, 0, 128) << kBreezeWindow << 1.01;
        // Below 0.03928 a channel is linear: 10 of 255 against black.
        QTest::newRow("a near black") << QColor(10, 10, 10) << QColor(Qt::black) << 1.06;
    }
    void contrastIsWcags()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // Compares to two decimals, as whole hundredths: 4.478 and 4.48 both become 448. Comparing
        // the doubles themselves would fail on the rounded figures in the table.
        QCOMPARE(qRound(ContrastRatio(first, second) * 100), qRound(ratio * 100));
    }

    void aSchemeIsDarkWhereItsBackgroundIsDarkerThanItsText_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Qt's light palette") << kLightWindow << QColor(Qt::black) << false;
        QTest::newRow("Breeze Dark") << kBreezeWindow << kBreezeText << true;
        QTest::newRow("high contrast") << QColor(Qt::black) << QColor(Qt::white) << true;
        // This row and the next share a background and differ in the text, so the answer must come
        // from comparing the two and not from a fixed brightness limit.
        QTest::newRow("a mid grey with black text") << QColor(128, 128, 128) << QColor(Qt::black) << false;
        QTest::newRow("a mid grey with white text") << QColor(128, 128, 128) << QColor(Qt::white) << true;
    }
    void aSchemeIsDarkWhereItsBackgroundIsDarkerThanItsText()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(bool, dark);
        QCOMPARE(IsDarkScheme(background, text), dark);
    }

    // On a light scheme a text keeps the colour it was laid out in, whether or not it reads well; on a dark one
    // a black or grey text takes the scheme's text colour, a coloured one its own colour where that reads, else
    // the least lighter shade of its hue that does.
    void textColoursUnderASchemeKeepTheirHue_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("schemeText");
        QTest::addColumn<QColor>("expected"); // invalid: a lighter shade of the colour's hue, found below

        // A default-constructed QColor is invalid, which sends the row to the property checks
        // instead of an exact comparison.
        const QColor shade;
        // Red's luminance is 0.2126 and the window's about 0.863, so 0.913 / 0.263 is about 3.5.
        // Red is kept even so, since a light scheme changes nothing.
        QTest::newRow("light: red as laid out, at 3.5:1") << QColor(Qt::red) << kLightWindow << QColor(Qt::black)
                                                          << QColor(Qt::red);
        QTest::newRow("light: green as laid out") << QColor(0, 128, 0) << kLightWindow << QColor(Qt::black)
                                                  << QColor(0, 128, 0);
        QTest::newRow("light: black") << QColor(Qt::black) << kLightWindow << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("dark: black takes the scheme's text") << QColor(Qt::black) << kBreezeWindow << kBreezeText
                                                             << kBreezeText;
        // Equal channels make a grey, which has no hue to keep, so it is treated like black
        // although it is a little lighter.
        QTest::newRow("dark: the page's grey takes the scheme's text") << QColor(0x20, 0x20, 0x20) << kBreezeBase
                                                                       << kBreezeText << kBreezeText;
        QTest::newRow("dark: red") << QColor(Qt::red) << kBreezeWindow << kBreezeText << shade;
        QTest::newRow("dark: navy") << QColor(0, 0, 128) << kBreezeWindow << kBreezeText << shade;
        QTest::newRow("dark: green") << QColor(0, 128, 0) << kBreezeWindow << kBreezeText << shade;
        QTest::newRow("dark: blue on a base") << QColor(Qt::blue) << kBreezeBase << kBreezeText << shade;
        QTest::newRow("dark: a heading's dark red") << QColor(0xc0, 0, 0) << kBreezeBase << kBreezeText << shade;
        // (0.2126 + 0.05) / 0.05 is about 5.3, so red stays as it is even though the scheme is
        // dark.
        QTest::newRow("black: red already reads, 5.3:1") << QColor(Qt::red) << QColor(Qt::black)
                                                         << QColor(Qt::white) << QColor(Qt::red);
        // Green reaches only about 4.1:1 on black, so unlike red it has to be lightened.
        QTest::newRow("black: green") << QColor(0, 128, 0) << QColor(Qt::black) << QColor(Qt::white) << shade;
        // A dark scheme on a background so light that no shade of red reads on it.
        QTest::newRow("no shade reads: the scheme's text") << QColor(Qt::red) << QColor(200, 200, 200)
                                                           << QColor(Qt::white) << QColor(Qt::white);
    }
    void textColoursUnderASchemeKeepTheirHue()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(QColor, schemeText);
        QFETCH(QColor, expected);

        const QColor shown = TextColourOn(colour, background, schemeText);
        // A valid expected colour settles the row here; the checks below are for the rows given
        // the invalid shade.
        if (expected.isValid()) {
            QCOMPARE(shown, expected);
            return;
        }
        const QColor hsl = colour.toHsl();
        const QColor shownHsl = shown.toHsl();
        // Hue and saturation must match exactly, which leaves lightness as the one thing that may
        // change.
        QCOMPARE(shownHsl.hslHue(), hsl.hslHue());
        QCOMPARE(shownHsl.hslSaturation(), hsl.hslSaturation());
        QVERIFY2(shownHsl.lightness() > hsl.lightness(), qPrintable(shown.name()));
        QVERIFY2(ContrastRatio(shown, background) >= kReadableContrast, qPrintable(shown.name()));
        // The least lighter shade: one step darker would not read.
        const QColor darker = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), shownHsl.lightness() - 1);
        // Together with the check that the shown colour reads, this pins the result to the step
        // where contrast first suffices: a shade lighter than needed would pass the earlier check
        // and fail here.
        QVERIFY2(ContrastRatio(darker, background) < kReadableContrast, qPrintable(shown.name()));
    }

    void linksTakeTheSchemesLinkColourOnADarkScheme_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("schemeText");
        QTest::addColumn<QColor>("schemeLink");
        QTest::addColumn<QColor>("expected");
        // The scheme's link colour differs from blue, so a function that returned it on a light
        // scheme would fail this row.
        QTest::newRow("light: blue, whatever the scheme's link") << kLightWindow << QColor(Qt::black)
                                                                 << QColor(41, 128, 185) << QColor(Qt::blue);
        // The link already reads on the window, so it must come back unchanged and not lightened
        // further.
        QTest::newRow("Breeze Dark: its link, 5.2:1 on the window") << kBreezeWindow << kBreezeText << kBreezeLink
                                                                    << kBreezeLink;
        QTest::newRow("high contrast: cyan") << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::cyan)
                                             << QColor(Qt::cyan);
        // A scheme whose link does not read on its own window: the link's hue, lighter.
        QTest::newRow("a dark link lightened") << QColor(Qt::black) << QColor(Qt::white) << QColor(0, 0, 139)
                                               << TextColourOn(QColor(0, 0, 139), QColor(Qt::black), QColor(Qt::white));
    }
    void linksTakeTheSchemesLinkColourOnADarkScheme()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, schemeText);
        QFETCH(QColor, schemeLink);
        QFETCH(QColor, expected);
        // Blue is the colour links are laid out in; a light scheme keeps it, and a dark one starts
        // from schemeLink instead.
        QCOMPARE(LinkColourOn(QColor(Qt::blue), background, schemeText, schemeLink), expected);
        // Checks contrast on dark schemes alone, the ones where a colour may be replaced to make
        // it readable. It matters most for the lightened link, whose expected value comes from
        // TextColourOn and not from a literal.
        if (IsDarkScheme(background, schemeText))
            QVERIFY(ContrastRatio(expected, background) >= kReadableContrast);
    }
};

QTEST_MAIN(TestSchemeColours)
#include "tst_SchemeColours.moc"
