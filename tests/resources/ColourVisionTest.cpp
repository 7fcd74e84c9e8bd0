// The marked pictures as players see them who tell colours apart less well or not at all: under each kind of
// colour vision every two colours' balls, landing markers and preview balls must differ in shape, not in hue.
#include "art/BallColours.h"
#include "art/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Full-severity simulations (Machado, Oliveira and Fernandes, 2009), rows applied to linear (R, G, B).
struct Vision {
    const char* name;
    Matrix m;
};

constexpr Matrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Normal vision and luminance alone give the same lightness, so the same figures: normal vision is kept as
// the row every reader looks for, luminance alone as the grey-scale screen and the player who sees no colour.
const Vision kVisions[] = {
    {"normal", kIdentity},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    {"luminance only", kIdentity},
};

// Two pixels look different when their lightness (CIE L*, 0 black to 100 white) is this far apart: about the
// gap between a mid grey and the next clearly lighter one. The colours' own lightness differs by less than
// this in the pairs that are hard to tell apart (green and yellow: 4 under protanopia, red and brown: 10).
constexpr double kStep = 20.0;
// Two pictures are told apart when this share of the pixels either of them covers looks different: a tenth
// of a ball, some 50 pixels of the 40-pixel tile's. Without marks the closest pairs share none; the marks
// bring every pair to one and a half times this or more.
constexpr double kMargin = 0.10;

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Lightness of the colour as the vision sees it: simulated in linear RGB, then Rec. 709 relative luminance.
double Lightness(const Vision& vision, art::Rgb p)
{
    const std::array<double, 3> rgb = {Linear(p.r), Linear(p.g), Linear(p.b)};
    std::array<double, 3> seen{};
    for (int row = 0; row < 3; ++row) {
        double sum = 0.0;
        for (int col = 0; col < 3; ++col)
            sum += vision.m[row][col] * rgb[col];
        seen[row] = std::clamp(sum, 0.0, 1.0);
    }
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

// The share of the pixels that either picture covers (those that differ from the empty tile or square) whose
// lightness differs by more than the step.
double ShareThatDiffers(const Vision& vision, const art::Canvas& a, const art::Canvas& b, const art::Canvas& empty)
{
    int covered = 0, differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.at(x, y) == empty.at(x, y) && b.at(x, y) == empty.at(x, y))
                continue;
            ++covered;
            if (std::abs(Lightness(vision, a.at(x, y)) - Lightness(vision, b.at(x, y))) > kStep)
                ++differ;
        }
    }
    return covered ? double(differ) / covered : 0.0;
}

struct Closest {
    double share = 2.0;
    std::string pair;
};

// The least different pair of the seven colours of one kind of picture.
Closest ClosestPair(const Vision& vision, art::PictureKind kind, double ratio, art::Marks marks)
{
    const art::PictureKind emptyKind = kind == art::PictureKind::NextBall ? art::PictureKind::Next : art::PictureKind::Cell;
    const art::Canvas empty = art::DrawPicture(emptyKind, 0, ratio);
    std::vector<art::Canvas> pictures;
    for (int colour = 0; colour < art::kBallColourCount; ++colour)
        pictures.push_back(art::DrawPicture(kind, colour, ratio, marks));
    Closest closest;
    for (int a = 0; a < art::kBallColourCount; ++a) {
        for (int b = a + 1; b < art::kBallColourCount; ++b) {
            const double share = ShareThatDiffers(vision, pictures[a], pictures[b], empty);
            if (share < closest.share)
                closest = {share, std::string(art::BallColours()[a].name) + "/" + art::BallColours()[b].name};
        }
    }
    return closest;
}

struct Shown {
    art::PictureKind kind;
    const char* what;
};

const Shown kShown[] = {
    {art::PictureKind::Ball, "balls"},
    {art::PictureKind::Dest, "landing markers"},
    {art::PictureKind::NextBall, "preview balls"},
};

TEST(ColourVision, WithMarksEveryTwoColoursDifferInShapeUnderEveryVision)
{
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const Vision& vision : kVisions) {
            for (const Shown& shown : kShown) {
                const Closest closest = ClosestPair(vision, shown.kind, ratio, art::Marks::On);
                EXPECT_GE(closest.share, kMargin) << shown.what << " at ratio " << ratio << " under " << vision.name
                                                  << ": " << closest.pair << " differ in only " << closest.share;
            }
        }
    }
}

// The measure is strict enough to matter: without the marks the balls are what red-blind players cannot
// tell apart.
TEST(ColourVision, WithoutMarksSomeColoursLookAlikeUnderProtanopia)
{
    const Vision& protanopia = kVisions[1];
    ASSERT_STREQ(protanopia.name, "protanopia");
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const Shown& shown : kShown) {
            const Closest closest = ClosestPair(protanopia, shown.kind, ratio, art::Marks::Off);
            EXPECT_LT(closest.share, kMargin) << shown.what << " at ratio " << ratio << ": " << closest.pair;
        }
    }
}

} // namespace
