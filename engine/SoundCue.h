// The sound cues: which there are, and how many.
#pragma once

#include <cstddef>

namespace gemrow {

// Each cue has its sound among the embedded resources (SoundName below) and the setting that wants it beside
// the player's settings (PlayerSettings::WantsCue).
enum class SoundCue { Select, Stop, Move, Delete, Victory, Fail };

// One more than the last cue: whatever holds something for every cue is this long.
inline constexpr std::size_t kSoundCueCount = static_cast<std::size_t>(SoundCue::Fail) + 1;

// The name of a cue's sound exactly as the resources have it, also the sound file's base name: the generator
// writes the file under it, the game looks it up by it.
constexpr const char* SoundName(SoundCue cue)
{
    switch (cue) {
    case SoundCue::Select: return "SELECT";
    case SoundCue::Stop: return "STOP";
    case SoundCue::Move: return "MOVE";
    case SoundCue::Delete: return "DELETE";
    case SoundCue::Victory: return "VICTORY";
    case SoundCue::Fail: return "FAIL";
    }
    return "";
}

} // namespace gemrow
