// What a window's texts look like on screen: each text's colour and the colour around it, as drawn, and the
// WCAG contrast between them.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QTextDocument;
class QWidget;

namespace gemrow::test {

struct TextSample {
    QString name;       // the widget's object name (or class), with the cell, section or entry it shows
    QColor text;        // the text's strongest pixel
    QColor background;  // the commonest colour around the text
    double contrast = 1; // WCAG 2.1; 1 when no pixel of the text shows at all
    bool selected = false; // drawn in the scheme's selection colours, as a table's current cell
    int at = -1;           // on a page: the run's first character and length
    int length = 0;
};

// Every text an open window shows: its labels, buttons, group box titles, edits, a table's cells and header, a
// menu bar's or a menu's entries and their shortcuts, the window itself when it is a label (a tooltip). Each is
// found in pixels: the window drawn with the text and without it, the difference being the text. A disabled
// control is left out unless it is drawn in its enabled colours.
QList<TextSample> MeasureTexts(QWidget& window);

// Every run of text on a page as the page's formats give it: its colour (the page's text colour where it has
// none) against its own background, its table cell's, or the page's base. Each knows the characters it covers,
// so that the same page under two schemes can be held side by side.
QList<TextSample> MeasurePage(const QTextDocument& page, const QColor& text, const QColor& base);

} // namespace gemrow::test
