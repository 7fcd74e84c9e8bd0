// The game clock on screen: the game timer whose ticks show the play time in the window's caption, and the
// application title that tells a paused game.
#pragma once

#include "PlayClock.h"

#include <QString>

class QWidget;
class TQelTimer;

namespace gemrow {

class GameClock {
public:
    // window shows the caption and the title and owns the timer.
    GameClock(QWidget& window, GameState& state, SystemServices& system);

    // GameTimer: ticks once a second while enabled; its owner connects the tick to its handler.
    TQelTimer* Timer() const { return m_timer; }
    const PlayClock& Clock() const { return m_clock; }

    void StartTimer();
    void StopTimer();

    // A playing game pauses, its timer stops and the title says "Пауза" (in the language in use); a paused one plays on. Anything else
    // changes nothing, and the result is false. The away pause and the save and load commands call them.
    bool PauseGame();
    bool ResumeGame();

    // A tick: while a game plays, the caption shows its play time. True when a whole day of play ends it.
    bool Tick();

    // The paused title in the language now in use.
    void Retranslate();

private:
    QWidget& m_window;
    PlayClock m_clock;
    TQelTimer* m_timer;
    bool m_paused = false;
};

} // namespace gemrow
