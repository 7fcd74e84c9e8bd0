// The 31 pictures: uncompressed 8-bit bitmaps with a 256-entry palette, of the right sizes, drawn as
// the board expects (bevelled tile, discs of their widths and colours, plus sign, dashed frame).
#include "AssetNames.h"
#include "ResourceNames.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace assettest;

namespace {


// In the order of ColourNames(), because the disc test pairs the two by index: entry 0 belongs to
// Blue, entry 6 to Brown.
const QRgb kColours[] = {qRgb(0, 0, 255),   qRgb(0, 255, 255), qRgb(255, 0, 0),  qRgb(0, 255, 0),
                         qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(128, 64, 0)};

// Pixels decoded straight from the file's bytes, independently of Qt's reader.
class Bitmap {
public:
    // A picture that cannot be opened leaves the bytes empty, so every field then reads as 0 and
    // the size check in the format test fails first.
    explicit Bitmap(const QString& name) : m_bytes(ReadAll(gemrow::BitmapResource(name))) {}

    const QByteArray& bytes() const { return m_bytes; }
    int width() const { return S32(m_bytes, 18); }
    int height() const { return S32(m_bytes, 22); }
    QRgb pixel(int x, int y) const
    {
        // Each stored row is padded to a multiple of four bytes; widths 20 and 40 already are, so
        // stride equals width for these pictures.
        const int stride = (width() + 3) & ~3;
        // In a picture 40 high, y = 0 is stored row 39 and y = 39 is row 0.
        const qsizetype row = height() - 1 - y; // stored bottom-up
        const std::uint32_t index = U8(m_bytes, U32(m_bytes, 10) + row * stride + x);
        // The palette follows the 14-byte file header and the 40-byte info header, four bytes an
        // entry: index 5 starts at byte 74.
        const qsizetype entry = 54 + index * 4;
        // Entries are stored blue, green, red, hence the reversed offsets. qRgb sets full alpha,
        // which lets runThrough compare the result with kFace directly.
        return qRgb(U8(m_bytes, entry + 2), U8(m_bytes, entry + 1), U8(m_bytes, entry));
    }
    // Width of the run of non-face pixels through (x, y) along the row, or the column when vertical.
    int runThrough(int x, int y, bool vertical) const
    {
        // Steps d pixels from the start along the chosen axis. The walks below stop only at a face
        // pixel, so one must lie on both sides of the start. For a 26-pixel disc around 20,
        // covering 7 to 32, before is 13 and after is 12, which with the start itself makes 26.
        const auto at = [&](int d) { return vertical ? pixel(x, y + d) : pixel(x + d, y); };
        int before = 0, after = 0;
        while (at(-before - 1) != kFace)
            ++before;
        while (at(after + 1) != kFace)
            ++after;
        return before + after + 1;
    }

private:
    QByteArray m_bytes;
};

// Compares as #RRGGBB text so that a failure prints readable colours; alpha is left out.
#define EXPECT_PIXEL(bmp, x, y, colour)                                                                  \
    EXPECT_EQ(Hex((bmp).pixel(x, y)), Hex(colour)) << "at (" << (x) << ", " << (y) << ")"

class BitmapFormat : public ::testing::TestWithParam<QString> {};

TEST_P(BitmapFormat, IsAnUncompressed8BitBitmapWithA256ColourPalette)
{
    const QString name = GetParam();
    const Bitmap bmp(name);
    const QByteArray& b = bmp.bytes();
    const int side = name.startsWith("Next") ? 20 : 40;
    const std::uint32_t stride = (side + 3) & ~3;
    // 1078 bytes precede the pixels, so a 40-pixel picture takes 2678 bytes in all and a 20-pixel
    // one 1478.
    const std::uint32_t pixels = 14 + 40 + 256 * 4;

    // Stops here on a short file, since the header fields below lie within the first 54 bytes.
    ASSERT_GE(b.size(), 54) << qPrintable(name);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(b, 2), static_cast<std::uint32_t>(b.size()));
    EXPECT_EQ(U32(b, 10), pixels);
    EXPECT_EQ(U32(b, 14), 40u);        // BITMAPINFOHEADER
    EXPECT_EQ(S32(b, 18), side);
    EXPECT_EQ(S32(b, 22), side);       // positive: bottom-up rows
    EXPECT_EQ(U16(b, 26), 1u);         // planes
    EXPECT_EQ(U16(b, 28), 8u);         // bits per pixel
    EXPECT_EQ(U32(b, 30), 0u);         // BI_RGB
    // For 8-bit pixels, 0 also means the full 256 entries.
    EXPECT_TRUE(U32(b, 46) == 0 || U32(b, 46) == 256) << "colours used " << U32(b, 46);
    EXPECT_EQ(static_cast<std::uint32_t>(b.size()), pixels + stride * side);

