// The pause while the player is away: F12 or minimising starts it, and the player's return ends it.
#pragma once

#include <QObject>

#include <optional>

class QWidget;

namespace gemrow {

class GameClock;

// A return is the window restored, activated again after it lost the focus, or a click or a key pressed in
// it; that click or key does nothing else. A window that is minimised or hidden sees no return. The pauses of
// the save and load commands are not away pauses and end as those commands say.
class AwayPause : public QObject {
public:
    AwayPause(QWidget& window, GameClock& clock);

    // F12: the game pauses first, then the window is minimised. Some window systems (Wayland) never report a
    // minimised window, so the pause cannot wait for that report.
    void PauseAndMinimise();

    // A return by a key that is then acted on (the zoom's): the pause ends, if the window can see a return.
    void ReturnNow();

protected:
    // Watches the whole application for presses in the window, so that one on any of its parts ends the pause,
    // and the window itself for its state and its activation. Watching rather than being called from the
    // window's changeEvent keeps the events that come while the window is still being made away from it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WindowChanged(QEvent* event);
    void Begin();
    void Return();
    bool InWindow(QObject* watched) const;
    bool CanReturn() const;

    QWidget& m_window;
    GameClock& m_clock;
    bool m_away = false;
    bool m_leftWindow = false; // the window lost the focus during the pause
    // The release of the press that ended a pause, which must do nothing either: a button or a key.
    std::optional<Qt::MouseButton> m_swallowButton;
    std::optional<int> m_swallowKey;
};

} // namespace gemrow
