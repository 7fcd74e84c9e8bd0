// Qt 6.4 has no public way to rescale windows that exist. Its own scale (QT_SCALE_FACTOR's) can be changed while
// the program runs, through the private QHighDpiScaling, and a window takes the new scale when its native window
// is made anew. So this file ties the game to the exact Qt it was built with; the Debian package depends on that
// Qt through the private symbol it uses.
#include "ScreenScale.h"

#include "WindowLook.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <QtGui/private/qhighdpiscaling_p.h>

#include <vector>

namespace gemrow {

namespace {

double g_zoom = 1.0;

// Qt warns at every change of its scale while windows exist, although a window made anew takes it well.
QtMessageHandler g_previousHandler = nullptr;

void DropScaleWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QHighDpiScaling::setFactor")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

void SetQtScale(double factor)
{
    g_previousHandler = qInstallMessageHandler(DropScaleWarning);
    QHighDpiScaling::setGlobalFactor(factor);
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}

struct ShownWindow {
    QPointer<QWidget> widget;
    QScreen* screen = nullptr;
    QPointF centre; // from the screen's origin, in native pixels
    bool active = false;
    bool minimised = false;
};

// The place of a frame of the given size centred on centre, moved only as far as needed into the free area.
QPoint KeptOnScreen(const QRect& free, QSize frame, QPoint centre)
{
    QRect place(QPoint(), frame);
    place.moveCenter(centre);
    if (place.right() > free.right())
        place.moveRight(free.right());
    if (place.bottom() > free.bottom())
        place.moveBottom(free.bottom());
    if (place.left() < free.left())
        place.moveLeft(free.left());
    if (place.top() < free.top())
        place.moveTop(free.top());
    return place.topLeft();
}

} // namespace

double PlayerScale()
{
    // Read once, as Qt reads it once.
    static const double scale = [] {
        bool ok = false;
        const double given = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok && given > 0 ? given : 1.0;
    }();
    return scale;
}

void ForgetWindowZoom()
{
    if (g_zoom == 1.0)
        return;
    g_zoom = 1.0;
    SetQtScale(PlayerScale());
}

double CurrentWindowZoom()
{
    return g_zoom;
}

void SetWindowZoom(double zoom)
{
    if (zoom == g_zoom)
        return;
    const double before = g_zoom;
    std::vector<ShownWindow> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->windowHandle())
            continue;
        QScreen* screen = widget->screen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        shown.push_back({widget, screen, QPointF(widget->frameGeometry().center() - origin) * before,
                         widget->isActiveWindow(), widget->isMinimized()});
    }
    for (const ShownWindow& window : shown) {
        window.widget->hide();
        window.widget->windowHandle()->destroy();
    }

    g_zoom = zoom;
    SetQtScale(PlayerScale() * zoom);
    RefitFonts();

    for (const ShownWindow& window : shown) {
        if (!window.widget)
            continue;
        if (window.screen) {
            const QPoint origin = window.screen->geometry().topLeft();
            const QPoint centre = origin + (window.centre / zoom).toPoint();
            window.widget->move(
                KeptOnScreen(window.screen->availableGeometry(), window.widget->frameGeometry().size(), centre));
        }
        // A window the player minimised comes back minimised, as it was.
        if (window.minimised)
            window.widget->showMinimized();
        else
            window.widget->show();
        // The frame is the window system's, known once the window shows: should it stick out, in it comes.
        if (window.screen) {
            const QRect free = window.screen->availableGeometry();
            const QRect frame = window.widget->frameGeometry();
            if (!free.contains(frame))
                window.widget->move(KeptOnScreen(free, frame.size(), frame.center()));
        }
        if (window.active)
            window.widget->activateWindow();
    }
}

} // namespace gemrow
