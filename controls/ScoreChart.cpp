// The history's two pictures: the value axis from 0 to a round top, the games spread by the time they ended.
#include "ScoreChart.h"

#include "SchemeColours.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace gemrow {

namespace {

// Room for the value labels on the left and the date labels below.
constexpr double kLeft = 40;
constexpr double kRight = 10;
constexpr double kTop = 8;
constexpr double kBottom = 18;
constexpr double kPointRadius = 2.5;
// How many bins a histogram aims at.
constexpr int kBinsWanted = 10;

// 1, 2 or 5 times a power of ten, the first at or above value.
double RoundStep(double value)
{
    if (value <= 1)
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value)
            return step * power;
    }
    return 10 * power;
}

// A colour the picture draws lines and points in, readable at 3:1 on the background; the text's colour where no
// shade of it is.
QColor Readable(const QColor& colour, const QColor& background, const QColor& text)
{
    return ShadeReadingAt(colour, background, 3.0, text);
}

} // namespace

ScoreChart::ScoreChart(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setAutoFillBackground(false);
}

void ScoreChart::SetGames(std::vector<ChartGame> games, std::vector<double> rollingMean,
                          std::optional<std::int32_t> reference)
{
    m_games = std::move(games);
    m_mean = std::move(rollingMean);
    m_mean.resize(m_games.size());
    m_reference = reference;
    std::int32_t best = 0;
    for (const ChartGame& game : m_games)
        best = std::max(best, game.score);
    m_binWidth = static_cast<std::int32_t>(RoundStep(static_cast<double>(best + 1) / kBinsWanted));
    m_bins.assign(m_games.empty() ? 0 : static_cast<std::size_t>(best / m_binWidth + 1), 0);
    for (const ChartGame& game : m_games)
        ++m_bins[static_cast<std::size_t>(std::max(0, game.score) / m_binWidth)];
    update();
}

QRectF ScoreChart::PlotArea() const
{
    return QRectF(kLeft, kTop, std::max(1.0, width() - kLeft - kRight), std::max(1.0, height() - kTop - kBottom));
}

double ScoreChart::Top() const
{
    double highest = 0;
    if (m_kind == Kind::Timeline) {
        for (const ChartGame& game : m_games)
            highest = std::max(highest, static_cast<double>(game.score));
        if (m_reference)
            highest = std::max(highest, static_cast<double>(*m_reference));
    } else {
        for (const std::int32_t count : m_bins)
            highest = std::max(highest, static_cast<double>(count));
    }
    return RoundStep(std::max(highest, 1.0));
}

double ScoreChart::YOf(double value) const
{
    const QRectF plot = PlotArea();
    return plot.bottom() - plot.height() * std::clamp(value / Top(), 0.0, 1.0);
}

QPointF ScoreChart::PointOf(std::size_t game) const
{
    const QRectF plot = PlotArea();
    if (game >= m_games.size())
        return {};
    const std::int64_t first = m_games.front().ended;
    const std::int64_t last = m_games.back().ended;
    // Games in file order; one that says it ended before the first still stands inside the picture.
    const double span = static_cast<double>(std::max<std::int64_t>(last - first, 0));
    const double x = span > 0 ? plot.left() + plot.width() * std::clamp((m_games[game].ended - first) / span, 0.0, 1.0)
                              : plot.center().x();
    return {x, YOf(m_games[game].score)};
}

QPointF ScoreChart::MeanOf(std::size_t game) const
{
    if (game >= m_games.size())
        return {};
    return {PointOf(game).x(), YOf(m_mean[game])};
}

std::int32_t ScoreChart::BinWidth() const
{
    return m_binWidth;
}

QRectF ScoreChart::BarOf(std::size_t bin) const
{
    const QRectF plot = PlotArea();
    if (bin >= m_bins.size())
        return {};
    const double slot = plot.width() / static_cast<double>(m_bins.size());
    const double top = YOf(m_bins[bin]);
    // A gap of a sixth of the slot on each side keeps neighbouring bars apart.
    return QRectF(plot.left() + slot * static_cast<double>(bin) + slot / 6, top, slot * 2 / 3, plot.bottom() - top);
}

ScoreChart::Colours ScoreChart::ColoursNow() const
{
    const QColor background = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    return {background, text, Readable(QColor(0, 0, 192), background, text),
            Readable(QColor(0, 128, 0), background, text), Readable(QColor(192, 0, 0), background, text)};
}

void ScoreChart::paintEvent(QPaintEvent*)
{
    const Colours colours = ColoursNow();
    QPainter painter(this);
    painter.fillRect(rect(), colours.background);
    // Reached by Tab: the keyboard's player sees where the focus is.
    if (hasFocus()) {
        painter.setPen(QPen(colours.text, 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = PlotArea();

    // The axes and their end values.
    painter.setPen(QPen(colours.text, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const QFontMetrics metrics(font());
    const auto valueLabel = [&](double value) {
        const QString label = QString::number(value, 'f', 0);
        const QRectF box(0, YOf(value) - metrics.height() / 2.0, kLeft - 4, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, label);
    };
    valueLabel(0);
    valueLabel(Top());
    const QRectF below(plot.left(), plot.bottom() + 2, plot.width(), kBottom - 2);

    if (m_games.empty())
        return;
    if (m_kind == Kind::Histogram) {
        painter.drawText(below, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
        painter.drawText(below, Qt::AlignRight | Qt::AlignTop,
                         QString::number(static_cast<qint64>(m_bins.size()) * m_binWidth - 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.points);
        for (std::size_t bin = 0; bin < m_bins.size(); ++bin) {
            if (m_bins[bin] > 0)
                painter.drawRect(BarOf(bin));
        }
        return;
    }

    const auto day = [](std::int64_t seconds) {
        return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd"));
    };
    painter.drawText(below, Qt::AlignLeft | Qt::AlignTop, day(m_games.front().ended));
    if (m_games.back().ended != m_games.front().ended)
        painter.drawText(below, Qt::AlignRight | Qt::AlignTop, day(m_games.back().ended));

    if (m_reference) {
        // Whole pixels, unblended: a dashed line reads only in its own colour.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colours.reference, 2, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), YOf(*m_reference)), QPointF(plot.right(), YOf(*m_reference)));
        painter.setRenderHint(QPainter::Antialiasing);
    }
    // The mean's line under the points, which it meets where a game is its own mean.
    if (m_games.size() > 1) {
        QPainterPath mean(MeanOf(0));
        for (std::size_t game = 1; game < m_games.size(); ++game)
            mean.lineTo(MeanOf(game));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours.mean, 2));
        painter.drawPath(mean);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.points);
    for (std::size_t game = 0; game < m_games.size(); ++game)
        painter.drawEllipse(PointOf(game), kPointRadius, kPointRadius);
}

} // namespace gemrow
