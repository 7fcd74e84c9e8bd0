// Bold for a face without a bold design: each letter drawn twice, a pixel apart, one pixel further on each time.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QString>

namespace gemrow {

// Header-only, so that the bare window the start-up is measured against draws its captions as the game does
// without linking the game's controls.
inline void DrawDoubleStruck(QPainter& painter, const QFont& font, const QColor& ink, const QString& text)
{
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetrics metrics(font);
    int x = 0;
    for (const QChar glyph : text) {
        painter.drawText(QPoint(x, metrics.ascent()), glyph);
        painter.drawText(QPoint(x + 1, metrics.ascent()), glyph);
        x += metrics.horizontalAdvance(glyph) + 1;
    }
}

} // namespace gemrow
