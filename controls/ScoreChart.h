// The pictures of a player's history, drawn with QPainter in the colours of the desktop's scheme: each game's score
// against the day it ended, with the rolling mean and the hall of fame's lowest score, or a histogram of the scores.
#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace gemrow {

// One game as the pictures take it: when it ended (seconds since the epoch, UTC) and its score.
struct ChartGame {
    std::int64_t ended = 0;
    std::int32_t score = 0;
};

class ScoreChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Timeline, Histogram };

    explicit ScoreChart(Kind kind, QWidget* parent = nullptr);

    // games oldest first, with the rolling mean at each (the same count); reference is the hall of fame's lowest
    // score where the hall is full. What a screen reader reads instead of the picture is the accessible name.
    void SetGames(std::vector<ChartGame> games, std::vector<double> rollingMean, std::optional<std::int32_t> reference);

    // Where the picture puts things, in the widget's own pixels: the plot inside its labels; a game's point and
    // its rolling mean on the timeline; the height of a score; a bin's bar in the histogram, whose bins are
    // BinWidth() points wide from 0.
    QRectF PlotArea() const;
    QPointF PointOf(std::size_t game) const;
    QPointF MeanOf(std::size_t game) const;
    double YOf(double value) const;
    std::int32_t BinWidth() const;
    QRectF BarOf(std::size_t bin) const;
    std::size_t BinCount() const { return m_bins.size(); }

    // The colours the picture takes on the scheme's base colour: its text, the points and bars, the mean's line and
    // the reference line, each reading at 3:1 or better there, the text at 4.5:1.
    struct Colours {
        QColor background;
        QColor text;
        QColor points;
        QColor mean;
        QColor reference;
    };
    Colours ColoursNow() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The top of the value axis: a round number above every value shown.
    double Top() const;

    Kind m_kind;
    std::vector<ChartGame> m_games;
    std::vector<double> m_mean;
    std::optional<std::int32_t> m_reference;
    std::vector<std::int32_t> m_bins; // games per bin
    std::int32_t m_binWidth = 1;
};

} // namespace gemrow
