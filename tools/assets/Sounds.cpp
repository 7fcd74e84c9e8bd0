// Sound design of the cues. Formats and lengths are fixed; the music is ours: a soft blip for a
// selection, a low double buzz for a blocked move, a wooden tick per step, a rising chime for a
// removed line, a short brass fanfare for a place in the hall of fame, a slow falling tune otherwise.
#include "Sounds.h"

#include "SoundCue.h"
#include "Synth.h"
#include "Wave.h"

#include <cmath>

namespace assets {

namespace {

std::size_t Samples(int milliseconds, int rate)
{
    return (static_cast<std::size_t>(milliseconds) * rate + 500) / 1000;
}

std::vector<std::uint8_t> Select()
{
    Track t(11025, Samples(70, 11025));
    AddTone(t, {.length = 0.02, .freq = NoteHz(88), .harmonics = {1.0, 0.25}, .attack = 0.0015,
                .release = 0.045, .decay = 0.018, .glide = 0.25, .glideTime = 0.008});
    AddTone(t, {.length = 0.02, .freq = NoteHz(76), .amplitude = 0.35, .attack = 0.002, .release = 0.045,
                .decay = 0.012});
    AddNoise(t, 0.0, 0.006, 0.25, 0.002, 0.5, 1);
    Normalize(t, 0.6);
    FadeEnds(t, 0.001, 0.008);
    return EncodeWav({t}, 8);
}

std::vector<std::uint8_t> Stop()
{
    Track t(11025, Samples(800, 11025));
    // A sawtooth with its upper harmonics tamed: low and round rather than rasping.
    std::vector<double> saw;
    for (int k = 1; k <= 20; ++k)
        saw.push_back(1.0 / (k * std::sqrt(std::sqrt(static_cast<double>(k)))));
    // Two slightly detuned voices per pulse beat against each other: a buzz rather than a pure tone.
    for (double detune : {1.0, 1.007}) {
        AddTone(t, {.start = 0.0, .length = 0.28, .freq = NoteHz(43) * detune, .amplitude = 0.5, .harmonics = saw,
                    .attack = 0.01, .release = 0.04, .decay = 0.6});
        AddTone(t, {.start = 0.40, .length = 0.30, .freq = NoteHz(41) * detune, .amplitude = 0.5,
                    .harmonics = saw, .attack = 0.01, .release = 0.08, .decay = 0.6});
    }
    Normalize(t, 0.55);
    FadeEnds(t, 0.002, 0.01);
    return EncodeWav({t}, 8);
}

std::vector<std::uint8_t> Move()
{
    constexpr int rate = 22050;
    // The right channel lags a fraction of a millisecond: a little width, the same tick in mono.
    const auto channel = [](double lag, std::uint32_t seed) {
        Track t(rate, Samples(80, rate));
        AddTone(t, {.start = lag, .length = 0.02, .freq = NoteHz(105), .harmonics = {1.0, 0.0, 0.2},
                    .attack = 0.0005, .release = 0.04, .decay = 0.007});
        AddTone(t, {.start = lag, .length = 0.02, .freq = NoteHz(74), .amplitude = 0.6, .harmonics = {1.0, 0.3},
                    .attack = 0.001, .release = 0.04, .decay = 0.015});
        AddNoise(t, lag, 0.004, 0.3, 0.0015, 0.6, seed);
        Normalize(t, 0.45);
        FadeEnds(t, 0.0005, 0.006);
        return t;
    };
    return EncodeWav({channel(0.0, 7), channel(0.0004, 8)}, 8);
}

std::vector<std::uint8_t> Delete()
{
    Track t(11025, Samples(770, 11025));
    const int notes[] = {79, 84, 88, 91, 96};
    for (int i = 0; i < 5; ++i) {
        const double start = 0.07 * i;
        AddTone(t, {.start = start, .length = 0.70 - start, .freq = NoteHz(notes[i]), .amplitude = 0.7 + 0.075 * i,
                    .harmonics = {1.0, 0.35, 0.12}, .attack = 0.003, .release = 0.04, .decay = 0.16,
                    .highDecay = 0.05});
    }
    Normalize(t, 0.65);
    FadeEnds(t, 0.002, 0.03);
    return EncodeWav({t}, 8);
}

std::vector<std::uint8_t> Victory()
{
    Track t(11025, Samples(3500, 11025));
    const std::vector<double> brass = {1.0, 0.7, 0.5, 0.35, 0.22, 0.14, 0.09, 0.05};
    struct Note {
        double start, length;
        int midi;
    };
    const Note tune[] = {{0.00, 0.10, 72}, {0.13, 0.10, 76}, {0.26, 0.10, 79}, {0.39, 0.36, 84},
                         {0.85, 0.10, 81}, {0.98, 0.10, 83}};
    for (const Note& n : tune)
        AddTone(t, {.start = n.start, .length = n.length, .freq = NoteHz(n.midi), .harmonics = brass,
                    .attack = 0.025, .release = 0.06, .decay = 2.0});
    AddTone(t, {.start = 1.11, .length = 1.55, .freq = NoteHz(84), .harmonics = brass, .attack = 0.025,
                .release = 0.35, .decay = 2.0, .vibratoDepth = 0.005, .vibratoRate = 5.5, .vibratoDelay = 0.3});
    const std::vector<double> soft = {1.0, 0.4, 0.2};
    for (int midi : {60, 67})
        AddTone(t, {.start = 0.39, .length = 0.36, .freq = NoteHz(midi), .amplitude = 0.25, .harmonics = soft,
                    .attack = 0.03, .release = 0.08, .decay = 2.0});
    for (int midi : {60, 64, 67})
        AddTone(t, {.start = 1.11, .length = 1.55, .freq = NoteHz(midi), .amplitude = 0.3, .harmonics = soft,
                    .attack = 0.04, .release = 0.4, .decay = 2.0});
    Normalize(t, 0.8);
    FadeEnds(t, 0.002, 0.05);
    return EncodeWav({t}, 16);
}

std::vector<std::uint8_t> Fail()
{
    Track t(11025, Samples(7050, 11025));
    struct Note {
        double start, length;
        int midi;
    };
    // From E down to A in A minor, with a sigh back up to C halfway and the leading note before the end.
    const Note tune[] = {{0.00, 0.50, 76}, {0.60, 0.50, 74}, {1.20, 0.50, 72}, {1.80, 0.90, 71}, {2.90, 0.50, 72},
                         {3.50, 0.50, 71}, {4.10, 0.50, 69}, {4.70, 0.75, 68}, {5.55, 1.05, 69}};
    for (const Note& n : tune)
        AddTone(t, {.start = n.start, .length = n.length, .freq = NoteHz(n.midi), .harmonics = {1.0, 0.3, 0.12},
                    .attack = 0.04, .release = n.midi == 69 && n.start > 5.0 ? 0.35 : 0.12, .decay = 1.8,
                    .highDecay = 0.5, .vibratoDepth = 0.004, .vibratoRate = 5.0, .vibratoDelay = 0.25});
    const Note bass[] = {{0.00, 1.60, 57}, {1.80, 0.90, 52}, {2.90, 1.60, 53}, {4.70, 0.65, 52}, {5.55, 1.00, 57}};
    for (const Note& n : bass)
        AddTone(t, {.start = n.start, .length = n.length, .freq = NoteHz(n.midi), .amplitude = 0.45,
                    .harmonics = {1.0, 0.5, 0.2}, .attack = 0.08, .release = n.start > 5.0 ? 0.4 : 0.2,
                    .decay = 2.5});
    Normalize(t, 0.7);
    FadeEnds(t, 0.002, 0.06);
    return EncodeWav({t}, 8);
}

} // namespace

std::vector<Sound> MakeSounds()
{
    using gemrow::SoundCue;
    using gemrow::SoundName;
    return {
        {SoundName(SoundCue::Select), Select()},   {SoundName(SoundCue::Stop), Stop()},
        {SoundName(SoundCue::Move), Move()},       {SoundName(SoundCue::Delete), Delete()},
        {SoundName(SoundCue::Victory), Victory()}, {SoundName(SoundCue::Fail), Fail()},
    };
}

} // namespace assets
