// The look every window of the game shares: faces set in pixels, the text colours and the program icon.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

namespace gemrow {

// The colours captions and figures are drawn in.
namespace TextColour {
inline const QColor Black{0, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Navy{0, 0, 128};
inline const QColor Green{0, 128, 0};
inline const QColor Red{255, 0, 0};
} // namespace TextColour

// Sizes are in pixels, as the windows were laid out: 8 points at 96 dpi is 11 pixels.
QFont PixelFont(const QString& family, int pixels, bool bold = false, QFont::StyleHint hint = QFont::AnyStyle);
// "MS Sans Serif" at 11 pixels: every window's own face.
QFont WindowFont();

void SetTextColour(QWidget* widget, const QColor& colour);

// Registers the faces the windows name that fontconfig does not find on its own (Wine's metric twins of
// "MS Sans Serif" and "Tahoma"); harmless when they are missing. Runs once, before the first window.
void RegisterWindowFonts();

// The program icon: three balls on a board tile, drawn for every size a desktop asks of it.
QIcon GameIcon();
// The icon at size x size pixels.
QPixmap GameIconPixmap(int size);

} // namespace gemrow
