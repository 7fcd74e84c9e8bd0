// Everything the rules ask of the window: repaints, labels, menu states, the game timer, cues and the result.
#pragma once

#include "SoundCue.h"

namespace gemrow {

enum class MenuItem { MenuBack, MenuPause, MenuSave, MenuEnd };

// Every call comes from the UI thread inside the handler that runs the rule and is finished when it returns;
// none calls back into the engine, except the result dialog, which reads the state while EndGame waits.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Synchronous: when the call returns every cell shows the state as it is now.
    virtual void RepaintGameField() = 0;
    virtual void RepaintNextBalls() = 0;
    virtual void UpdateScoreLabels() = 0;

    virtual void SetMenuEnabled(MenuItem item, bool enabled) = 0;
    virtual void StartGameTimer() = 0;
    virtual void StopGameTimer() = 0;

    // Starts the cue and returns at once; a new cue cuts off the one playing. Callers first ask the player's settings
    // whether the cue is wanted (PlayerSettings::WantsCue).
    virtual void PlaySoundCue(SoundCue cue) = 0;

    // Modal: returns after the result dialog and the hall of fame dialog that follows it have closed.
    virtual void ShowResultDialog() = 0;
};

} // namespace gemrow
