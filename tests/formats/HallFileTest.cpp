// The hall of fame file byte for byte: record layout, damaged fields, failed writes (the shapes a file read in can
// have are rows of ReadFaultsTest.cpp).
#include "HallFile.h"

#include "Cp1251.h"
#include "FileFaults.h"
#include "HallTable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace gemrow {
namespace {

// The name goes through ToPlayerName, so it is held in code page 1251 and cut to the 20 bytes a
// record has for it.
THallEntry Entry(const QString& name, std::int32_t points, double time)
{
    return {ToPlayerName(name), points, time};
}

// Name, points and time all differ from slot to slot, so a record written out of order or shifted
// shows up. Slot 3, for example, is "Игрок 4" with 997 points and three seconds, the time being a
// fraction of a day.
std::array<THallEntry, kHallSlotsWithNewcomer> Table()
{
    std::array<THallEntry, kHallSlotsWithNewcomer> table;
    for (int i = 0; i < kHallSlotsWithNewcomer; ++i)
        table[i] = Entry(QStringLiteral("Игрок %1").arg(i + 1), 1000 - i, i / 86400.0);
    return table;
}

class HallFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path() const { return m_dir.filePath("gemrow.hof"); }
    QTemporaryDir m_dir;
};

TEST(HallRecord, FieldsLieAtTheirOffsetsLittleEndian)
{
    const QByteArray record = EncodeHallRecord(Entry(QStringLiteral("Вася"), 0x01020304, 0.5));
    // The size is passed because the literal holds zero bytes, at which a plain C string would
    // end. The fields add up to 1 + 20 + 4 + 8 = 33 bytes and start at offsets 0, 1, 21 and 25.
    const QByteArray expected("\x04"
                              "\xC2\xE0\xF1\xFF" // "Вася" in code page 1251
                              "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0" // the rest of the 20 name bytes
                              "\x04\x03\x02\x01"                 // Points
                              "\0\0\0\0\0\0\xE0\x3F",            // GameTime 0.5
                              kHallRecordSize);
    EXPECT_EQ(record, expected);
    EXPECT_EQ(DecodeHallRecord(record), Entry(QStringLiteral("Вася"), 0x01020304, 0.5));

    // A name of exactly 20 characters leaves no padding, and the negative points must keep their
    // sign.
    const THallEntry negative = Entry(QString(20, QChar('z')), -2, 1.25);
    EXPECT_EQ(DecodeHallRecord(EncodeHallRecord(negative)), negative);
}

TEST(HallRecord, DamagedFieldsStayInsideTheRecord)
{
    QByteArray record(kHallRecordSize, 'A');
    record[0] = '\xFF'; // a name length far past the field
    // Four 0xFF bytes are -1 as a signed 32-bit number.
    record.replace(21, 4, QByteArray("\xFF\xFF\xFF\xFF", 4));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    record.replace(25, 8, EncodeHallRecord({{}, 0, nan}).mid(25));
    const THallEntry entry = DecodeHallRecord(record);
    EXPECT_EQ(entry.Name.length, 20);
    EXPECT_EQ(std::string(entry.Name.View()), std::string(20, 'A'));
    EXPECT_EQ(entry.Points, -1);
    // NaN is unequal even to itself, so the fields are checked one by one instead of comparing
    // whole entries.
    EXPECT_TRUE(std::isnan(entry.GameTime));
}

TEST_F(HallFileTest, WritesTenRecordsInOrderAndReadsThemBack)
{
    const auto table = Table();
    ASSERT_TRUE(WriteHallFile(Path(), table));
    const QByteArray bytes = test::ReadAll(Path()).value_or("");
    // Ten records of 33 bytes: the newcomer's slot at the end of the table is not written.
    ASSERT_EQ(bytes.size(), 330);
    EXPECT_EQ(bytes.mid(3 * 33, 33), EncodeHallRecord(table[3]));

    const HallFileContent content = ReadHallFile(Path());
    ASSERT_EQ(content.status, HallFileStatus::Loaded);
    EXPECT_TRUE(std::equal(content.records.begin(), content.records.end(), table.begin()));
}

TEST_F(HallFileTest, RandomBytesNeverReadPastTheirRecords)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(330);
    for (int round = 0; round < 30; ++round) {
        // Up to two bytes beyond the tenth record must not stop the file from loading.
        QByteArray bytes(330 + static_cast<int>(random() % 3), '\0');
        for (char& b : bytes)
            b = static_cast<char>(random());
        ASSERT_TRUE(test::WriteAll(Path(), bytes));
        const HallFileContent content = ReadHallFile(Path());
        ASSERT_EQ(content.status, HallFileStatus::Loaded);
        for (int i = 0; i < 10; ++i) {
            // The name is the record's own bytes after its length byte: as many as that byte says, at most
            // the field's 20.
            const QByteArray record = bytes.mid(i * 33, 33);
            // Without the cast, a byte such as 0xC8 would be negative where char is signed; as 200
            // it is limited to 20.
            const int length = std::min(static_cast<std::uint8_t>(record[0]), std::uint8_t{20});
            const std::string_view name = content.records[i].Name.View();
            EXPECT_EQ(QByteArray(name.data(), static_cast<qsizetype>(name.size())), record.mid(1, length))
                << "record " << i;
        }
    }
}

TEST_F(HallFileTest, AFailedWriteKeepsTheOldFileWhole)
{
    // A folder stands where the file should go, so the write cannot replace it.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("dir.hof"));
    EXPECT_FALSE(WriteHallFile(m_dir.filePath("dir.hof"), Table()));
    EXPECT_FALSE(WriteHallFile(m_dir.filePath("missing/gemrow.hof"), Table()));

    std::array<THallEntry, kHallSlotsWithNewcomer> defaults;
    defaults.fill(DefaultHallEntry());
    ASSERT_TRUE(WriteHallFile(Path(), defaults));
    const QByteArray old = test::ReadAll(Path()).value_or("");
    const QStringList entries = test::Entries(m_dir.path());
    bool written;
    {
        // The limit of 100 bytes falls inside the fourth record, well short of the 330 needed. The
        // limit's object lives only in this block, so the checks run after it is gone.
        test::FileSizeLimit full(100);
        written = WriteHallFile(Path(), Table());
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(test::ReadAll(Path()), old);
    EXPECT_EQ(test::Entries(m_dir.path()), entries) << "no temporary left behind";
}

} // namespace
} // namespace gemrow
