// The seven figures as point-in-shape tests, sampled 8 x 8 times a pixel. Their sizes are matched by eye:
// the square is smaller than the ring's circle and the diamond and the star larger, so that none looks
// heavier or smaller than the rest.
#include "Marks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace art {

namespace {

constexpr int kSub = 8; // samples per pixel side
constexpr int kAll = kSub * kSub;

struct Point {
    double x, y;
};

// Half an extent along the grid, nudged so that both of its ends fall on pixel edges.
double OnEdge(double centre, double half)
{
    return std::max(0.5, std::round(centre + half) - centre);
}

// Even-odd rule: a point is inside when a ray from it crosses the outline an odd number of times.
bool InPolygon(const std::vector<Point>& polygon, double x, double y)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Distance from a point inside a convex polygon to its nearest side.
double ToNearestSide(const std::vector<Point>& polygon, double x, double y)
{
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[j];
        const Point& b = polygon[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        nearest = std::min(nearest, std::abs((b.x - a.x) * (a.y - y) - (a.x - x) * (b.y - a.y)) / length);
    }
    return nearest;
}

// The figure as a test of a point given from the mark's centre, in device pixels. Outlines and strokes are
// as thick as the ring's line.
std::function<bool(double, double)> Figure(MarkShape shape, double cx, double cy, double reach)
{
    const double line = std::max(1.0, std::round(0.28 * reach));
    const auto outlineOf = [line](std::vector<Point> polygon) {
        return [polygon, line](double x, double y) {
            return InPolygon(polygon, x, y) && ToNearestSide(polygon, x, y) < line;
        };
    };
    switch (shape) {
    case MarkShape::Ring: {
        const double outer = OnEdge(cy, reach);
        return [outer, inner = outer - line](double x, double y) {
            const double dd = x * x + y * y;
            return dd < outer * outer && dd >= inner * inner;
        };
    }
    case MarkShape::Square: {
        const double ax = OnEdge(cx, 0.85 * reach), ay = OnEdge(cy, 0.85 * reach);
        return [=](double x, double y) {
            return std::abs(x) < ax && std::abs(y) < ay && (std::abs(x) >= ax - line || std::abs(y) >= ay - line);
        };
    }
    case MarkShape::Diamond: {
        const double tip = OnEdge(cy, 1.1 * reach);
        return outlineOf({{0.0, -tip}, {tip, 0.0}, {0.0, tip}, {-tip, 0.0}});
    }
    case MarkShape::Triangle: {
        // The base on a pixel edge; the apex a little higher than the base is low, which puts the
        // triangle's weight on the centre.
        const double size = 1.05 * reach;
        const double base = OnEdge(cy, 0.6 * size), apex = size, half = 0.95 * size;
        return outlineOf({{0.0, -apex}, {half, base}, {-half, base}});
    }
    case MarkShape::Cross: {
        const double end = 0.8 * reach, stroke = 0.2 * reach * std::numbers::sqrt2;
        return [=](double x, double y) {
            return std::abs(x) < end && std::abs(y) < end && (std::abs(x - y) < stroke || std::abs(x + y) < stroke);
        };
    }
    case MarkShape::Bar: {
        const double ax = OnEdge(cx, reach), ay = OnEdge(cy, 0.3 * reach);
        return [=](double x, double y) { return std::abs(x) < ax && std::abs(y) < ay; };
    }
    case MarkShape::Star: {
        // Points up; moved down by half the gap its two lower points leave below it, so that it sits in the
        // middle of its box.
        const double outer = 1.1 * reach, inner = 0.45 * outer;
        const double drop = outer * (1.0 - std::cos(std::numbers::pi / 5.0)) / 2.0;
        std::vector<Point> outline;
        for (int k = 0; k < 10; ++k) {
            const double angle = -std::numbers::pi / 2.0 + k * std::numbers::pi / 5.0;
            const double radius = k % 2 == 0 ? outer : inner;
            outline.push_back({radius * std::cos(angle), radius * std::sin(angle) + drop});
        }
        return [outline](double x, double y) { return InPolygon(outline, x, y); };
    }
    }
    return [](double, double) { return false; };
}

} // namespace

MarkCover::MarkCover(int width, int height, MarkShape shape, double cx, double cy, double reach)
{
    const auto inside = Figure(shape, cx, cy, reach);
    const double bound = 1.2 * reach + 1.0; // beyond every figure's farthest point
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - bound)));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(cx + bound)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - bound)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(cy + bound)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int share = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx)
                    share += inside(x + (sx + 0.5) / kSub - cx, y + (sy + 0.5) / kSub - cy) ? 1 : 0;
            if (share > 0)
                m_covered.push_back({x, y, static_cast<std::uint8_t>(share)});
        }
    }
}

void MarkCover::paint(Canvas& c, Rgb ink) const
{
    for (const Covered& p : m_covered) {
        if (p.share == kAll)
            c.set(p.x, p.y, ink);
        else
            c.set(p.x, p.y, Mix(c.at(p.x, p.y), ink, std::round(p.share * 8.0 / kAll) / 8.0));
    }
}

} // namespace art
