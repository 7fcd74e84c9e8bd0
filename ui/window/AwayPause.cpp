// The away pause's start, the events that end it, and the press or key that ended it swallowed.
#include "AwayPause.h"

#include "GameClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace gemrow {

namespace {

// Measured under Weston with Qt 6.4: after showMinimized() Qt reports the window minimised and at once normal
// again, though it stays hidden. There, a report of the window state says nothing about the player.
bool ReportsMinimisedWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

AwayPause::AwayPause(QWidget& window, GameClock& clock) : QObject(&window), m_window(window), m_clock(clock)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void AwayPause::PauseAndMinimise()
{
    Begin();
    m_window.showMinimized();
}

void AwayPause::Begin()
{
    if (!m_clock.PauseGame())
        return; // no game in play, or one already paused
    m_away = true;
    m_leftWindow = false;
}

void AwayPause::Return()
{
    m_away = false;
    m_clock.ResumeGame();
}

void AwayPause::ReturnNow()
{
    if (CanReturn())
        Return();
}

bool AwayPause::CanReturn() const
{
    return m_away && m_window.isVisible() && !m_window.isMinimized();
}

void AwayPause::WindowChanged(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (!ReportsMinimisedWindows())
            return;
        const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        if (m_window.isMinimized() && !wasMinimized)
            Begin();
        else if (!m_window.isMinimized() && wasMinimized && m_away)
            Return();
    } else if (event->type() == QEvent::ActivationChange && m_away) {
        if (!m_window.isActiveWindow())
            m_leftWindow = true;
        else if (m_leftWindow && CanReturn())
            Return();
    }
}

bool AwayPause::InWindow(QObject* watched) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == &m_window;
}

bool AwayPause::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
    case QEvent::ActivationChange:
        if (watched == &m_window)
            WindowChanged(event);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (CanReturn() && InWindow(watched)) {
            m_swallowButton = static_cast<QMouseEvent*>(event)->button();
            Return();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_swallowButton && *m_swallowButton == static_cast<QMouseEvent*>(event)->button()) {
            m_swallowButton.reset();
            return true;
        }
        break;
    // A key is first offered as a shortcut; taking the offer keeps a menu command such as F2 from running.
    case QEvent::ShortcutOverride:
        if (CanReturn() && InWindow(watched)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (CanReturn() && InWindow(watched)) {
            m_swallowKey = static_cast<QKeyEvent*>(event)->key();
            Return();
            return true;
        }
        break;
    case QEvent::KeyRelease:
        if (m_swallowKey && *m_swallowKey == static_cast<QKeyEvent*>(event)->key()) {
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                m_swallowKey.reset();
            return true;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace gemrow
