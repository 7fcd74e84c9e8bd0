// The start-up's own bitmap decoder gives exactly the pixels Qt's reader gives for every embedded picture, and
// refuses what it cannot read.
#include "PaletteBitmap.h"
#include "ResourceNames.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A resource that cannot be opened gives an empty array, which the decoder turns into no pixels.
QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT returns from this helper alone, so the caller's loop goes on to the next
// picture; the path in each message tells which one failed.
void ExpectSamePixels(const gemrow::DecodedPicture& ours, const QString& path)
{
    // In this format a pixel is the number 0xAARRGGBB, which can be compared directly with the
    // decoder's 32-bit values.
    const QImage theirs = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(theirs.isNull()) << qPrintable(path);
    ASSERT_EQ(ours.width, theirs.width()) << qPrintable(path);
    ASSERT_EQ(ours.height, theirs.height()) << qPrintable(path);
    // Checked before the loops, as they index the pixels by y * width + x, with the top row first.
    ASSERT_EQ(ours.pixels.size(), qsizetype(ours.width) * ours.height) << qPrintable(path);
    for (int y = 0; y < theirs.height(); ++y)
        for (int x = 0; x < theirs.width(); ++x)
            ASSERT_EQ(ours.pixels[y * ours.width + x], theirs.pixel(x, y)) << qPrintable(path) << " at " << x << "," << y;
}

TEST(PaletteBitmap, EveryPictureDecodesToQtsPixels)
{
    const QStringList pictures = QDir(QStringLiteral(":/bitmaps")).entryList(QDir::Files);
    // The fixed count keeps the loop from passing over an empty or partial listing. Adding or
    // removing a picture means changing it.
    ASSERT_EQ(pictures.size(), 31);
    for (const QString& name : pictures) {
        const QString path = QStringLiteral(":/bitmaps/") + name;
        ExpectSamePixels(gemrow::DecodeBitmap(ReadResource(path)), path);
    }
}

TEST(PaletteBitmap, CutShortOrForeignFilesDecodeToNothing)
{
    const QByteArray bitmap = ReadResource(gemrow::BitmapResource("BallRed"));
    const QByteArray icon = ReadResource(QStringLiteral(GEMROW_ICON_FILE));
    // The cuts fall at the joints of the format: 14 bytes are the file header, 54 add the 40-byte
    // info header but no palette, and the last lacks one byte of the whole file.
    for (const qsizetype length : {qsizetype(0), qsizetype(1), qsizetype(14), qsizetype(54), bitmap.size() - 1}) {
        EXPECT_TRUE(gemrow::DecodeBitmap(bitmap.left(length)).pixels.isEmpty()) << length;
    }
    EXPECT_TRUE(gemrow::DecodeBitmap(icon).pixels.isEmpty());
}

// A header that points the palette or the pixels past the end, or claims huge sides, is refused.
TEST(PaletteBitmap, OffsetsAndSidesPastTheFileAreRefused)
{
    const QByteArray bitmap = ReadResource(gemrow::BitmapResource("BallRed"));
    // Changes a copy, so each case differs from the good file in one field. The low byte goes
    // first: 100000 is 0x000186A0 and is stored as A0 86 01 00.
    const auto withU32 = [&bitmap](int at, quint32 value) {
        QByteArray changed = bitmap;
        for (int i = 0; i < 4; ++i)
            changed[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return changed;
    };
    // Values near 2^32 wrap to small ones if a further offset is added in 32 bits. The most
    // negative height has no positive counterpart in 32 bits, and 257 is one more than 8-bit
    // indexes can reach.
    const struct {
        const char* what;
        int at;
        quint32 value;
    } kCases[] = {
        {"pixels past the end", 10, 0xFFFFFFF0u},
        {"info header past the end", 14, 0xFFFFFFF0u},
        {"width 0", 18, 0},
        {"width 100000", 18, 100000},
        {"height 100000", 22, 100000},
        {"height most negative", 22, 0x80000000u},
        {"more colours than the bits allow", 46, 257},
    };
    for (const auto& c : kCases)
        EXPECT_TRUE(gemrow::DecodeBitmap(withU32(c.at, c.value)).pixels.isEmpty()) << c.what;
}

TEST(PaletteBitmap, IndexesPastAShortPaletteAreOpaqueBlack)
{
    QByteArray bitmap = ReadResource(gemrow::BitmapResource("BallRed"));
    const gemrow::DecodedPicture full = gemrow::DecodeBitmap(bitmap);
    ASSERT_FALSE(full.pixels.isEmpty());
    // The colours-used field of the info header: one entry, so every other index lies past the palette.
    const int colorsUsedAt = 14 + 32;
    // The count is stored low byte first, so 1, 0, 0, 0 reads as one colour.
    bitmap[colorsUsedAt] = 1;
    bitmap[colorsUsedAt + 1] = bitmap[colorsUsedAt + 2] = bitmap[colorsUsedAt + 3] = 0;
    const gemrow::DecodedPicture shortPalette = gemrow::DecodeBitmap(bitmap);
    ASSERT_EQ(shortPalette.pixels.size(), full.pixels.size());
    // Only the one remaining entry's colour and opaque black are left.
    QSet<quint32> colours(shortPalette.pixels.cbegin(), shortPalette.pixels.cend());
    colours.remove(0xFF000000u);
    // At most one and not exactly one, because the remaining entry may itself be black or be used
    // by no pixel.
    EXPECT_LE(colours.size(), 1);
    for (const quint32 pixel : shortPalette.pixels)
        ASSERT_EQ(pixel >> 24, 0xFFu);
}

} // namespace
