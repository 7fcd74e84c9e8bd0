// The 31 pictures of the board and the preview strip, and which one a cell shows: at a device pixel ratio of 1
// the embedded bitmaps, at any other ratio, or with the colours' marks on, the same designs drawn for it.
#pragma once

#include "GameState.h"
#include "ShownCell.h"
#include "art/Pictures.h"

#include <QPixmap>

#include <array>
#include <vector>

class QPainter;
class QRect;

namespace gemrow {

class BoardPictures {
public:
    // The plain face of every tile and preview square; also what a missing picture is drawn as.
    static const QColor& FaceColor();

    // The embedded bitmaps, for ratio 1. A picture missing from the resources stays null and is drawn as the
    // plain face.
    void Load();

    // What a board cell or preview square shows, with the colours' marks while the settings ask for them.
    const QPixmap& ForBoardCell(const GameState& state, int col, int row, double ratio = 1.0);
    const QPixmap& ForStripCell(const GameState& state, int col, double ratio = 1.0);

    // The whole picture into rect, one device pixel for one: a picture made for the painter's ratio fills a
    // cell of its logical size exactly, so nothing is ever enlarged.
    static void Draw(QPainter& painter, const QRect& rect, const QPixmap& picture);

    // The ratio the painter paints at: a window moved to another screen paints at that screen's ratio, and
    // nothing but the paint itself tells.
    static double PaintRatio(const QPainter& painter);

private:
    // One picture of each of the 31, in the order of art::PictureNames().
    using Set = std::array<QPixmap, art::kPictureCount>;
    struct DrawnSet {
        double ratio;
        art::Marks marks;
        Set pictures;
    };

    const QPixmap& Picture(art::PictureKind kind, int colour, double ratio, art::Marks marks);
    const QPixmap& For(const ShownCell& cell, double ratio, art::Marks marks);

    Set m_embedded;
    // Drawn on first use, one set per ratio and marks met, each picture only when a cell first shows it.
    std::vector<DrawnSet> m_drawn;
};

} // namespace gemrow
