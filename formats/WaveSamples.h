// The cues' samples as the sound output plays them: every wave file converted to one format.
#pragma once

#include <QByteArray>

namespace gemrow {

// 16-bit signed stereo at 22050 frames a second, the highest rate of the cues: one output serves them all.
inline constexpr int kCueRate = 22050;
inline constexpr int kCueChannels = 2;
inline constexpr int kCueBytesPerFrame = 2 * kCueChannels;

// A RIFF WAVE file's uncompressed PCM samples (8-bit unsigned or 16-bit signed, mono or stereo, any rate from
// 1000 to 192000) in that format, little-endian; empty for anything else, which then stays silent. A rate other
// than kCueRate takes for each frame the nearest earlier one: the cues are plain tones at rates that divide it.
QByteArray DecodeWave(const QByteArray& file);

} // namespace gemrow
