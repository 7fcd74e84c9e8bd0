// Fuzz target: any bytes as the hall of fame file, read into the table, ranked, shown and written back.
#include "Cp1251.h"
#include "FuzzSupport.h"
#include "HallFile.h"
#include "HallTable.h"
#include "PlayTime.h"

#include <QtEndian>

#include <cstring>

namespace gemrow::fuzz {
namespace {

// The record's fields as they came, next to what the decoder made of them.
void CheckRecord(QByteArrayView record, const THallEntry& entry)
{
    const std::string_view name = entry.Name.View();
    FUZZ_CHECK(name.size() <= PlayerNameText::kCapacity);
    FUZZ_CHECK(name.size() == std::min<std::size_t>(static_cast<std::uint8_t>(record[0]), PlayerNameText::kCapacity));
    FUZZ_CHECK(std::memcmp(name.data(), record.data() + 1, name.size()) == 0);
    FUZZ_CHECK(entry.Points == qFromLittleEndian<std::int32_t>(record.data() + 21));
    double time;
    std::memcpy(&time, record.data() + 25, sizeof time); // the build is little-endian, as the file is
    FUZZ_CHECK(std::memcmp(&time, &entry.GameTime, sizeof time) == 0);

    // Rewritten, the record keeps every field; only bytes after the name are zeroed.
    const QByteArray again = EncodeHallRecord(entry);
    FUZZ_CHECK(again.size() == kHallRecordSize);
    FUZZ_CHECK(again.sliced(21) == record.sliced(21, kHallRecordSize - 21));
    FUZZ_CHECK(DecodeHallRecord(again).Name == entry.Name);
}

// What the hall of fame dialog does with a loaded table: rank it, show every row, take a newcomer.
void ShowAndPlace(GameState& state)
{
    RankHallOfFame(state);
    for (int i = 1; i < kHallSlotsWithNewcomer; ++i)
        FUZZ_CHECK(!RanksBelow(state.HallOfFame[i - 1], state.HallOfFame[i]));
    for (const THallEntry& entry : state.HallOfFame) {
        const QString shown = FromShortString(entry.Name);
        FUZZ_CHECK(shown.size() == static_cast<qsizetype>(entry.Name.View().size())); // one character per byte
        FUZZ_CHECK(ToCp1251(shown).toStdString() == entry.Name.View());             // and back unchanged
        const std::string time = FormatPlayTime(entry.GameTime);
        FUZZ_CHECK(!time.empty() && time.size() < 32);
    }

    EnterHallOfFame(state, THallEntry{PlayerNameText::FromBytes("Newcomer"), 100, 0.01});
    FUZZ_CHECK(state.HallPlace >= 1 && state.HallPlace <= kHallSlotsWithNewcomer);
    for (int i = 1; i < kHallSlotsWithNewcomer; ++i)
        FUZZ_CHECK(!RanksBelow(state.HallOfFame[i - 1], state.HallOfFame[i]));
}

} // namespace

void TestOneInput(QByteArrayView bytes)
{
    const QString path = ScratchFile("gemrow.hof");
    WriteFile(path, bytes);

    const HallFileContent content = ReadHallFile(path);
    if (bytes.size() < kHallFileSize) {
        FUZZ_CHECK(content.status == HallFileStatus::ReadFailed);
        return;
    }
    FUZZ_CHECK(content.status == HallFileStatus::Loaded);
    for (int i = 0; i < kHallRankedPlaces; ++i)
        CheckRecord(bytes.sliced(i * kHallRecordSize, kHallRecordSize), content.records[i]);

    GameState state;
    ResetHallOfFame(state);
    std::copy(content.records.begin(), content.records.end(), state.HallOfFame.begin());
    ShowAndPlace(state);

    // Written and read again, the table is the same, bit for bit in its times.
    FUZZ_CHECK(WriteHallFile(path, state.HallOfFame));
    const QByteArray written = ReadFile(path);
    FUZZ_CHECK(written.size() == kHallFileSize);
    const HallFileContent reread = ReadHallFile(path);
    FUZZ_CHECK(reread.status == HallFileStatus::Loaded);
    for (int i = 0; i < kHallRankedPlaces; ++i)
        FUZZ_CHECK(EncodeHallRecord(reread.records[i]) == EncodeHallRecord(state.HallOfFame[i]));
}

} // namespace gemrow::fuzz
