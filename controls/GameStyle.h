// The application's widget style: the desktop's own, except for pictures no window of the game shows.
#pragma once

#include <QProxyStyle>

namespace gemrow {

// A menu bar asks its style for the picture of the button that shows the entries it has no room for, when it is
// made. The style's picture is a PNG, and the first PNG Qt reads makes it load every image plug-in it has: the
// game's menu bar always has room, so it gets no picture, and the start-up reads no image file at all.
class GameStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace gemrow
