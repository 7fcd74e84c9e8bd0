// The zoom's keys and wheel, the screen's room, the keys' write and the notice.
#include "GameZoom.h"

#include "AwayPause.h"
#include "MessageBoxes.h"
#include "ScreenScale.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

namespace gemrow {

namespace {

// A wheel's notch.
constexpr int kWheelStep = 120;

double Factor(std::int32_t step)
{
    return step / 100.0;
}

} // namespace

ZoomKey ZoomKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return ZoomKey::None;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return ZoomKey::Up;
    case Qt::Key_Minus: return ZoomKey::Down;
    case Qt::Key_0: return ZoomKey::Reset;
    default: return ZoomKey::None;
    }
}

GameZoom::GameZoom(QWidget& window, PlayerSettings& settings, AwayPause& away, MessageBoxes& messages,
                   Notices notices)
    : QObject(&window), m_window(window), m_settings(settings), m_away(away), m_messages(messages),
      m_notices(std::move(notices))
{
    // Made after the away pause, so this filter sees a key first and ends the pause itself.
    QCoreApplication::instance()->installEventFilter(this);
}

void GameZoom::Start(PlayerFile settingsFile)
{
    m_file = std::move(settingsFile);
    std::int32_t step = m_settings.Zoom;
    while (step != kDefaultZoom && !Fits(step))
        step = *NextZoomStep(step, -1, [](std::int32_t) { return true; });
    if (step == m_shown)
        return;
    m_shown = step;
    SetWindowZoom(Factor(step));
    // Centred on its screen as at the game's own size, in the screen's new measure.
    if (const QScreen* screen = m_window.screen())
        m_window.move(screen->availableGeometry().center() - m_window.rect().center());
}

bool GameZoom::Fits(std::int32_t step) const
{
    const QScreen* screen = m_window.screen();
    if (!screen)
        return step == kDefaultZoom;
    // The window's size is the same at every step in the windows' own measure; the screen's shrinks as the zoom
    // grows. Both in the measure of the game's own size:
    const QSizeF free = QSizeF(screen->availableGeometry().size()) * CurrentWindowZoom();
    const QSizeF needed = QSizeF(m_window.frameGeometry().size()) * Factor(step);
    return needed.width() <= free.width() && needed.height() <= free.height();
}

std::vector<std::int32_t> GameZoom::OfferedSteps() const
{
    std::vector<std::int32_t> offered;
    for (const std::int32_t step : kZoomSteps) {
        if (step == kDefaultZoom || Fits(step))
            offered.push_back(step);
    }
    return offered;
}

void GameZoom::ShowStep(std::int32_t step)
{
    if (step == m_shown)
        return;
    m_shown = step;
    m_notices.hush();
    SetWindowZoom(Factor(step));
    m_notices.say(QCoreApplication::translate("gemrow::GameZoom", "Масштаб %1 %.").arg(step));
}

void GameZoom::Act(ZoomKey key)
{
    std::optional<std::int32_t> step;
    const auto fits = [this](std::int32_t candidate) { return Fits(candidate); };
    switch (key) {
    case ZoomKey::Up: step = NextZoomStep(m_shown, +1, fits); break;
    case ZoomKey::Down: step = NextZoomStep(m_shown, -1, fits); break;
    case ZoomKey::Reset: step = kDefaultZoom; break;
    case ZoomKey::None: break;
    }
    if (!step || (*step == m_shown && *step == m_settings.Zoom))
        return;
    m_settings.Zoom = *step;
    Write();
    ShowStep(*step);
}

void GameZoom::Write()
{
    const auto error = WriteSettings(m_file.path, m_settings, m_file.folders);
    if (!error || m_writeFailed)
        return;
    m_writeFailed = true;
    m_messages.ShowError(error->text);
}

bool GameZoom::InWindow(QObject* watched) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == &m_window;
}

bool GameZoom::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // A zoom key is no menu's shortcut: declining the offer brings it here as a key press.
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (ZoomKeyOf(key->key(), key->modifiers()) != ZoomKey::None && InWindow(watched)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const ZoomKey zoom = ZoomKeyOf(key->key(), key->modifiers());
        if (zoom != ZoomKey::None && InWindow(watched)) {
            m_away.ReturnNow();
            Act(zoom);
            return true;
        }
        break;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier) || !InWindow(watched))
            break;
        m_wheel += wheel->angleDelta().y();
        while (m_wheel >= kWheelStep || m_wheel <= -kWheelStep) {
            const bool up = m_wheel > 0;
            m_wheel += up ? -kWheelStep : kWheelStep;
            m_away.ReturnNow();
            Act(up ? ZoomKey::Up : ZoomKey::Down);
        }
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace gemrow
