// Sample-by-sample rendering with phase accumulators, so gliding and vibrato stay continuous.
#include "Synth.h"

#include "Numeric.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// 0 -> 0, 1 -> 1 along half a cosine period.
double Smooth(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    // A quarter-turn offset makes the sine a cosine: x = 0 reads it at 0.25 turn (1, giving 0), x
    // = 1 at 0.75 turn (-1, giving 1).
    return 0.5 - 0.5 * SineTurns(x * 0.5 + 0.25);
}

} // namespace

// Adds into what the track already holds, so tones and noise mix in any order and the sum may pass
// 1 until Normalize scales it. A tone running past the end of the track is cut there.
void AddTone(Track& track, const Tone& tone)
{
    const double rate = track.rate;
    // Rounding up keeps t from going negative; a negative start enters the tone partway through.
    const auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(tone.start * rate)));
    const double end = tone.start + tone.length + tone.release;
    const double nyquistGuard = rate * 0.45;
    double phase = 0.0;
    double vibratoPhase = 0.0;
    for (std::size_t i = first; i < track.samples.size(); ++i) {
        const double t = i / rate - tone.start;
        if (t > end - tone.start)
            break;

        // glideTime divides even when glide is 0, so it must stay nonzero.
        double freq = tone.freq * (1.0 + tone.glide * Exp(-t / tone.glideTime));
        if (tone.vibratoDepth > 0.0 && t > tone.vibratoDelay) {
            const double fadeIn = std::min(1.0, (t - tone.vibratoDelay) / 0.3);
            freq *= 1.0 + tone.vibratoDepth * fadeIn * SineTurns(vibratoPhase);
            // Advances only once the delay is over, so the vibrato begins at the unshifted pitch.
            vibratoPhase += tone.vibratoRate / rate;
        }

        double env = tone.attack > 0.0 ? std::min(1.0, t / tone.attack) : 1.0;
        if (t > tone.length)
            env *= 1.0 - Smooth((t - tone.length) / tone.release);
        if (tone.decay > 0.0)
            env *= Exp(-t / tone.decay);

        double value = 0.0;
        for (std::size_t k = 0; k < tone.harmonics.size(); ++k) {
            const double n = static_cast<double>(k + 1);
            // Later partials are higher still, so the loop can end here; at 11025 Hz the limit is
            // 4961.25 Hz.
            if (freq * n >= nyquistGuard)
                break;
            double partial = tone.harmonics[k];
            if (tone.highDecay > 0.0 && k > 0)
                partial *= Exp(-t * k / tone.highDecay);
            value += partial * SineTurns(phase * n);
        }
        track.samples[i] += tone.amplitude * env * value;
        phase += freq / rate;
        // Dropping whole turns is inaudible because each partial multiplies phase by an integer.
        phase -= std::floor(phase);
    }
}

void AddNoise(Track& track, double start, double length, double amplitude, double decay, double smoothing,
              std::uint32_t seed)
{
    const double rate = track.rate;
    const auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(start * rate)));
    std::uint32_t state = seed;
    double low = 0.0;
    for (std::size_t i = first; i < track.samples.size(); ++i) {
        const double t = i / rate - start;
        if (t > length)
            break;
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, scaled to -1 up to just under 1.
        const double white = (state >> 8) / double(1u << 24) * 2.0 - 1.0;
        // A smoothing of 1 passes the noise unchanged; smaller values dull it.
        low += (white - low) * smoothing;
        const double env = (1.0 - Smooth(t / length)) * (decay > 0.0 ? Exp(-t / decay) : 1.0);
        track.samples[i] += amplitude * env * low;
    }
}

void Normalize(Track& track, double peak)
{
    double loudest = 0.0;
    for (double s : track.samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent track has no peak to divide by and stays as it is.
    if (loudest == 0.0)
        return;
    const double scale = peak / loudest;
    for (double& s : track.samples)
        s *= scale;
}

// Belongs after Normalize, which would otherwise measure the faded peak. Fades longer than the
// track stop at its bounds, and where the two overlap both gains apply.
void FadeEnds(Track& track, double in, double out)
{
    const std::size_t n = track.samples.size();
    const auto inSamples = static_cast<std::size_t>(in * track.rate);
    const auto outSamples = static_cast<std::size_t>(out * track.rate);
    for (std::size_t i = 0; i < inSamples && i < n; ++i)
        track.samples[i] *= Smooth(static_cast<double>(i) / inSamples);
    for (std::size_t i = 0; i < outSamples && i < n; ++i)
        track.samples[n - 1 - i] *= Smooth(static_cast<double>(i) / outSamples);
}

double NoteHz(int midi)
{
    // Twelve notes double the pitch: 81 gives 440 * 2 = 880 Hz.
    return 440.0 * Exp2((midi - 69) / 12.0);
}

} // namespace assets
