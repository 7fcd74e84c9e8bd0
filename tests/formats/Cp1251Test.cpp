// Code page 1251 as the files hold it: faithful for Russian, every byte read back unchanged, "?" for what it
// cannot hold.
#include "Cp1251.h"

#include <gtest/gtest.h>

namespace gemrow {
namespace {

TEST(Cp1251, EveryByteComesBackUnchanged)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const QString text = FromCp1251(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1251(text), all);
    // A few of the upper half's characters where they belong; 0x98, which the code page leaves out, keeps its byte.
    const std::pair<unsigned char, char16_t> kSamples[] = {
        {0x80, u'Ђ'}, {0x88, u'€'}, {0x98, u'\u0098'}, {0xA0, u'\u00A0'}, {0xA8, u'Ё'}, {0xB9, u'№'},
        {0xC0, u'А'}, {0xFF, u'я'},
    };
    for (const auto& [byte, character] : kSamples)
        EXPECT_EQ(text[byte].unicode(), character) << int(byte);
}

TEST(Cp1251, RussianAlphabetRoundTrips)
{
    QString text;
    QByteArray bytes;
    for (char16_t c = u'А'; c <= u'я'; ++c) {
        text += QChar(c);
        bytes += static_cast<char>(0xC0 + (c - u'А'));
    }
    text += QStringLiteral("Ёё№");
    bytes += "\xA8\xB8\xB9";
    EXPECT_EQ(ToCp1251(text), bytes);
    EXPECT_EQ(FromCp1251(bytes), text);
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(ToCp1251(QStringLiteral("a日b")), QByteArray("a?b"));
    EXPECT_EQ(ToCp1251(QString::fromUtf8("\xF0\x9F\x98\x80x")), QByteArray("?x")); // one character, one "?"
    EXPECT_EQ(ToCp1251(QStringLiteral("Ā?")), QByteArray("??"));
    EXPECT_EQ(ToCp1251(QStringLiteral("€")), QByteArray("\x88"));
}

TEST(Cp1251, NamesAreComposedThenCutToTheirCapacity)
{
    // "й" typed as "и" and a combining breve is one character of the code page.
    EXPECT_EQ(ToPlayerName(QStringLiteral("Ии\u0306")).View(), "\xC8\xE9");
    EXPECT_EQ(ToPlayerName(QString(25, QLatin1Char('x'))).View(), std::string(20, 'x'));
    EXPECT_EQ(FromShortString(PlayerNameText::FromBytes("\xC8\xE2\xE0\xED")), QStringLiteral("Иван"));
}

} // namespace
} // namespace gemrow
