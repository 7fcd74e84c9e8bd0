// The cues' samples as the sound output plays them: every embedded cue whole, in one format, and the
// conversions that make it so.
#include "ResourceNames.h"
#include "WaveSamples.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>

namespace gemrow {
namespace {

// A RIFF WAVE file of the given PCM layout around samples.
QByteArray Wave(int channels, int rate, int bits, const QByteArray& samples, int format = 1)
{
    QByteArray file;
    // Appends the value low byte first, as RIFF stores numbers, whatever the byte order of the
    // host.
    const auto u32 = [&file](quint32 v) {
        for (int i = 0; i < 4; ++i)
            file += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&file](quint16 v) {
        file += static_cast<char>(v & 0xFF);
        file += static_cast<char>(v >> 8);
    };
    file += "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header: 4 bytes for WAVE, 24 for the fmt chunk
    // and 8 for the data header make 36, plus the samples.
    u32(static_cast<quint32>(36 + samples.size()));
    file += "WAVEfmt ";
    u32(16);
    u16(static_cast<quint16>(format));
    u16(static_cast<quint16>(channels));
    u32(static_cast<quint32>(rate));
    u32(static_cast<quint32>(rate * channels * bits / 8));
    u16(static_cast<quint16>(channels * bits / 8));
    u16(static_cast<quint16>(bits));
    file += "data";
    u32(static_cast<quint32>(samples.size()));
    return file + samples;
}

std::int16_t Sample(const QByteArray& pcm, qsizetype frame, int channel)
{
    // The quint8 casts keep a byte such as 0xFF from being sign-extended and overwriting the other
    // half; the bytes FF FF give -1.
    const qsizetype at = frame * kCueBytesPerFrame + 2 * channel;
    return static_cast<std::int16_t>(static_cast<quint8>(pcm[at]) | static_cast<quint8>(pcm[at + 1]) << 8);
}

TEST(WaveSamples, EveryCueDecodesWholeInTheOutputsFormat)
{
    const struct {
        const char* name;
        double seconds;
    } kCues[] = {{"SELECT", 0.07}, {"STOP", 0.80}, {"MOVE", 0.08}, {"DELETE", 0.77}, {"VICTORY", 3.50}, {"FAIL", 7.05}};
    for (const auto& cue : kCues) {
        QFile file(SoundResource(QLatin1String(cue.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << cue.name;
        const QByteArray pcm = DecodeWave(file.readAll());
        // An empty result passes this check too, since 0 % n is 0; the length check below is what
        // catches a cue that failed to decode.
        EXPECT_EQ(pcm.size() % kCueBytesPerFrame, 0) << cue.name;
        EXPECT_NEAR(double(pcm.size()) / kCueBytesPerFrame / kCueRate, cue.seconds, 0.01) << cue.name;
    }
}

TEST(WaveSamples, EightBitMonoAtHalfTheRateBecomesCentredStereoTwiceOver)
{
    // The explicit length 3 keeps the final zero byte, which is a sample here and not a
    // terminator.
    const QByteArray pcm = DecodeWave(Wave(1, kCueRate / 2, 8, QByteArray("\x80\xFF\x00", 3)));
    ASSERT_EQ(pcm.size(), 6 * kCueBytesPerFrame);
    // Unsigned 8-bit samples are centred on 128 and scaled by 256: 0x80 gives 0, 0xFF gives 127 *
    // 256 = 32512, 0x00 gives -32768. Each appears twice because the rate doubles, with no values
    // interpolated between them.
    const std::int16_t expected[] = {0, 0, 32512, 32512, -32768, -32768};
    for (int frame = 0; frame < 6; ++frame)
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_EQ(Sample(pcm, frame, channel), expected[frame]) << frame << "/" << channel;
}

TEST(WaveSamples, SixteenBitStereoAtTheOutputsRatePassesThrough)
{
    // Two stereo frames, low byte first: 0x0201 and -1, then -32768 and 16. Both signs and the
    // lowest value must come through unchanged.
    const QByteArray samples("\x01\x02\xFF\xFF\x00\x80\x10\x00", 8);
    EXPECT_EQ(DecodeWave(Wave(2, kCueRate, 16, samples)), samples);
}

TEST(WaveSamples, WhatItCannotPlayStaysSilent)
{
    const QByteArray tone(64, '\x40');
    QByteArray cutShort = Wave(1, 11025, 8, tone);
    // The header still promises 64 bytes while 54 remain, and the 54 must not be returned as a
    // shorter sound.
    cutShort.chop(10);
    // The 63-byte inputs hold 21 whole frames at 3 bytes each, so their layout is the reason for
    // refusal and not a partial frame.
    const struct {
        const char* what;
        QByteArray file;
    } kCases[] = {
        {"empty", QByteArray()},
        {"not a wave", QByteArray("RIFX\0\0\0\0WAVE", 12)},
        {"compressed", Wave(1, 11025, 8, tone, 2)},
        {"24-bit", Wave(1, 11025, 24, tone.left(63))},
        {"three channels", Wave(3, 11025, 8, tone.left(63))},
        {"data cut short", cutShort},
        {"rate 0", Wave(1, 0, 8, tone)},
    };
    for (const auto& c : kCases)
        EXPECT_TRUE(DecodeWave(c.file).isEmpty()) << c.what;
}

} // namespace
} // namespace gemrow
