// What the sound cues' module offers the game: plays the cues, each cutting off the one still playing.
// The game and the module are built together, so the module hands over a C++ object; the one C name below is
// what the game looks the module up by.
#pragma once

#include "SoundCue.h"

#include <QString>

#include <array>

namespace gemrow {

class SoundModuleOutput {
public:
    virtual ~SoundModuleOutput() = default;
    // Returns at once; without an audio device nothing is heard.
    virtual void Play(SoundCue cue) = 0;
};

// The cues' resources, indexed by SoundCue; an empty one stays silent.
using SoundSources = std::array<QString, kSoundCueCount>;

// The module's entry: a new output, to be used and deleted on the thread that made it. The module defines it
// under the one name below, the game looks it up by the same name as text.
using MakeSoundModuleOutputFunction = SoundModuleOutput* (*)(const SoundSources& sources);
#define GEMROW_MAKE_SOUND_OUTPUT gemrow_make_sound_output
inline constexpr const char* kMakeSoundModuleOutputName = QT_STRINGIFY(GEMROW_MAKE_SOUND_OUTPUT);

} // namespace gemrow
