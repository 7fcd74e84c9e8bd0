// The six sound cues as complete WAVE files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Sound {
    std::string name; // the cue's resource name (SoundName), also the file's base name
    std::vector<std::uint8_t> wav;
};

std::vector<Sound> MakeSounds();

} // namespace assets
