// The canonical 44-byte header ("RIFF", "fmt " with 16 bytes, "data"), then interleaved samples.
#include "Wave.h"

#include "ByteWriter.h"

#include <algorithm>
#include <cmath>

namespace assets {

// Builds a PCM WAV file in memory: the header fields are worked out first, then every frame is
// written with one sample per channel in list order. At least one track is needed, as the rate and
// frame count come from the first.
std::vector<std::uint8_t> EncodeWav(const std::vector<Track>& channels, int bits)
{
    const auto channelCount = static_cast<std::uint16_t>(channels.size());
    const auto rate = static_cast<std::uint32_t>(channels.front().rate);
    const std::size_t frames = channels.front().samples.size();
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channelCount * (bits / 8));
    const auto dataSize = static_cast<std::uint32_t>(frames * blockAlign);
    const std::uint32_t pad = dataSize % 2; // RIFF chunks keep even lengths

    ByteWriter out;
    out.tag("RIFF");
    // The size of everything after these first eight bytes. Five 8-bit mono frames give 4 + 24 +
    // (8 + 5 + 1) = 42 in a file of 50 bytes.
    out.u32(4 + (8 + 16) + (8 + dataSize + pad));
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);
    out.u16(1); // PCM
    out.u16(channelCount);
    out.u32(rate);
    out.u32(rate * blockAlign);
    out.u16(blockAlign);
    out.u16(static_cast<std::uint16_t>(bits));
    out.tag("data");
    out.u32(dataSize);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Track& channel : channels) {
            // Clamping keeps the rounded value inside the sample type: 1 to 255 around 128, or
            // -32767 to 32767.
            const double s = std::clamp(channel.samples[i], -1.0, 1.0);
            if (bits == 8)
                out.u8(static_cast<std::uint8_t>(128 + std::lround(s * 127.0)));
            else
                out.s16(static_cast<std::int16_t>(std::lround(s * 32767.0)));
        }
    }
    // The data size above leaves this byte out; only the RIFF size counts it.
    if (pad)
        out.u8(bits == 8 ? 128 : 0);
    return out.bytes();
}

} // namespace assets
