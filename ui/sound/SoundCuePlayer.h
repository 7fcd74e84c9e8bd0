// Where the main window's sound cues go.
#pragma once

#include "SoundCue.h"

class QString;

namespace gemrow {

// The sound thread and the module it loads in a real run (DesktopSoundCuePlayer); a recording one in tests.
class SoundCuePlayer {
public:
    virtual ~SoundCuePlayer() = default;

    // Makes the cues ready from the sounds' module at that path; the first call does, later ones change nothing.
    // Until then every cue is skipped. Called once a game starts, so that the start-up carries nothing of sound.
    virtual void Load(const QString& module) = 0;

    // Returns at once; the cue cuts off the one still playing.
    virtual void Play(SoundCue cue) = 0;
};

} // namespace gemrow
