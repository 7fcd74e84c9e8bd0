// The profile-file rules: integers, text values, case, and writes that keep the rest of the file.
#include "ProfileFile.h"

#include "Cp1251.h"
#include "FileFaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace gemrow {
namespace {


TEST(ProfileFile, IntegersAreDecimalOrHexFittingThirtyTwoBits)
{
    struct Case {
        const char* value;
        std::int32_t expected;
    };
    // No case has 77 as its own value, so getting it back means that the text was refused.
    constexpr std::int32_t def = 77;
    // Decimal numbers must fit a signed 32-bit integer, while hex ones may fill all 32 bits:
    // $ffffffff gives -1, and 0x100000000 needs a 33rd bit and is refused. Outer spaces and a pair
    // of quotes are taken off first. A sign is allowed before decimal digits but not before 0x.
    // The lowest value is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {"0", 0},
        {"12", 12},
        {"+5", 5},
        {"-1", -1},
        {"  42  ", 42},
        {"\"7\"", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", def},
        {"-2147483649", def},
        {"99999999999999999999", def},
        {"0x1", 1},
        {"0X1f", 31},
        {"$FF", 255},
        {"$ffffffff", -1},
        {"0x7FFFFFFF", 2147483647},
        {"0x100000000", def},
        {"0x", def},
        {"$", def},
        {"-0x1", def},
        {"0xG", def},
        {"1.5", def},
        {"1 2", def},
        {"--1", def},
        {"+", def},
        {"false", def},
        {"", def},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const ProfileFile profile = ProfileFile::Parse(QByteArray("[S]\nK=") + c.value + '\n');
        EXPECT_EQ(profile.ReadInteger("S", "K", def), c.expected);
    }
}

// Any number but 0 is true. The word false is no number, so it gives the default, which is why it
// is read once with each default.
TEST(ProfileFile, BooleansAreIntegersWithTheKeysDefault)
{
    const ProfileFile profile = ProfileFile::Parse("[S]\nZero=0\nFive=5\nWord=false\nNone=\n");
    EXPECT_FALSE(profile.ReadBool("S", "Zero", true));
    EXPECT_TRUE(profile.ReadBool("S", "Five", false));
    EXPECT_TRUE(profile.ReadBool("S", "Word", true));
    EXPECT_FALSE(profile.ReadBool("S", "Word", false));
    EXPECT_TRUE(profile.ReadBool("S", "None", true));
    EXPECT_TRUE(profile.ReadBool("S", "Missing", true));
    EXPECT_FALSE(profile.ReadBool("Missing", "Zero", false));
}

TEST(ProfileFile, FindsSectionsAndKeysWithoutRegardToCase)
{
    // The first match wins twice over: the second name line is ignored, and a later section called
    // player is not merged into the first. A missing closing bracket still opens a section, and
    // spaces around names and values are dropped.
    const ProfileFile profile = ProfileFile::Parse(ToCp1251(QStringLiteral(
        "Orphan=before any section\r\n"
        "; Name=commented out\r\n"
        "[ pLaYeR ]\r\n"
        "  nAmE  =  Вася  \r\n"
        "name=second, ignored\r\n"
        "[ИГРОК]\r\n"
        "КЛЮЧ=значение\r\n"
        "[player]\r\n"
        "Other=in a later section of the same name, ignored\r\n"
        "[Open\r\n"
        "Key=section without a closing bracket")));
    EXPECT_EQ(profile.ReadText("Player", "Name"), ToCp1251(QStringLiteral("Вася")));
    // The file holds code page 1251 while the names asked for are UTF-8 literals, so the lookup
    // has to bridge the encoding as well as the case of Cyrillic letters.
    EXPECT_EQ(profile.ReadText("игрок", "ключ"), ToCp1251(QStringLiteral("значение")));
    EXPECT_EQ(profile.ReadText("Player", "Other"), std::nullopt);
    EXPECT_EQ(profile.ReadText("open", "key"), QByteArray("section without a closing bracket"));
    // A line above the first section belongs to none, and an empty section name does not reach it.
    EXPECT_EQ(profile.ReadText("", "Orphan"), std::nullopt);
}

TEST(ProfileFile, PresentEmptyTextDiffersFromMissing)
{
    // An equals sign makes the key present even with nothing after it; a bare Key line counts as
    // missing.
    const ProfileFile profile = ProfileFile::Parse("[S]\nEmpty=\nQuoted=\"\"\nKey\n");
    EXPECT_EQ(profile.ReadText("S", "Empty"), QByteArray(""));
    EXPECT_EQ(profile.ReadText("S", "Quoted"), QByteArray(""));
    EXPECT_EQ(profile.ReadText("S", "Key"), std::nullopt);
    EXPECT_EQ(profile.ReadText("S", "Absent"), std::nullopt);
}

TEST(ProfileFile, WrittenTextReadsBackTheSame)
{
    // Reading strips outer spaces and a pair of quotes, so a value that begins or ends with them
    // has to be written in a form that survives this.
    const QByteArray values[] = {"", "plain", " lead", "trail ", "\"quoted\"", "'single'", "\"", "a=b=c", ";semi",
                                 "[bracket]", "\t", ToCp1251(QStringLiteral("Ёжик №1"))};
    for (const QByteArray& value : values) {
        SCOPED_TRACE(value.toStdString());
        ProfileFile profile;
        profile.WriteText("S", "K", value);
        EXPECT_EQ(ProfileFile::Parse(profile.ToBytes()).ReadText("S", "K"), value);
    }
    ProfileFile profile;
    // A line break inside a value would start a new line of the file. CR and LF become one space
    // each, hence the two spaces.
    profile.WriteText("S", "K", "two\r\nlines");
    EXPECT_EQ(ProfileFile::Parse(profile.ToBytes()).ReadText("S", "K"), QByteArray("two  lines"));
}

TEST(ProfileFile, WritesChangeOnlyTheirKeysAndKeepLineEnds)
{
    ProfileFile profile = ProfileFile::Parse(
        "; my settings\r\n"
        "[sound]\r\n"
        "MOVE = 0\r\n"
        "Extra=keep me\r\n"
        "\r\n"
        "[Window]\r\n"
        "Left=10\r\n");
    // The changed key keeps its spelling and the space before its equals sign, but what follows
    // the sign is replaced: "MOVE = 0" becomes "MOVE =1". Stop goes after the section's last key,
    // ahead of the blank line, and the missing Player section goes to the end after a blank line
    // of its own. New lines take the file's CR LF.
    profile.WriteBool("Sound", "Move", true);
    profile.WriteBool("Sound", "Stop", false);
    profile.WriteText("Player", "Name", "Bob");
    EXPECT_EQ(profile.ToBytes(), QByteArray("; my settings\r\n"
                                            "[sound]\r\n"
                                            "MOVE =1\r\n"
                                            "Extra=keep me\r\n"
                                            "Stop=0\r\n"
                                            "\r\n"
                                            "[Window]\r\n"
                                            "Left=10\r\n"
                                            "\r\n"
                                            "[Player]\r\n"
                                            "Name=Bob\r\n"));
}

TEST(ProfileFile, LoadTellsAMissingFileFromOneItCannotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ProfileFile::Load(dir.filePath("absent.ini")).source(), ProfileFile::Source::Missing);
    // A directory exists but cannot be read as a profile, so it must not pass for a missing file.
    EXPECT_EQ(ProfileFile::Load(dir.path()).source(), ProfileFile::Source::Unreadable);