    // Qt, which paints the board, reads the same palettised picture.
    const QImage image = QImage::fromData(b, "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(side, side));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorCount(), 256);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(Hex(image.pixel(x, y)), Hex(bmp.pixel(x, y))) << "at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(AllPictures, BitmapFormat, ::testing::ValuesIn(PictureNames()),
                         [](const auto& info) { return info.param.toStdString(); });

// Every 40 x 40 picture stands on the same raised tile.
TEST(BitmapPixels, TilesHaveTheFaceAndTheTwoPixelBevel)
{
    // The Next pictures are left out: they are 20 pixels wide and the empty one is face right to
    // its edges.
    QStringList tiles = {"Cell", "Path"};
    for (const QString& colour : ColourNames())
        tiles << "Ball" + colour << "Dest" + colour << "Curr" + colour;
    for (const QString& name : tiles) {
        SCOPED_TRACE(name.toStdString());
        const Bitmap bmp(name);
        for (int d : {0, 1}) {
            EXPECT_PIXEL(bmp, 20, d, kWhite);
            EXPECT_PIXEL(bmp, d, 20, kWhite);
            EXPECT_PIXEL(bmp, 20, 39 - d, kGrey);
            EXPECT_PIXEL(bmp, 39 - d, 20, kGrey);
        }
        EXPECT_PIXEL(bmp, 0, 0, kWhite);
        EXPECT_PIXEL(bmp, 39, 39, kGrey);
        // Just inside the bevel, yet clear of both the selection frame at 2 and 37 and the ball,
        // which starts at 7.
        EXPECT_PIXEL(bmp, 4, 4, kFace);
        EXPECT_PIXEL(bmp, 35, 35, kFace);
    }
    EXPECT_PIXEL(Bitmap("Cell"), 20, 20, kFace);
}

TEST(BitmapPixels, PathShowsASmallGreyPlusAtTheCentre)
{
    const Bitmap bmp("Path");
    for (int i = 15; i < 25; ++i) {
        for (int t : {19, 20}) {
            EXPECT_PIXEL(bmp, i, t, kGrey);
            EXPECT_PIXEL(bmp, t, i, kGrey);
        }
    }
    // Sampled at 16, within the arm but away from the crossing, where the other arm would be grey.
    for (int t : {18, 21}) { // two pixels thick
        EXPECT_PIXEL(bmp, 16, t, kFace);
        EXPECT_PIXEL(bmp, t, 16, kFace);
    }
    EXPECT_PIXEL(bmp, 14, 20, kFace); // ten pixels long
    EXPECT_PIXEL(bmp, 25, 20, kFace);
    EXPECT_PIXEL(bmp, 20, 14, kFace);
    EXPECT_PIXEL(bmp, 20, 25, kFace);
}

TEST(BitmapPixels, EmptyPreviewSquareIsPlainFace)
{
    const Bitmap bmp("Next");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(Hex(bmp.pixel(x, y)), Hex(kFace)) << "at (" << x << ", " << y << ")";
}

// Kind, centre, diameter, and whether the disc has a black outline.
struct DiscCase {
    const char* kind;
    int centre;
    int diameter;
    bool outlined;
};

TEST(BitmapPixels, DiscsHaveTheirColourAtTheCentreAndTheirWidth)
{
    const DiscCase cases[] = {{"Ball", 20, 26, true}, {"Curr", 20, 26, true}, {"Dest", 20, 6, true},
                              {"Next", 10, 16, false}};
    for (const DiscCase& c : cases) {
        for (int i = 0; i < 7; ++i) {
            const QString name = c.kind + ColourNames()[i];
            SCOPED_TRACE(name.toStdString());
            const Bitmap bmp(name);
            const int m = c.centre;
            EXPECT_PIXEL(bmp, m, m, kColours[i]);
            // Outline pixels count towards the width because only face ends the run. In a Curr
            // picture the face between ball and frame keeps the frame out of it.
            EXPECT_EQ(bmp.runThrough(m, m, false), c.diameter);
            EXPECT_EQ(bmp.runThrough(m, m, true), c.diameter);
            const int r = c.diameter / 2;
            // The outermost disc pixels on both axes. An even diameter has no middle pixel, so the
            // far side is one less: centre 20 and r = 13 give 7 and 32.
            for (auto [x, y] : {std::pair{m - r, m}, {m + r - 1, m}, {m, m - r}, {m, m + r - 1}}) {
                if (c.outlined)
                    EXPECT_PIXEL(bmp, x, y, kBlack);
                else
                    EXPECT_NE(Hex(bmp.pixel(x, y)), Hex(kBlack)) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(BitmapPixels, SelectedBallIsTheBallInsideADashedFrame)
{
    for (const QString& colour : ColourNames()) {
        SCOPED_TRACE(colour.toStdString());
        const Bitmap ball("Ball" + colour), curr("Curr" + colour);
        for (int p = 2; p <= 37; ++p) {
            // Four black, four face, starting at 2: 2 to 5 are black, 6 to 9 face, and 34 to 37
            // black again, so the sides agree at every corner.
            const QRgb dash = ((p - 2) / 4) % 2 == 0 ? kBlack : kFace;
            EXPECT_PIXEL(curr, p, 2, dash);
            EXPECT_PIXEL(curr, p, 37, dash);
            EXPECT_PIXEL(curr, 2, p, dash);
            EXPECT_PIXEL(curr, 37, p, dash);
        }
        for (int y = 3; y < 37; ++y)
            for (int x = 3; x < 37; ++x)
                ASSERT_EQ(Hex(curr.pixel(x, y)), Hex(ball.pixel(x, y))) << "at (" << x << ", " << y << ")";
    }
}

} // namespace
