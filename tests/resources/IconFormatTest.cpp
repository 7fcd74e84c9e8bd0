// The application icon: one 32 x 32 image of 16 colours in a Windows icon file that Qt can show.
#include "AssetNames.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace assettest;

namespace {

TEST(IconFormat, IsOne32By32ImageOf16Colours)
{
    const QByteArray b = ReadAll(QStringLiteral(GEMROW_RESOURCE_DIR "/icon/gemrow.ico"));
    constexpr std::uint32_t imageBytes = 40 + 16 * 4 + 32 * 32 / 2 + 32 * 4;
    ASSERT_EQ(b.size(), 6 + 16 + static_cast<qsizetype>(imageBytes));

    EXPECT_EQ(U16(b, 0), 0u);
    EXPECT_EQ(U16(b, 2), 1u); // icon, not cursor
    EXPECT_EQ(U16(b, 4), 1u); // one image
    EXPECT_EQ(U8(b, 6), 32u);
    EXPECT_EQ(U8(b, 7), 32u);
    EXPECT_EQ(U8(b, 8), 16u);
    EXPECT_EQ(U16(b, 10), 1u);
    EXPECT_EQ(U16(b, 12), 4u);
    EXPECT_EQ(U32(b, 14), imageBytes);
    const std::uint32_t at = U32(b, 18);
    ASSERT_EQ(at, 22u);

    EXPECT_EQ(U32(b, at), 40u);
    EXPECT_EQ(S32(b, at + 4), 32);
    EXPECT_EQ(S32(b, at + 8), 64); // colour rows and mask rows
    EXPECT_EQ(U16(b, at + 12), 1u);
    EXPECT_EQ(U16(b, at + 14), 4u);
    EXPECT_EQ(U32(b, at + 16), 0u);

    const QImage image = QImage::fromData(b, "ICO");
    ASSERT_FALSE(image.isNull()) << "Qt cannot read the icon";
    EXPECT_EQ(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 4) << "a blank icon";
    EXPECT_LE(colours.size(), 16);
}

} // namespace
