// A wave file's chunks read field by field, and its samples converted to the output's format.
#include "WaveSamples.h"

#include "RecordFields.h"

#include <string_view>

namespace gemrow {

// Checks the RIFF header, walks the chunks to collect the format and the sample bytes, then
// resamples them into 16-bit stereo at kCueRate. Format values are tested only after the walk, so
// the chunks may come in either order. Input it cannot take gives an empty array.
QByteArray DecodeWave(const QByteArray& bytes)
{
    const std::string_view file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
        return {};
    const FieldReader r(file);
    int channels = 0, rate = 0, bits = 0;
    std::string_view samples;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::string_view id = file.substr(at, 4);
        const std::size_t size = r.U32(at + 4);
        // Subtracting from the file size, which the loop condition keeps from going below zero,
        // avoids a sum that might overflow.
        if (size > file.size() - at - 8)
            return {};
        if (id == "fmt " && size >= 16) {
            if (r.U16(at + 8) != 1) // PCM
                return {};
            channels = r.U16(at + 10);
            rate = static_cast<int>(r.U32(at + 12));
            bits = r.U16(at + 22);
        } else if (id == "data") {
            samples = file.substr(at + 8, size);
        }
        // Chunks are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < 1000 || rate > 192000)
        return {};
    const std::size_t frameBytes = static_cast<std::size_t>(channels * bits / 8);
    const std::size_t frames = samples.size() / frameBytes;
    const FieldReader in(samples);
    const auto sample = [&](std::size_t frame, int channel) -> std::int16_t {
        const std::size_t at = frame * frameBytes + static_cast<std::size_t>(channel * bits / 8);
        if (bits == 8)
            return static_cast<std::int16_t>((in.U8(at) - 128) * 256);
        return static_cast<std::int16_t>(in.U16(at));
    };
    const std::size_t outFrames = frames * kCueRate / static_cast<std::size_t>(rate);
    QByteArray pcm(static_cast<qsizetype>(outFrames * kCueBytesPerFrame), '\0');
    FieldWriter out(pcm.data());
    for (std::size_t i = 0; i < outFrames; ++i) {
        // Takes the source frame at or before the output's time, without interpolation. Rounding
        // down here and in outFrames keeps it below frames.
        const std::size_t frame = i * static_cast<std::size_t>(rate) / kCueRate;
        const std::int16_t left = sample(frame, 0);
        const std::int16_t right = channels == 2 ? sample(frame, 1) : left;
        out.I16(i * kCueBytesPerFrame, left);
        out.I16(i * kCueBytesPerFrame + 2, right);
    }
    return pcm;
}

} // namespace gemrow
