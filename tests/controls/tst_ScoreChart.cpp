// The history's pictures: for a literal history, where the points, the mean's line, the reference line and the bars
// stand, in the widget's pixels and on the screen's at its ratio (run at 1 and at 2), and how well each reads on
// the picture's background under the light, Breeze Dark and high-contrast schemes.
#include "ScoreChart.h"

#include "ColourSchemes.h"
#include "SchemeColours.h"

#include <QApplication>
#include <QTest>

#include <cmath>

using gemrow::ChartGame;
using gemrow::ScoreChart;

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kStart = 1'765'000'000;

// Four games on four days, 10, 40, 20 and 70 points, their rolling mean, and a full hall whose tenth has 30.
const std::vector<ChartGame> kGames = {
    {kStart, 10}, {kStart + kDay, 40}, {kStart + 2 * kDay, 20}, {kStart + 3 * kDay, 70}};
const std::vector<double> kMean = {10, 25, 70.0 / 3, 35};

QColor PixelAt(const QImage& image, QPointF logical)
{
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(static_cast<int>(std::floor(logical.x() * ratio)),
                                   static_cast<int>(std::floor(logical.y() * ratio))));
}

// Whether a pixel of the colour lies within a few pixels of the point: a line is thin, and a dash may leave a gap.
bool ColourNear(const QImage& image, QPointF logical, const QColor& colour, int reach = 4)
{
    const double ratio = image.devicePixelRatio();
    const QPoint centre(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (image.rect().contains(at) && image.pixelColor(at) == colour)
                return true;
        }
    return false;
}

} // namespace

class TestScoreChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_light = QApplication::palette(); }
    void cleanup() { gemrow::test::UseSchemePalette(m_light); }

    // The layout is the widget's own, whatever the screen's ratio: the plot inside its labels, the value axis
    // from 0 to a round top (100 here), the games spread over the days.
    void placesForALiteralHistory()
    {
        ScoreChart chart(ScoreChart::Kind::Timeline);
        chart.resize(300, 150);
        chart.SetGames(kGames, kMean, 30);
        QCOMPARE(chart.PlotArea(), QRectF(40, 8, 250, 124));
        QCOMPARE(chart.PointOf(0), QPointF(40, 8 + 124 * 0.9));
        QCOMPARE(chart.PointOf(3), QPointF(290, 8 + 124 * 0.3));
        QCOMPARE(chart.PointOf(1).x(), 40 + 250 / 3.0);
        QCOMPARE(chart.MeanOf(1), QPointF(40 + 250 / 3.0, 8 + 124 * 0.75));
        QCOMPARE(chart.YOf(30), 8 + 124 * 0.7);

        ScoreChart histogram(ScoreChart::Kind::Histogram);
        histogram.resize(300, 150);
        histogram.SetGames(kGames, {}, std::nullopt);
        // Bins 10 points wide, 0 to 79: one game in each of 10-19, 20-29, 40-49 and 70-79; counts up to 1.
        QCOMPARE(histogram.BinWidth(), 10);
        QCOMPARE(histogram.BinCount(), std::size_t(8));
        QCOMPARE(histogram.BarOf(1), QRectF(40 + 250 / 8.0 + 250 / 48.0, 8, 250 / 12.0, 124));
    }

    // What the screen shows at the screen's ratio: each point, the mean's line between two points, the dashed
    // reference line and a bar in their colours where the layout puts them.
    void drawnWhereTheyStand()
    {
        ScoreChart chart(ScoreChart::Kind::Timeline);
        chart.resize(300, 150);
        chart.SetGames(kGames, kMean, 30);
        const QImage shown = chart.grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), chart.devicePixelRatioF());
        const ScoreChart::Colours colours = chart.ColoursNow();
        for (std::size_t game = 0; game < kGames.size(); ++game)
            QVERIFY2(PixelAt(shown, chart.PointOf(game)) == colours.points, qPrintable(QString::number(game)));
        const QPointF between = (chart.MeanOf(1) + chart.MeanOf(2)) / 2;
        QVERIFY(ColourNear(shown, between, colours.mean, 2));
        QVERIFY(ColourNear(shown, QPointF(200, chart.YOf(30)), colours.reference));
        QCOMPARE(PixelAt(shown, QPointF(200, 20)), colours.background);

        ScoreChart histogram(ScoreChart::Kind::Histogram);
        histogram.resize(300, 150);
        histogram.SetGames(kGames, {}, std::nullopt);
        const QImage bars = histogram.grab().toImage();
        QCOMPARE(PixelAt(bars, histogram.BarOf(4).center()), histogram.ColoursNow().points);
        // Nothing stands over the empty bin of 30 to 39.
        QCOMPARE(PixelAt(bars, QPointF(histogram.BarOf(3).center().x(), histogram.PlotArea().center().y())),
                 histogram.ColoursNow().background);
    }

    void readsUnderEachScheme_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("light") << QString();
        for (const QString& file : gemrow::test::SchemeFiles())
            QTest::newRow(qPrintable(gemrow::test::SchemeName(file))) << file;
    }
    // Measured on the screen: the points and the lines at 3:1 or better on the picture's background, the text at
    // 4.5:1 at its strongest pixel.
    void readsUnderEachScheme()
    {
        QFETCH(QString, scheme);
        if (!scheme.isEmpty())
            gemrow::test::UseSchemePalette(gemrow::test::KdeSchemePalette(scheme));
        ScoreChart chart(ScoreChart::Kind::Timeline);
        chart.resize(300, 150);
        chart.SetGames(kGames, kMean, 30);
        const QImage shown = chart.grab().toImage();
        const QColor background = PixelAt(shown, QPointF(200, 20));
        QCOMPARE(background, chart.ColoursNow().background);
        const auto reads = [&](const QColor& colour, double wanted, const char* what) {
            QVERIFY2(gemrow::ContrastRatio(colour, background) >= wanted,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1").arg(QLatin1String(what), colour.name(),
                                                                         background.name())
                                    .arg(gemrow::ContrastRatio(colour, background))));
        };
        reads(PixelAt(shown, chart.PointOf(2)), 3.0, "a point");
        reads(chart.ColoursNow().mean, 3.0, "the mean's line");
        reads(chart.ColoursNow().reference, 3.0, "the reference line");
        // The value axis's "0", at the left of the plot's bottom.
        double strongest = 1;
        const double ratio = shown.devicePixelRatio();
        for (int y = int(chart.YOf(0) - 8) ; y <= int(chart.YOf(0) + 8); ++y)
            for (int x = 0; x < 36; ++x)
                strongest = std::max(strongest, gemrow::ContrastRatio(shown.pixelColor(QPoint(int(x * ratio), int(y * ratio))),
                                                                      background));
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
    }

private:
    QPalette m_light;
};

QTEST_MAIN(TestScoreChart)
#include "tst_ScoreChart.moc"
