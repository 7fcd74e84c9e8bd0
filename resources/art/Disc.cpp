// Disc coverage from 8 x 8 samples a pixel, spent only on pixels the edge crosses; the shading in 15 steps.
#include "Disc.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

constexpr int kDarkest = -6;
constexpr int kLightest = 8;

constexpr int kSub = 8; // samples per pixel side
constexpr int kAll = kSub * kSub;

struct Light {
    double lx, ly, lz; // towards the light
    double hx, hy, hz; // half-way between the light and the viewer, for the highlight
};

Light MakeLight()
{
    const double lightLen = std::sqrt(0.42 * 0.42 + 0.52 * 0.52 + 0.74 * 0.74);
    const double lx = -0.42 / lightLen, ly = -0.52 / lightLen, lz = 0.74 / lightLen;
    const double halfLen = std::sqrt(lx * lx + ly * ly + (lz + 1.0) * (lz + 1.0));
    return {lx, ly, lz, lx / halfLen, ly / halfLen, (lz + 1.0) / halfLen};
}

// Brightness step of a point on a sphere lit from the upper left: 0 where the surface faces the viewer,
// negative into the shadow, positive into the highlight. (u, v) is the point in units of the radius.
int ShadeLevel(double u, double v)
{
    // The highlight's faint rim reaches the very middle of the ball, which the 1x pictures never sample
    // (their nearest pixel centre is 0.059 radii away): the middle keeps the ball's pure colour at any size.
    constexpr double pureMiddle = 0.05;
    static const Light light = MakeLight();
    double rr = u * u + v * v;
    if (rr < pureMiddle * pureMiddle)
        return 0;
    if (rr > 1.0) {
        const double scale = 1.0 / std::sqrt(rr);
        u *= scale;
        v *= scale;
        rr = 1.0;
    }
    const double z = std::sqrt(1.0 - rr);

    constexpr double ambient = 0.3;
    const double diffuse = std::max(0.0, u * light.lx + v * light.ly + z * light.lz);
    const double brightness = (ambient + (1.0 - ambient) * diffuse) / (ambient + (1.0 - ambient) * light.lz);

    double specular = std::max(0.0, u * light.hx + v * light.hy + z * light.hz);
    for (int i = 0; i < 5; ++i) // to the 32nd power: a small, sharp highlight
        specular *= specular;

    const long level = std::lround((brightness - 1.0) * 10.0 + specular * 8.0);
    return static_cast<int>(std::clamp(level, static_cast<long>(kDarkest), static_cast<long>(kLightest)));
}

Rgb Shade(Rgb base, int level)
{
    if (level < 0)
        return Mix(base, kBlack, -level * 0.085);
    return Mix(base, kWhite, level * 0.1);
}

// Squared distances from the centre to the nearest and the farthest point of the span [lo, lo + 1].
double NearSquared(double lo, double centre)
{
    const double d = centre < lo ? lo - centre : centre > lo + 1.0 ? centre - (lo + 1.0) : 0.0;
    return d * d;
}
double FarSquared(double lo, double centre)
{
    const double d = std::max(std::abs(lo - centre), std::abs(lo + 1.0 - centre));
    return d * d;
}

} // namespace

DiscCover::DiscCover(int width, int height, const DiscShape& d) : m_shaded(d.shaded), m_outlined(d.outline > 0.0)
{
    // Far above rounding error, far below the gap between two sample points: only pixels this clearly
    // inside or outside skip the sampling, so they come out as the samples would have made them.
    constexpr double margin = 1e-6;

    const double inner = d.radius - d.outline;
    const double innerSq = inner * inner;
    const double outerSq = d.radius * d.radius;

    std::array<double, kSub> offset{};
    for (int s = 0; s < kSub; ++s)
        offset[s] = (s + 0.5) / kSub;

    const auto level = [&](int x, int y) {
        if (!d.shaded)
            return std::int8_t{0};
        const double u = (x + 0.5 - d.cx) / inner;
        const double v = (y + 0.5 - d.cy) / inner;
        return static_cast<std::int8_t>(ShadeLevel(u, v));
    };

    const int x0 = std::max(0, static_cast<int>(std::floor(d.cx - d.radius)) - 1);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(d.cx + d.radius)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(d.cy - d.radius)) - 1);
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(d.cy + d.radius)) + 1);
    for (int y = y0; y <= y1; ++y) {
        std::array<double, kSub> pySq{};
        for (int s = 0; s < kSub; ++s) {
            const double py = y + offset[s] - d.cy;
            pySq[s] = py * py;
        }
        const double nearY = NearSquared(y, d.cy), farY = FarSquared(y, d.cy);
        for (int x = x0; x <= x1; ++x) {
            if (NearSquared(x, d.cx) + nearY > outerSq + margin)
                continue;
            if (FarSquared(x, d.cx) + farY < innerSq - margin) {
                m_covered.push_back({x, y, kAll, 0, level(x, y)});
                continue;
            }
            int in = 0, ring = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const double px = x + offset[sx] - d.cx;
                    const double rr = px * px + pySq[sy];
                    if (rr < innerSq)
                        ++in;
                    else if (rr < outerSq)
                        ++ring;
                }
            }
            if (in + ring > 0)
                m_covered.push_back({x, y, static_cast<std::uint8_t>(in), static_cast<std::uint8_t>(ring), level(x, y)});
        }
    }
}

void DiscCover::paint(Canvas& c, Rgb colour) const
{
    std::array<Rgb, kLightest - kDarkest + 1> shades{};
    for (int level = kDarkest; level <= kLightest; ++level)
        shades[level - kDarkest] = m_shaded ? Shade(colour, level) : colour;

    for (const Covered& p : m_covered) {
        const Rgb inside = shades[p.level - kDarkest];
        if (p.in == kAll) {
            c.set(p.x, p.y, inside);
            continue;
        }
        const Rgb back = c.at(p.x, p.y);
        if (!m_outlined) {
            c.set(p.x, p.y, Mix(back, inside, std::round(p.in * 8.0 / kAll) / 8.0));
            continue;
        }
        const double shareIn = std::round(p.in * 4.0 / kAll) / 4.0;
        const double shareOut = std::min(1.0 - shareIn, std::round((kAll - p.in - p.ring) * 8.0 / kAll) / 8.0);
        const auto channel = [&](std::uint8_t b, std::uint8_t f) {
            return static_cast<std::uint8_t>(std::lround(b * shareOut + f * shareIn)); // the rest is black
        };
        c.set(p.x, p.y, {channel(back.r, inside.r), channel(back.g, inside.g), channel(back.b, inside.b)});
    }
}

} // namespace art
