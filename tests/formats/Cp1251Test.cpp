// The code page 1251 converter the files depend on: present, faithful for Russian, "?" for the rest.
#include "Cp1251.h"

#include <gtest/gtest.h>

namespace gemrow {
namespace {

TEST(Cp1251, ConverterIsAvailable)
{
    ASSERT_TRUE(Cp1251Available()) << "Qt was built without the windows-1251 converter (ICU)";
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

} // namespace
} // namespace gemrow
