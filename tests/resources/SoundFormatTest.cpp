// The six cues: RIFF WAVE files of uncompressed PCM in the formats and lengths the game plays, loud
// enough to hear, never clipped, and silent at both ends so that cutting one off does not click.
#include "AssetNames.h"
#include "ResourceNames.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace assettest;

namespace {

// Runs one parameterised test over a table of cues, each row giving a resource name and the format
// and length expected of it. The test finds the fmt and data chunks, checks the header fields
// against the row, and then reads the samples for loudness and quiet ends. The later steps index
// straight into the bytes, so the assertions on chunk positions and sizes have to come first.
struct SoundCase {
    const char* name;
    int channels;
    int bits;
    int rate;
    double seconds;
};

// GoogleTest finds this by argument type and prints the cue's name in messages instead of the
// struct's raw bytes.
void PrintTo(const SoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class SoundFormat : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFormat, IsPcmOfTheGivenFormatAndLength)
{
    const SoundCase& c = GetParam();
    const QByteArray b = ReadAll(gemrow::SoundResource(QString::fromLatin1(c.name)));
    ASSERT_GE(b.size(), 12);
    EXPECT_EQ(b.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the 8 bytes of its own tag and size field.
    EXPECT_EQ(U32(b, 4), static_cast<std::uint32_t>(b.size() - 8));
    EXPECT_EQ(b.mid(8, 4), QByteArray("WAVE"));

    // Walk the chunks rather than trusting fixed offsets.
    qsizetype fmt = -1, data = -1;
    std::uint32_t fmtSize = 0, dataSize = 0;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = U32(b, at + 4);
        if (id == "fmt ") {
            fmt = at + 8;
            fmtSize = size;
        } else if (id == "data") {
            data = at + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length that the size does not count: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    ASSERT_GE(fmt, 0) << "no fmt chunk";
    ASSERT_GE(data, 0) << "no data chunk";
    ASSERT_GE(fmtSize, 16u);
    ASSERT_LE(data + static_cast<qsizetype>(dataSize), b.size());

    const std::uint32_t blockAlign = c.channels * c.bits / 8;
    EXPECT_EQ(U16(b, fmt), 1u); // PCM
    EXPECT_EQ(U16(b, fmt + 2), static_cast<std::uint32_t>(c.channels));
    EXPECT_EQ(U32(b, fmt + 4), static_cast<std::uint32_t>(c.rate));
    EXPECT_EQ(U32(b, fmt + 8), c.rate * blockAlign);
    EXPECT_EQ(U16(b, fmt + 12), blockAlign);
    EXPECT_EQ(U16(b, fmt + 14), static_cast<std::uint32_t>(c.bits));

    ASSERT_EQ(dataSize % blockAlign, 0u);
    const std::uint32_t frames = dataSize / blockAlign;
    // Allows for rounding to whole frames: 0.07 s at 11025 Hz is 771.75 frames, so 771 and 772
    // both pass.
    EXPECT_LE(std::fabs(frames - c.seconds * c.rate), 1.0) << frames << " frames";

    // Samples as fractions of full scale.
    const auto sample = [&](std::uint32_t frame, int channel) {
        const qsizetype at = data + frame * blockAlign + channel * (c.bits / 8);
        // 8-bit PCM is unsigned with silence at 128, while 16-bit PCM is signed around 0.
        return c.bits == 8 ? (static_cast<int>(U8(b, at)) - 128) / 128.0
                           : static_cast<std::int16_t>(U16(b, at)) / 32768.0;
    };
    // Two steps off 128 still count as silence in 8 bits; in 16 bits the bound is 128 of 32768.
    const double quiet = c.bits == 8 ? 2.5 / 128.0 : 1.0 / 256.0;
    double peak = 0.0;
    for (int ch = 0; ch < c.channels; ++ch) {
        for (std::uint32_t i = 0; i < frames; ++i)
            peak = std::max(peak, std::fabs(sample(i, ch)));
        EXPECT_LE(std::fabs(sample(0, ch)), quiet) << "channel " << ch << " starts with a click";
        EXPECT_LE(std::fabs(sample(frames - 1, ch)), quiet) << "channel " << ch << " ends with a click";
    }
    EXPECT_GE(peak, 0.25) << "too quiet";
    EXPECT_LE(peak, 0.95) << "clipped";
}

const SoundCase kSounds[] = {
    {"SELECT", 1, 8, 11025, 0.07}, {"STOP", 1, 8, 11025, 0.80},     {"MOVE", 2, 8, 22050, 0.08},
    {"DELETE", 1, 8, 11025, 0.77}, {"VICTORY", 1, 16, 11025, 3.50}, {"FAIL", 1, 8, 11025, 7.05},
};

// The cue's name becomes the test's suffix, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(AllCues, SoundFormat, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
