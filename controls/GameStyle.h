// The application's widget style: the desktop's own, except for pictures no window of the game shows, and for the
// controls' outlines where the scheme leaves them too faint to see.
#pragma once

#include <QProxyStyle>

namespace gemrow {

// A menu bar asks its style for the picture of the button that shows the entries it has no room for, when it is
// made. The style's picture is a PNG, and the first PNG Qt reads makes it load every image plug-in it has: the
// game's menu bar always has room, so it gets no picture, and the start-up reads no image file at all.
//
// The desktop's style outlines check boxes, radio buttons, edits, buttons, drop-down lists and group boxes in a
// shade of the window's colour, which under some schemes (Qt's own light one, Breeze Dark, and a high-contrast
// one, where it is black on black) reads at less than the 3:1 that a player with low vision needs to find a
// control and see its state. Where it does, the outline is drawn again over the style's, in the first shade
// between the scheme's window and text colours that reads at 3:1 against the window and against the control's
// own face.
class GameStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

} // namespace gemrow
