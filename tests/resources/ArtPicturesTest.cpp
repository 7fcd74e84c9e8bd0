// The drawing library's board pictures: at ratio 1 the committed bitmaps, at larger ratios the same design
// drawn afresh with whole-pixel widths, the design's colours and no smoothing; with marks on, a mark on every
// ball, selected ball, landing marker and preview ball.
#include "AssetNames.h"
#include "CanvasImage.h"
#include "ResourceNames.h"
#include "art/BallColours.h"
#include "art/Pictures.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

using namespace assettest;

namespace {


QRgb Pixel(const art::Canvas& c, int x, int y)
{
    return gemrow::test::ToQRgb(c.at(x, y));
}

art::Canvas Draw(const QString& name, double ratio)
{
    const auto canvas = art::DrawPicture(name.toStdString(), ratio);
    return canvas ? *canvas : art::Canvas(1, 1, {});
}

// A line of pixels from (x, y) in steps of (dx, dy), cut into runs of one colour.
struct Run {
    QRgb colour;
    int length;
};
std::vector<Run> Runs(const art::Canvas& c, int x, int y, int dx, int dy, int count)
{
    std::vector<Run> runs;
    for (int i = 0; i < count; ++i, x += dx, y += dy) {
        const QRgb p = Pixel(c, x, y);
        if (runs.empty() || runs.back().colour != p)
            runs.push_back({p, 0});
        ++runs.back().length;
    }
    return runs;
}

// The round shape in a picture, on the design's 40-pixel tile or 20-pixel preview square.
struct Round {
    double radius;
    bool outlined;
};
std::optional<Round> RoundShape(const QString& name)
{
    if (name == "Next")
        return std::nullopt;
    if (name.startsWith("Ball") || name.startsWith("Curr"))
        return Round{13, true};
    if (name.startsWith("Dest"))
        return Round{3, true};
    if (name.startsWith("Next"))
        return Round{8, false};
    return std::nullopt;
}

TEST(ArtPictures, AtRatioOneEveryPictureIsTheCommittedBitmap)
{
    for (const QString& name : PictureNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto drawn = art::DrawPicture(name.toStdString(), 1.0);
        ASSERT_TRUE(drawn.has_value());
        const QImage committed = QImage(gemrow::BitmapResource(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(QSize(drawn->width(), drawn->height()), committed.size());
        for (int y = 0; y < committed.height(); ++y)
            for (int x = 0; x < committed.width(); ++x)
                ASSERT_EQ(Hex(Pixel(*drawn, x, y)), Hex(committed.pixel(x, y))) << "at (" << x << ", " << y << ")";
    }
}

// The names are the bitmap files' and the resource lookup's, so the one table that holds them is checked
// against them spelled out.
TEST(ArtPictures, TheTableNamesThe31PicturesInLoadingOrder)
{
    QStringList expected = {"Cell", "Path", "Next"};
    for (const char* colour : {"Blue", "Cyan", "Red", "Green", "Yellow", "Pink", "Brown"})
        for (const char* kind : {"Ball", "Dest", "Next", "Curr"})
            expected << QString::fromLatin1(kind) + QString::fromLatin1(colour);
    EXPECT_EQ(PictureNames(), expected);
    for (int i = 0; i < art::kPictureCount; ++i) {
        const art::PictureName& picture = art::PictureNames()[i];
        EXPECT_EQ(art::PictureIndex(picture.kind, picture.colour), i) << picture.name;
        EXPECT_TRUE(art::DrawPicture(picture.kind, picture.colour, 2.0).pixels()
                    == art::DrawPicture(picture.name, 2.0)->pixels())
            << picture.name;
    }
}

// A fingerprint (64-bit FNV-1a) of the names and pixels of all 31 pictures drawn at a ratio.
std::uint64_t Fingerprint(double ratio, art::Marks marks)
{
    std::uint64_t hash = 1469598103934665603ull;
    const auto add = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const art::Picture& picture : art::DrawPictures(ratio, marks)) {
        for (const char letter : picture.name)
            add(static_cast<std::uint8_t>(letter));
        for (const art::Rgb& p : picture.canvas.pixels()) {
            add(p.r);
            add(p.g);
            add(p.b);
        }
    }
    return hash;
}

// Every ratio draws what it always has, pixel for pixel, with the colours' marks and without. A change to the
// design shows here first; at ratio 1 without marks the committed bitmaps say which pixels moved. A mark that
// moves to another colour, changes its shape or ink, or is drawn differently shows here too, though every picture
// would still differ from every other.
TEST(ArtPictures, EveryRatioDrawsThePicturesItAlwaysHas)
{
    const struct {
        art::Marks marks;
        double ratio;
        std::uint64_t fingerprint;
    } cases[] = {
        {art::Marks::Off, 1.0, 0xf8b1a01d6cc16e9aull},  {art::Marks::Off, 1.25, 0x4152ebe371099925ull},
        {art::Marks::Off, 1.5, 0x54def9cc35747d9eull},  {art::Marks::Off, 1.75, 0xd0de3f43f6c71440ull},
        {art::Marks::Off, 2.0, 0xc071aeb9f53f203cull},  {art::Marks::Off, 2.5, 0xf13b7da0669cc885ull},
        {art::Marks::Off, 3.0, 0xe594dc952bd8ab9full},  {art::Marks::Off, 4.0, 0x9ac079903a8f9a55ull},
        {art::Marks::On, 1.0, 0xbdd6bf9b84e43715ull},   {art::Marks::On, 1.25, 0x06f7c74647d0f06cull},
        {art::Marks::On, 1.5, 0x8fad31cb0aaa0f6cull},   {art::Marks::On, 1.75, 0xb325c5d67ff1900dull},
        {art::Marks::On, 2.0, 0xf2d23a9c4b6b9a8eull},   {art::Marks::On, 2.5, 0x0d8c274d09a3146full},
        {art::Marks::On, 3.0, 0xf3a868f92cce8c99ull},   {art::Marks::On, 4.0, 0xc3824c69da104a88ull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fingerprint(c.ratio, c.marks), c.fingerprint)
            << "ratio " << c.ratio << (c.marks == art::Marks::On ? ", with marks" : ", without marks");
}

// The colours' marks as the player is told of them: the drawing's table against the one spelled out, which
// the help's table of marks is held against as well.
TEST(ArtPictures, EachColourCarriesItsMarkInItsInk)
{
    ASSERT_EQ(art::BallColours().size(), std::size(kExpectedMarks));
    for (std::size_t i = 0; i < std::size(kExpectedMarks); ++i) {
        const art::BallColour& drawn = art::BallColours()[i];
        const ExpectedMark& expected = kExpectedMarks[i];
        EXPECT_STREQ(drawn.name, expected.colour);
        EXPECT_EQ(drawn.mark, expected.shape) << expected.colour;
        EXPECT_TRUE(drawn.ink == expected.ink) << expected.colour;
    }
}

TEST(ArtPictures, NamesThatAreNotPicturesDrawNothing)
{
    for (const char* name : {"", "Ball", "BallOrange", "ballblue", "CellX", "NextBlu", "BallBlueBlue", "Curr1"})
        EXPECT_FALSE(art::DrawPicture(name, 2.0).has_value()) << name;
}

TEST(ArtPictures, RatiosOutsideOneToEightDrawAsTheNearestEnd)
{
    const struct {
        double ratio;
        int tile;
    } cases[] = {{0.0, 40}, {-2.0, 40}, {0.5, 40}, {std::numeric_limits<double>::quiet_NaN(), 40},
                 {8.5, 320}, {std::numeric_limits<double>::infinity(), 320}};
    for (const auto& c : cases) {
        EXPECT_EQ(art::TileSize(c.ratio), c.tile) << c.ratio;
        EXPECT_EQ(art::PreviewSize(c.ratio), c.tile / 2) << c.ratio;
        EXPECT_EQ(Draw("CurrRed", c.ratio).width(), c.tile) << c.ratio;
    }
}

// The expected geometry at each ratio, in device pixels: the bevel, the plus sign's bars, the lines (ball
// outline, selection frame) and the discs' diameters. Round shapes' outer edges fall on pixel edges.
struct Scaled {
    double ratio;
    int tile, preview;
    int bevel, bar, barLength, line;
    int ball, dest, next;
};

void PrintTo(const Scaled& s, std::ostream* os)
{
    *os << "ratio " << s.ratio;
}

const Scaled kScaled[] = {
    {1.25, 50, 25, 3, 3, 13, 1, 32, 8, 21},     {1.5, 60, 30, 3, 3, 15, 2, 40, 10, 24},
    {1.75, 70, 35, 4, 4, 18, 2, 46, 10, 29},    {2.0, 80, 40, 4, 4, 20, 2, 52, 12, 32},
    {2.5, 100, 50, 5, 5, 25, 3, 66, 16, 40},    {3.0, 120, 60, 6, 6, 30, 3, 78, 18, 48},
    {4.0, 160, 80, 8, 8, 40, 4, 104, 24, 64},
};

class ScaledPictures : public ::testing::TestWithParam<Scaled> {};

TEST_P(ScaledPictures, AllAreDrawnAtTheirSizeAndAsWhenDrawnOneByOne)
{
    const Scaled& s = GetParam();
    const std::vector<art::Picture> all = art::DrawPictures(s.ratio);
    QStringList names;
    for (const art::Picture& picture : all) {
        const QString name = QString::fromStdString(picture.name);
        names << name;
        const int side = name.startsWith("Next") ? s.preview : s.tile;
        EXPECT_EQ(picture.canvas.width(), side) << picture.name;
        EXPECT_EQ(picture.canvas.height(), side) << picture.name;
        EXPECT_TRUE(picture.canvas.pixels() == Draw(name, s.ratio).pixels()) << picture.name;
    }
    EXPECT_EQ(names, PictureNames());
}

TEST_P(ScaledPictures, BevelAndPlusSignHaveWholePixelWidths)
{
    const Scaled& s = GetParam();
    const int t = s.tile, mid = t / 2;
    const art::Canvas cell = Draw("Cell", s.ratio), path = Draw("Path", s.ratio);
    for (const art::Canvas* c : {&cell, &path}) {
        for (const auto& line : {Runs(*c, 0, mid, 1, 0, t), Runs(*c, mid, 0, 0, 1, t)}) {
            ASSERT_GE(line.size(), 3u);
            EXPECT_EQ(Hex(line.front().colour), Hex(kWhite));
            EXPECT_EQ(line.front().length, s.bevel);
            EXPECT_EQ(Hex(line.back().colour), Hex(kGrey));
            EXPECT_EQ(line.back().length, s.bevel);
        }
    }
    // Through the middle: face, a bar along its length, face; near an arm's end: the other bar's thickness.
    const int inside = t - 2 * s.bevel;
    const int armEnd = (t - s.barLength) / 2;
    const auto row = Runs(path, s.bevel, mid, 1, 0, inside), column = Runs(path, mid, s.bevel, 0, 1, inside);
    const auto rowNearEnd = Runs(path, s.bevel, armEnd, 1, 0, inside);
    const auto columnNearEnd = Runs(path, armEnd, s.bevel, 0, 1, inside);
    for (const auto* line : {&row, &column, &rowNearEnd, &columnNearEnd}) {
        ASSERT_EQ(line->size(), 3u);
        EXPECT_EQ(Hex((*line)[1].colour), Hex(kGrey));
        EXPECT_LE(std::abs((*line)[0].length - (*line)[2].length), 1) << "the sign is off centre";
    }
    EXPECT_EQ(row[1].length, s.barLength);
    EXPECT_EQ(column[1].length, s.barLength);
    EXPECT_EQ(rowNearEnd[1].length, s.bar);
    EXPECT_EQ(columnNearEnd[1].length, s.bar);
    // Where each bar starts, from the bevel: they cross at their middles.
    const int horizontalX = row[0].length, horizontalY = columnNearEnd[0].length;
    const int verticalX = rowNearEnd[0].length, verticalY = column[0].length;
    EXPECT_EQ(2 * horizontalX + s.barLength, 2 * verticalX + s.bar);
    EXPECT_EQ(2 * verticalY + s.barLength, 2 * horizontalY + s.bar);
}

TEST_P(ScaledPictures, DiscsKeepTheirCentreColourDiameterAndOutline)
{
    const Scaled& s = GetParam();
    const struct {
        const char* kind;
        int diameter;
        bool outlined;
    } kinds[] = {{"Ball", s.ball, true}, {"Curr", s.ball, true}, {"Dest", s.dest, true}, {"Next", s.next, false}};
    for (const auto& kind : kinds) {
        for (const QString& colour : ColourNames()) {
            const QString name = kind.kind + colour;
            SCOPED_TRACE(name.toStdString());
            const art::Canvas one = Draw(name, 1.0), big = Draw(name, s.ratio);
            const int side = big.width(), mid = side / 2;
            EXPECT_EQ(Hex(Pixel(big, mid, mid)), Hex(Pixel(one, one.width() / 2, one.width() / 2)));
            const int inset = kind.kind == std::string("Next") ? 0 : s.bevel + s.line; // past bevel and frame
            const auto row = Runs(big, inset, mid, 1, 0, side - 2 * inset);
            ASSERT_GE(row.size(), 3u);
            EXPECT_EQ(Hex(row.front().colour), Hex(kFace));
            EXPECT_EQ(Hex(row.back().colour), Hex(kFace));
            EXPECT_EQ(side - 2 * inset - row.front().length - row.back().length, kind.diameter);
            if (kind.outlined && kind.diameter > 20) { // a small disc's rim meets its body at a slant
                EXPECT_EQ(Hex(row[1].colour), Hex(kBlack));
                EXPECT_EQ(row[1].length, s.line);
            }
        }
    }
    EXPECT_EQ(Hex(Pixel(Draw("Cell", s.ratio), s.tile / 2, s.tile / 2)), Hex(kFace));
    EXPECT_EQ(Hex(Pixel(Draw("Next", s.ratio), s.preview / 2, s.preview / 2)), Hex(kFace));
}

// The frame's top, bottom, left and right lines are nine runs, dash and gap by turns, in pure black on
// the face: a smoothed or resampled frame would show other colours or uneven runs.
TEST_P(ScaledPictures, SelectionFrameStaysDashedAndCrisp)
{
    const Scaled& s = GetParam();
    const int t = s.tile, side = t - 2 * s.bevel;
    for (const QString& colour : ColourNames()) {
        SCOPED_TRACE(colour.toStdString());
        const art::Canvas curr = Draw("Curr" + colour, s.ratio);
        for (int w = 0; w < s.line; ++w) {
            const int near = s.bevel + w, far = t - 1 - s.bevel - w;
            for (const auto& line : {Runs(curr, s.bevel, near, 1, 0, side), Runs(curr, s.bevel, far, 1, 0, side),
                                     Runs(curr, near, s.bevel, 0, 1, side), Runs(curr, far, s.bevel, 0, 1, side)}) {
                ASSERT_EQ(line.size(), 9u);
                for (std::size_t i = 0; i < line.size(); ++i) {
                    EXPECT_EQ(Hex(line[i].colour), Hex(i % 2 == 0 ? kBlack : kFace)) << "run " << i;
                    EXPECT_NEAR(line[i].length, side / 9.0, 1.0) << "run " << i;
                }
            }
        }
        // Just inside the frame: the face again, where the dashes end.
        EXPECT_EQ(Hex(Pixel(curr, s.bevel + s.line, t / 2)), Hex(kFace));
        EXPECT_EQ(Hex(Pixel(curr, t / 2, s.bevel + s.line)), Hex(kFace));
    }
}

// Away from a round shape's edge every pixel has a colour the 1x picture has: bevels, bars, the frame and
// the flat parts keep hard edges, and the ball's shading keeps its steps. A smooth enlargement would blend.
TEST_P(ScaledPictures, OnlyRoundEdgesBringColoursThePictureAtOneHasNot)
{
    const Scaled& s = GetParam();
    for (const QString& name : PictureNames()) {
        SCOPED_TRACE(name.toStdString());
        const art::Canvas one = Draw(name, 1.0), big = Draw(name, s.ratio);
        QSet<QRgb> palette;
        for (const art::Rgb& p : one.pixels())
            palette.insert(gemrow::test::ToQRgb(p));

        const double scale = big.width() / double(one.width()), centre = big.width() / 2.0;
        const std::optional<Round> round = RoundShape(name);
        const double outer = round ? round->radius * scale : 0.0;
        const double inner = round && round->outlined ? outer - s.line : outer;
        int checked = 0;
        for (int y = 0; y < big.height(); ++y) {
            for (int x = 0; x < big.width(); ++x) {
                const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                if (round && d > inner - 1.5 && d < outer + 1.5)
                    continue;
                ++checked;
                ASSERT_TRUE(palette.contains(Pixel(big, x, y)))
                    << Hex(Pixel(big, x, y)) << " at (" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(checked, big.width() * big.height() / 2);
    }
}

// A picture enlarged pixel by pixel from the 1x one would have edges in steps of several pixels.
TEST_P(ScaledPictures, RoundShapesAreDrawnAfreshNotEnlarged)
{
    const Scaled& s = GetParam();
    for (const QString& name : PictureNames()) {
        const std::optional<Round> round = RoundShape(name);
        if (!round)
            continue;
        SCOPED_TRACE(name.toStdString());
        const art::Canvas one = Draw(name, 1.0), big = Draw(name, s.ratio);
        const double scale = big.width() / double(one.width()), centre = big.width() / 2.0;
        int near = 0, differ = 0;
        for (int y = 0; y < big.height(); ++y) {
            for (int x = 0; x < big.width(); ++x) {
                if (std::hypot(x + 0.5 - centre, y + 0.5 - centre) > round->radius * scale + 2)
                    continue;
                ++near;
                const int fromX = std::min(one.width() - 1, static_cast<int>(x / scale));
                const int fromY = std::min(one.height() - 1, static_cast<int>(y / scale));
                differ += Pixel(big, x, y) != Pixel(one, fromX, fromY) ? 1 : 0;
            }
        }
        EXPECT_GT(differ * 10, near) << differ << " of " << near << " pixels differ from the enlarged 1x picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledPictures, ::testing::ValuesIn(kScaled), [](const auto& info) {
    return QStringLiteral("x%1").arg(std::lround(info.param.ratio * 100)).toStdString(); // x125 for 1.25
});

art::Canvas DrawMarked(const QString& name, double ratio)
{
    const auto canvas = art::DrawPicture(name.toStdString(), ratio, art::Marks::On);
    return canvas ? *canvas : art::Canvas(1, 1, {});
}

// Where two pictures of one size differ: the bounding box, and how many pixels.
struct Difference {
    int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max(), right = -1, bottom = -1;
    int pixels = 0;
};
Difference Differ(const art::Canvas& a, const art::Canvas& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.at(x, y) == b.at(x, y))) {
                d.left = std::min(d.left, x);
                d.right = std::max(d.right, x);
                d.top = std::min(d.top, y);
                d.bottom = std::max(d.bottom, y);
                ++d.pixels;
            }
    return d;
}

// The span of the non-face pixels along the middle row, inset past the bevel: a disc's diameter.
int DiscWidth(const art::Canvas& c, int inset)
{
    const int mid = c.height() / 2;
    int first = -1, last = -1;
    for (int x = inset; x < c.width() - inset; ++x)
        if (Pixel(c, x, mid) != kFace) {
            first = first < 0 ? x : first;
            last = x;
        }
    return first < 0 ? 0 : last - first + 1;
}

class MarkedPictures : public ::testing::TestWithParam<double> {};

TEST_P(MarkedPictures, AreDrawnAllAtOnceAsOneByOne)
{
    const double ratio = GetParam();
    const std::vector<art::Picture> all = art::DrawPictures(ratio, art::Marks::On);
    ASSERT_EQ(all.size(), std::size_t(art::kPictureCount));
    for (const art::Picture& picture : all) {
        EXPECT_TRUE(picture.canvas.pixels() == DrawMarked(QString::fromStdString(picture.name), ratio).pixels())
            << picture.name;
    }
}

// Each ball carries a mark about half its diameter across, in the middle; the tiles and the empty square
// carry none; the selected ball's mark is its ball's.
TEST_P(MarkedPictures, BallsCarryAMarkHalfTheirSizeAndTilesNone)
{
    const double ratio = GetParam();
    for (const char* plain : {"Cell", "Path", "Next"})
        EXPECT_TRUE(DrawMarked(plain, ratio).pixels() == Draw(plain, ratio).pixels()) << plain;

    const int bevel = std::max(1, int(std::lround(2 * ratio)));
    for (const QString& colour : ColourNames()) {
        for (const char* kind : {"Ball", "Next"}) {
            const QString name = kind + colour;
            SCOPED_TRACE(name.toStdString());
            const art::Canvas plain = Draw(name, ratio), marked = DrawMarked(name, ratio);
            const Difference mark = Differ(plain, marked);
            ASSERT_GT(mark.pixels, 0);
            const int across = std::max(mark.right - mark.left, mark.bottom - mark.top) + 1;
            const int diameter = DiscWidth(plain, name.startsWith("Next") ? 0 : bevel);
            EXPECT_GE(across, 0.35 * diameter) << across << " of " << diameter; // the square is the smallest
            EXPECT_LE(across, 0.65 * diameter) << across << " of " << diameter;
            // In the middle: as far from the left as from the right, within a pixel; a little freedom up and
            // down for the triangle and the star, whose weight is not in the middle of their boxes.
            EXPECT_LE(std::abs(mark.left + mark.right + 1 - plain.width()), 1);
            EXPECT_LE(std::abs(mark.top + mark.bottom + 1 - plain.height()), across / 4 + 1);
        }
        const art::Canvas ball = DrawMarked("Ball" + colour, ratio), curr = DrawMarked("Curr" + colour, ratio);
        const Difference ballMark = Differ(Draw("Ball" + colour, ratio), ball);
        const Difference currMark = Differ(Draw("Curr" + colour, ratio), curr);
        EXPECT_EQ(ballMark.pixels, currMark.pixels) << colour.toStdString();
        for (int y = ballMark.top; y <= ballMark.bottom; ++y)
            for (int x = ballMark.left; x <= ballMark.right; ++x)
                ASSERT_EQ(Hex(Pixel(curr, x, y)), Hex(Pixel(ball, x, y))) << colour.toStdString();
    }
}

// The landing marker grows so that its mark can be read, yet stays well smaller than a ball.
TEST_P(MarkedPictures, LandingMarkersGrowToCarryTheirMark)
{
    const double ratio = GetParam();
    const int bevel = std::max(1, int(std::lround(2 * ratio)));
    for (const QString& colour : ColourNames()) {
        SCOPED_TRACE(colour.toStdString());
        const int plain = DiscWidth(Draw("Dest" + colour, ratio), bevel);
        const int marked = DiscWidth(DrawMarked("Dest" + colour, ratio), bevel);
        const int ball = DiscWidth(Draw("Ball" + colour, ratio), bevel);
        EXPECT_EQ(marked, 2 * std::lround(7 * ratio)) << "14 pixels across at ratio 1";
        EXPECT_GT(marked, plain);
        EXPECT_LT(marked, 0.6 * ball);
        // The mark itself: inside the rim, the pixels of the flat disc that are not its colour.
        const art::Canvas dest = DrawMarked("Dest" + colour, ratio);
        const art::Rgb body = art::BallColours()[ColourNames().indexOf(colour)].rgb;
        const double inside = marked / 2.0 - 1.5 * std::max(1.0, std::round(ratio));
        int inked = 0;
        for (int y = 0; y < dest.height(); ++y)
            for (int x = 0; x < dest.width(); ++x)
                inked += !(dest.at(x, y) == body)
                         && std::hypot(x + 0.5 - dest.width() / 2.0, y + 0.5 - dest.height() / 2.0) < inside;
        EXPECT_GE(inked, 12 * ratio * ratio);
    }
}

// The marks whose edges run along the pixel grid (the square on cyan, the bar on yellow) have hard edges at
// every ratio: across the middle and down it, every pixel the mark changes is pure ink, none a blend.
TEST_P(MarkedPictures, StraightEdgesStayHard)
{
    const double ratio = GetParam();
    for (const char* name : {"BallCyan", "BallYellow", "CurrCyan", "NextCyan", "NextYellow"}) {
        SCOPED_TRACE(name);
        const art::Canvas plain = Draw(name, ratio), marked = DrawMarked(name, ratio);
        const int mid = marked.width() / 2;
        for (const bool across : {true, false}) {
            int first = -1, last = -1;
            for (int i = 0; i < marked.width(); ++i) {
                const int x = across ? i : mid, y = across ? mid : i;
                if (Pixel(marked, x, y) == Pixel(plain, x, y))
                    continue;
                EXPECT_EQ(Hex(Pixel(marked, x, y)), Hex(kBlack)) << "at " << i << (across ? " across" : " down");
                first = first < 0 ? i : first;
                last = i;
            }
            ASSERT_GE(first, 0);
            EXPECT_LE(std::abs(first - (marked.width() - 1 - last)), 1) << "off centre";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, MarkedPictures, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0), [](const auto& info) {
    return QStringLiteral("x%1").arg(std::lround(info.param * 100)).toStdString();
});

} // namespace