    const QString huge = dir.filePath("huge.ini");
    {
        // The inner block closes the file before it is loaded. One byte over the limit is enough
        // to be refused.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(ProfileFile::kMaxFileSize + 1));
    }
    EXPECT_EQ(ProfileFile::Load(huge).source(), ProfileFile::Source::Unreadable);
    // A value here is the error: a profile whose file could not be read must refuse to save, or it
    // would replace contents it has not seen. The size check that follows shows the file was left
    // alone.
    EXPECT_TRUE(ProfileFile::Load(huge).Save(huge).has_value());
    EXPECT_EQ(QFileInfo(huge).size(), ProfileFile::kMaxFileSize + 1);
}

TEST(ProfileFile, RandomBytesReadAsDefaultsAndWriteBackWhole)
{
    // With a fixed seed mt19937 gives the same numbers on each run and platform, so a failing
    // round can be repeated.
    std::mt19937 random(1251);
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes(static_cast<int>(random() % 4096), '\0');
        for (char& b : bytes)
            b = static_cast<char>(random());
        // Odd rounds only. One random byte in 256 is replaced on average, about 8 in a round of
        // 2048 bytes; the even rounds stay pure noise.
        if (round % 2)
            bytes.replace('\x01', "\n[Sound]\nMove="); // give the parser some structure to trip over
        // The results of the two reads do not matter, just that the parser gets through them.
        ProfileFile profile = ProfileFile::Parse(bytes);
        (void)profile.ReadInteger("Sound", "Move", 1);
        (void)profile.ReadText("Player", "Name");
        profile.WriteInteger("Next", "ShowNext", 1);
        // The default is 9, so a 1 can come only from the key written above, found again among the
        // noise.
        EXPECT_EQ(ProfileFile::Parse(profile.ToBytes()).ReadInteger("Next", "ShowNext", 9), 1);
    }
}

} // namespace
} // namespace gemrow
