// The start-up's own picture decoder gives exactly the pixels Qt's readers give, and refuses what it cannot read.
#include "AssetNames.h"
#include "ResourceNames.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace assettest;

namespace {

// Gives the resource's whole contents, or an empty array when it cannot be opened. A missing
// picture then fails the test at the null check in ExpectSamePixels, because Qt cannot load it
// from that path either.
QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT here leaves this helper but not the test that called it, so a bad picture does not
// stop the pictures after it from being compared.
void ExpectSamePixels(const gemrow::DecodedPicture& ours, const QString& path)
{
    // ARGB32 makes pixel() comparable with the decoder's 32-bit values, alpha included. Converting
    // a null image gives a null image, so a failed load still reaches the check below.
    const QImage theirs = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(theirs.isNull()) << qPrintable(path);
    ASSERT_EQ(ours.width, theirs.width()) << qPrintable(path);
    ASSERT_EQ(ours.height, theirs.height()) << qPrintable(path);
    // Must come before the loop, which indexes pixels by y * width + x, top row first.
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
    // The last length drops a single byte, so a decoder that returns a partly filled picture fails
    // too.
    for (const qsizetype length : {qsizetype(0), qsizetype(1), qsizetype(14), qsizetype(54), bitmap.size() - 1}) {
        EXPECT_TRUE(gemrow::DecodeBitmap(bitmap.left(length)).pixels.isEmpty()) << length;
    }
    for (const qsizetype length : {qsizetype(0), qsizetype(6), qsizetype(22), icon.size() - 1}) {
        EXPECT_TRUE(gemrow::DecodeIcon(icon.left(length)).pixels.isEmpty()) << length;
    }
    // Whole files in the other format, so the refusal has to come from the contents and not from a
    // short length.
    EXPECT_TRUE(gemrow::DecodeBitmap(icon).pixels.isEmpty());
    EXPECT_TRUE(gemrow::DecodeIcon(bitmap).pixels.isEmpty());
}

} // namespace
