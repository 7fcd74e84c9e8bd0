// The sound cues: which there are, and how many.
#pragma once

#include <cstddef>

namespace gemrow {

// Each cue reaches beyond this enum: its sound, which the asset generator makes (Sounds.cpp) and the resources
// name (SoundResource in ResourceNames.cpp); the setting that wants it (PlayerSettings::WantsCue), which the
// settings file keeps under [Sound] and the Setup dialog ticks; the engine's turns and the result dialog, which
// play it; and the tests' names for it (CueName in RecordingServices.cpp, the table in CueSoundsTest.cpp). The
// sound player and its module hold a sound for every cue by its number, up to kSoundCueCount.
enum class SoundCue { Select, Stop, Move, Delete, Victory, Fail };

// One more than the last cue: whatever holds something for every cue is this long.
inline constexpr std::size_t kSoundCueCount = static_cast<std::size_t>(SoundCue::Fail) + 1;

} // namespace gemrow
