// RIFF WAVE files with uncompressed PCM samples.
#pragma once

#include "Synth.h"

#include <cstdint>
#include <vector>

namespace assets {

// One track per channel, all of the same length and rate; bits is 8 (unsigned) or 16 (signed).
std::vector<std::uint8_t> EncodeWav(const std::vector<Track>& channels, int bits);

} // namespace assets
