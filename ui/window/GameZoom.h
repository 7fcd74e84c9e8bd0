// The zoom of the whole game: the main window's keys and mouse wheel, the steps the screen has room for, the
// settings file the keys write at once, and the notice a screen reader speaks.
#pragma once

#include "GamePaths.h"
#include "GameState.h"
#include "ZoomOffer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace gemrow {

class AwayPause;
class MessageBoxes;

// What a key does to the zoom: Ctrl and + (or =, or the keypad's +) a step up, Ctrl and - a step down, Ctrl and 0
// back to the game's own size.
enum class ZoomKey { None, Up, Down, Reset };
ZoomKey ZoomKeyOf(int key, Qt::KeyboardModifiers modifiers);

class GameZoom : public QObject, public ZoomOffer {
public:
    // What the zoom has the window's screen reader notices do: hush what was said before the windows are made
    // anew, and say the new step.
    struct Notices {
        std::function<void()> hush;
        std::function<void(const QString&)> say;
    };

    // The keys and the wheel act wherever the focus is in window; a key first ends an away pause.
    GameZoom(QWidget& window, PlayerSettings& settings, AwayPause& away, MessageBoxes& messages, Notices notices);

    // Once the settings are read, before the window shows: the player's step, lowered for this run to the
    // largest the screen has room for. settingsFile is where the keys write.
    void Start(PlayerFile settingsFile);

    // ZoomOffer: the steps whose main window fits the screen's free area.
    std::vector<std::int32_t> OfferedSteps() const override;
    std::int32_t ShownStep() const override { return m_shown; }
    void ShowStep(std::int32_t step) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Fits(std::int32_t step) const;
    bool InWindow(QObject* watched) const;
    void Act(ZoomKey key);
    void Write();

    QWidget& m_window;
    PlayerSettings& m_settings;
    AwayPause& m_away;
    MessageBoxes& m_messages;
    Notices m_notices;
    PlayerFile m_file;
    std::int32_t m_shown = kDefaultZoom;
    int m_wheel = 0;             // the wheel's turn not yet acted on, in eighths of a degree
    bool m_writeFailed = false;  // told once a run
};

} // namespace gemrow
