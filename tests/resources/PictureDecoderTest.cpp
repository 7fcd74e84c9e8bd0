// The start-up's own picture decoder gives exactly the pixels Qt's readers give, and refuses what it cannot read.
#include "AssetNames.h"
#include "ResourceNames.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace assettest;

namespace {

// Decodes the bundled pictures with the game's decoder and with QImage and compares them pixel by
// pixel, then feeds the decoder cut, swapped and altered bytes. ReadResource supplies the raw
// bytes and gives none when a resource does not open; ExpectSamePixels then stops at Qt's null
// image. A refusal shows as an empty pixel list.
QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ExpectSamePixels(const gemrow::DecodedPicture& ours, const QString& path)
{
    // Brings palette images to 32-bit colour with plain, not premultiplied, alpha, the form in
    // which pixel() reports them.
    const QImage theirs = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(theirs.isNull()) << qPrintable(path);
    ASSERT_EQ(ours.width, theirs.width()) << qPrintable(path);
    ASSERT_EQ(ours.height, theirs.height()) << qPrintable(path);
    // Must come before the loop, which indexes the flat list as y * width + x, rows from the top.
    ASSERT_EQ(ours.pixels.size(), qsizetype(ours.width) * ours.height) << qPrintable(path);
    for (int y = 0; y < theirs.height(); ++y)
        for (int x = 0; x < theirs.width(); ++x)
            ASSERT_EQ(ours.pixels[y * ours.width + x], theirs.pixel(x, y)) << qPrintable(path) << " at " << x << "," << y;
}

TEST(PictureDecoder, EveryPictureDecodesToQtsPixels)
{
    for (const QString& name : PictureNames()) {
        const QString path = gemrow::BitmapResource(name);
        ExpectSamePixels(gemrow::DecodeBitmap(ReadResource(path)), path);
    }
}

TEST(PictureDecoder, IconDecodesToQtsPixels)
{
    const QString path = gemrow::IconResource();
    ExpectSamePixels(gemrow::DecodeIcon(ReadResource(path)), path);
}

TEST(PictureDecoder, CutShortOrForeignFilesDecodeToNothing)
{
    const QByteArray bitmap = ReadResource(gemrow::BitmapResource("BallRed"));
    const QByteArray icon = ReadResource(gemrow::IconResource());
    // 14 bytes are the file header alone and 54 add the 40-byte info header; the last length lacks
    // just one byte.
    for (const qsizetype length : {qsizetype(0), qsizetype(1), qsizetype(14), qsizetype(54), bitmap.size() - 1}) {
        EXPECT_TRUE(gemrow::DecodeBitmap(bitmap.left(length)).pixels.isEmpty()) << length;
    }
    // 6 bytes are the icon directory's header and 22 add its single 16-byte entry, with no image
    // behind it.
    for (const qsizetype length : {qsizetype(0), qsizetype(6), qsizetype(22), icon.size() - 1}) {
        EXPECT_TRUE(gemrow::DecodeIcon(icon.left(length)).pixels.isEmpty()) << length;
    }
    EXPECT_TRUE(gemrow::DecodeBitmap(icon).pixels.isEmpty());
    EXPECT_TRUE(gemrow::DecodeIcon(bitmap).pixels.isEmpty());
}

TEST(PictureDecoder, IndexesPastAShortPaletteAreOpaqueBlack)
{
    QByteArray bitmap = ReadResource(gemrow::BitmapResource("BallRed"));
    const gemrow::DecodedPicture full = gemrow::DecodeBitmap(bitmap);
    ASSERT_FALSE(full.pixels.isEmpty());
    // The colours-used field of the info header: one entry, so every other index lies past the palette.
    const int colorsUsedAt = 14 + 32;
    // The field is a little-endian 32-bit number, so the bytes 1, 0, 0, 0 read as 1. The pixel
    // offset in the file header stays as it was, so the indexes are still found.
    bitmap[colorsUsedAt] = 1;
    bitmap[colorsUsedAt + 1] = bitmap[colorsUsedAt + 2] = bitmap[colorsUsedAt + 3] = 0;
    const gemrow::DecodedPicture shortPalette = gemrow::DecodeBitmap(bitmap);
    ASSERT_EQ(shortPalette.pixels.size(), full.pixels.size());
    // Only the one remaining entry's colour and opaque black are left.
    QSet<quint32> colours(shortPalette.pixels.cbegin(), shortPalette.pixels.cend());
    colours.remove(0xFF000000u);
    // None may be left if the one entry is itself black or no pixel uses it.
    EXPECT_LE(colours.size(), 1);
    for (const quint32 pixel : shortPalette.pixels)
        ASSERT_EQ(pixel >> 24, 0xFFu);
}

} // namespace
