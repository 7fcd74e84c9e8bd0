// The program icon: at 32 pixels the committed 16-colour icon, at every desktop size drawn afresh, and the
// icon theme's PNG files valid, of their size, holding exactly what the library draws.
#include "AssetNames.h"
#include "CanvasImage.h"
#include "art/Icon.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace assettest;

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QRgb Pixel(const art::RgbaImage& image, int x, int y)
{
    return gemrow::test::ToQRgba(image.at(x, y));
}

std::string HexArgb(QRgb c)
{
    return QString::asprintf("#%08X", c).toStdString();
}

QString ThemePng(int size)
{
    return QStringLiteral(GEMROW_RESOURCE_DIR "/icons/hicolor/%1x%1/apps/" GEMROW_APP_ID ".png").arg(size);
}

QSet<QRgb> DesignColours()
{
    QSet<QRgb> colours;
    for (const art::Rgb& c : art::IconColours())
        colours.insert(gemrow::test::ToQRgb(c));
    return colours;
}

TEST(ArtIcon, At32PixelsIsTheCommittedIcon)
{
    const QImage committed = QImage(QStringLiteral(GEMROW_RESOURCE_DIR "/icon/gemrow.ico")).convertToFormat(QImage::Format_ARGB32);
    const art::RgbaImage drawn = art::DrawIcon(32);
    ASSERT_EQ(QSize(drawn.width(), drawn.height()), committed.size());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(HexArgb(Pixel(drawn, x, y)), HexArgb(committed.pixel(x, y))) << "at (" << x << ", " << y << ")";
}

// Up to 32 pixels the icon is pixel art in the design's colours; a smoothly shrunk copy would blend.
TEST(ArtIcon, UpTo32PixelsHoldsOnlyTheDesignsColours)
{
    const QSet<QRgb> design = DesignColours();
    for (int size : {16, 24, 32}) {
        const art::RgbaImage icon = art::DrawIcon(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_TRUE(design.contains(Pixel(icon, x, y)))
                    << size << " px: " << HexArgb(Pixel(icon, x, y)) << " at (" << x << ", " << y << ")";
    }
}

// Compared with the 32-pixel icon resampled pixel by pixel to the same size.
TEST(ArtIcon, NoSizeIsAResampledCopyOfThe32PixelIcon)
{
    const art::RgbaImage base = art::DrawIcon(32);
    for (int size : kSizes) {
        if (size == 32)
            continue;
        const art::RgbaImage icon = art::DrawIcon(size);
        int differ = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                differ += Pixel(icon, x, y) != Pixel(base, x * 32 / size, y * 32 / size) ? 1 : 0;
        EXPECT_GT(differ * 20, size * size) << size << " px: " << differ << " pixels differ";
    }
}

class IconSize : public ::testing::TestWithParam<int> {};

// The tile fills the square; its bevel is light at the top left and dark at the bottom right.
TEST_P(IconSize, IsAnOpaqueBevelledTile)
{
    const int size = GetParam();
    const art::RgbaImage icon = art::DrawIcon(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    for (const art::Rgba& p : icon.pixels())
        ASSERT_EQ(p.a, 255);
    EXPECT_EQ(HexArgb(Pixel(icon, 0, size / 2)), HexArgb(0xFFFFFFFF));
    EXPECT_EQ(HexArgb(Pixel(icon, size / 2, 0)), HexArgb(0xFFFFFFFF));
    EXPECT_EQ(HexArgb(Pixel(icon, size - 1, size / 2)), HexArgb(0xFF808080));
    EXPECT_EQ(HexArgb(Pixel(icon, size / 2, size - 1)), HexArgb(0xFF808080));
    EXPECT_EQ(HexArgb(Pixel(icon, size / 2, size / 2)), HexArgb(0xFFC0C0FF)) << "the face between the balls";
}

// Blue and green mirror each other and the red ball is centred: whatever is not the tile's face in the
// tile's inside is mirrored about the vertical middle line. Rounding each ball on its own would break it.
TEST_P(IconSize, BallsAreMirrorSymmetric)
{
    const int size = GetParam();
    const art::RgbaImage icon = art::DrawIcon(size);
    const QRgb face = qRgb(192, 192, 255);
    const int bevel = size / 8; // well inside the bevel's width at every size
    for (int y = bevel; y < size - bevel; ++y)
        for (int x = bevel; x < size - bevel; ++x)
            ASSERT_EQ(Pixel(icon, x, y) == face, Pixel(icon, size - 1 - x, y) == face) << "at (" << x << ", " << y << ")";
}

// Read by Qt as the desktop would, and checked chunk by chunk with zlib's own checksums and inflater.
TEST_P(IconSize, ThemePngHoldsExactlyTheDrawnIcon)
{
    const int size = GetParam();
    const QByteArray bytes = ReadAll(ThemePng(size));
    ASSERT_FALSE(bytes.isEmpty()) << qPrintable(ThemePng(size));

    const QImage png = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(size, size));
    const art::RgbaImage drawn = art::DrawIcon(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(HexArgb(png.pixel(x, y)), HexArgb(Pixel(drawn, x, y))) << "at (" << x << ", " << y << ")";

    const auto be32 = [&](qsizetype at) { return U8(bytes, at) << 24 | U8(bytes, at + 1) << 16 | U8(bytes, at + 2) << 8 | U8(bytes, at + 3); };
    ASSERT_EQ(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QByteArray stream;
    QStringList types;
    for (qsizetype at = 8; at < bytes.size();) {
        const std::uint32_t length = be32(at);
        ASSERT_LE(at + 12 + qsizetype(length), bytes.size()) << "chunk at " << at << " runs past the end";
        const QByteArray typeAndData = bytes.mid(at + 4, 4 + length);
        types << QString::fromLatin1(typeAndData.left(4));
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()), uInt(typeAndData.size()));
        EXPECT_EQ(be32(at + 8 + length), crc) << qPrintable(types.back());
        if (types.back() == "IDAT")
            stream += typeAndData.mid(4);
        at += 12 + length;
    }
    EXPECT_EQ(types, QStringList({"IHDR", "IDAT", "IEND"}));

    uLongf rowsSize = static_cast<uLongf>(size) * (1 + 4 * size); // a filter byte, then RGBA
    std::vector<Bytef> rows(rowsSize + 1);
    uLongf got = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &got, reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size())), Z_OK)
        << "the zlib stream or its Adler-32 is broken";
    EXPECT_EQ(got, rowsSize);
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, IconSize, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

} // namespace
