// The 31 pictures of the board and the preview strip, loaded once, and which one a cell shows.
#pragma once

#include "GameState.h"

#include <QPixmap>

#include <array>
#include <cstdint>

class QPainter;
class QRect;

namespace gemrow {

class BoardPictures {
public:
    // The plain face of every tile and preview square; also what a missing picture is drawn as.
    static const QColor& FaceColor();

    // A picture missing from the resources stays null and is drawn as the plain face.
    void Load();

    // The picture for a board code once the preview setting and the selection have been applied to it:
    // 0 empty, 1..7 a ball, 11..17 the selected ball, 21..27 a landing marker, negative a path cell.
    // Any other code gets the empty tile.
    const QPixmap& ForBoardCode(std::int32_t code) const;
    // The preview square of colour 1..7; 0, or any other value, gets the empty square.
    const QPixmap& ForStripColor(std::int32_t color) const;

    // What a board cell shows: its code, an announced cell as empty while the board shows no landing cells,
    // the selected ball highlighted.
    const QPixmap& ForBoardCell(const GameState& state, int col, int row) const;
    // What a preview square shows: the announced colour during a game while the strip shows colours.
    const QPixmap& ForStripCell(const GameState& state, int col) const;

    // The whole picture into rect; a picture of the cell's size is copied unscaled.
    static void Draw(QPainter& painter, const QRect& rect, const QPixmap& picture);

private:
    QPixmap CellBitmap;
    QPixmap PathBitmap;
    QPixmap NextEmptyBitmap;
    // Index c: ball c; 7 + c: landing marker c; 14 + c: preview c; 21 + c: selected ball c. Index 0 stays empty:
    // painting needs no scratch picture here.
    std::array<QPixmap, 29> Bitmaps;
};

} // namespace gemrow
