// The sound cues: which there are, and how many.
#pragma once

#include <cstddef>

namespace gemrow {

// Each cue reaches beyond this enum: its sound, which the asset generator makes (Sounds.cpp) and the resources
// hold under its name (SoundName below); the setting that wants it (PlayerSettings::WantsCue, through the
// settings table), which the settings file keeps under [Sound] and the Setup dialog ticks; the engine's turns and
// the result dialog, which play it; and the tests' names for it (CueName in RecordingServices.cpp, the table in
// CueSoundsTest.cpp). The sound player and its module hold a sound for every cue by its number, up to
// kSoundCueCount.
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
