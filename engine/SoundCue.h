// The sound cues: which there are, and how many.
#pragma once

#include <cstddef>

namespace gemrow {

// Each cue has its sound among the embedded resources (ResourceNames.cpp) and the setting that wants it beside
// the player's settings (PlayerSettings::WantsCue).
enum class SoundCue { Select, Stop, Move, Delete, Victory, Fail };

// One more than the last cue: whatever holds something for every cue is this long.
inline constexpr std::size_t kSoundCueCount = static_cast<std::size_t>(SoundCue::Fail) + 1;

} // namespace gemrow
