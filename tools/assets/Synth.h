// A small additive synthesiser: tones with harmonics and envelopes, noise bursts, and the finishing
// touches (normalising, fades) that keep the cues from clicking.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

struct Track {
    Track(int rate, std::size_t samples) : rate(rate), samples(samples, 0.0) {}
    int rate;
    std::vector<double> samples; // -1 .. 1
};

struct Tone {
    double start = 0.0;  // seconds
    double length = 0.0; // seconds from the start to the beginning of the release
    double freq = 440.0; // Hz
    double amplitude = 1.0;
    std::vector<double> harmonics{1.0}; // amplitude of partial 1, 2, 3, ...; those near Nyquist are dropped
    double attack = 0.005;  // linear rise, seconds
    double release = 0.03;  // raised-cosine fall after length, seconds
    double decay = 0.0;     // time constant of an exponential fall from the start; 0 holds the level
    double highDecay = 0.0; // extra decay per partial above the first, so a tone mellows as it fades
    double glide = 0.0;     // pitch starts at freq * (1 + glide) and settles with glideTime
    double glideTime = 0.01;
    double vibratoDepth = 0.0; // fraction of freq
    double vibratoRate = 5.0;  // Hz
    double vibratoDelay = 0.0; // seconds before the vibrato starts
};

void AddTone(Track& track, const Tone& tone);

// A burst of soft noise (a linear-congruential source through a one-pole low pass), for the attack of
// clicks and ticks. seed keeps bursts apart and every run the same.
void AddNoise(Track& track, double start, double length, double amplitude, double decay, double smoothing,
              std::uint32_t seed);

// Scales the track so its loudest sample is peak.
void Normalize(Track& track, double peak);
// Raised-cosine fade in and out at the very ends.
void FadeEnds(Track& track, double in, double out);

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(int midi);

} // namespace assets
