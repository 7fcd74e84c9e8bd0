// Fuzz target: any bytes as the settings file, through the profile reader, the settings mapping and a rewrite.
#include "FuzzSupport.h"
#include "ProfileFile.h"
#include "SettingsFile.h"

#include <algorithm>
#include <optional>
#include <string>

namespace gemrow::fuzz {
namespace {

// Keys the game never writes; a rewrite must leave them as they were.
struct ForeignKey {
    const char* section;
    const char* key;
};
constexpr ForeignKey kForeignKeys[] = {{"Window", "Left"}, {"Custom", "Keep"}, {"Sound", "Volume"}};

std::optional<QByteArray> Foreign(const ProfileFile& profile, const ForeignKey& k)
{
    return profile.ReadText(QString::fromLatin1(k.section), QString::fromLatin1(k.key));
}

struct Settings {
    std::string name;
    bool flags[10];
    friend bool operator==(const Settings&, const Settings&) = default;
};

Settings Of(const GameState& s)
{
    return {std::string(s.PlayerName.View()),
            {s.ShowNextColors, s.ShowNextOnField, s.SoundDelete, s.SoundSelect, s.SoundMove, s.SoundStop,
             s.SoundResult, s.AnimateDelete, s.AnimateMove, s.ShowMarks}};
}

// Line breaks cannot stand in a value; the writer turns them into blanks.
QByteArray Flattened(QByteArray value)
{
    return value.replace('\r', ' ').replace('\n', ' ');
}

void InMemory(const QByteArray& bytes)
{
    ProfileFile profile = ProfileFile::Parse(bytes);
    FUZZ_CHECK(profile.source() == ProfileFile::Source::Loaded);
    FUZZ_CHECK(profile.ToBytes() == bytes);

    std::optional<QByteArray> foreign[std::size(kForeignKeys)];
    for (std::size_t i = 0; i < std::size(kForeignKeys); ++i)
        foreign[i] = Foreign(profile, kForeignKeys[i]);

    // The input's own tail as a value: quotes, blanks and odd bytes must read back as written.
    const QByteArray value = bytes.right(24);
    profile.WriteText(QStringLiteral("Player"), QStringLiteral("Name"), value);
    FUZZ_CHECK(profile.ReadText(QStringLiteral("Player"), QStringLiteral("Name")) == Flattened(value));
    profile.WriteInteger(QStringLiteral("Next"), QStringLiteral("ShowNext"), -7);
    FUZZ_CHECK(profile.ReadInteger(QStringLiteral("Next"), QStringLiteral("ShowNext"), 0) == -7);
    FUZZ_CHECK(profile.ReadText(QStringLiteral("Player"), QStringLiteral("Name")) == Flattened(value));
    for (std::size_t i = 0; i < std::size(kForeignKeys); ++i)
        FUZZ_CHECK(Foreign(profile, kForeignKeys[i]) == foreign[i]);

    // What was written parses back to the same profile.
    const QByteArray written = profile.ToBytes();
    FUZZ_CHECK(ProfileFile::Parse(written).ToBytes() == written);
}

void ThroughTheFile(const QByteArray& bytes)
{
    const QString path = ScratchFile("gemrow.ini");
    WriteFile(path, bytes);

    // The window sets both preview flags before it reads; a start with both clear shows they stay paired.
    const bool starts[][2] = {{true, true}, {false, false}};
    GameState read;
    for (const auto& start : starts) {
        GameState state;
        state.ShowNextColors = start[0];
        state.ShowNextOnField = start[1];
        ReadSettings(path, state);
        FUZZ_CHECK(state.PlayerName.View().size() <= PlayerNameText::kCapacity);
        FUZZ_CHECK(!state.ShowNextOnField || state.ShowNextColors);
        const std::int32_t mode = ToInteger(state.Preview());
        FUZZ_CHECK(mode >= 0 && mode <= 2);
        if (start[0] && start[1])
            read = state;
    }

    // The OK button of the settings dialog: rewrite, then read the same settings back; a second rewrite
    // changes nothing.
    const ProfileFile before = ProfileFile::Parse(bytes);
    FUZZ_CHECK(!WriteSettings(path, read).has_value());
    const QByteArray once = ReadFile(path);
    GameState reread;
    ReadSettings(path, reread);
    Settings expected = Of(read);
    std::replace(expected.name.begin(), expected.name.end(), '\r', ' ');
    FUZZ_CHECK(Of(reread) == expected);
    const ProfileFile after = ProfileFile::Parse(once);
    for (const ForeignKey& k : kForeignKeys)
        FUZZ_CHECK(Foreign(after, k) == Foreign(before, k));
    FUZZ_CHECK(!WriteSettings(path, reread).has_value());
    FUZZ_CHECK(ReadFile(path) == once);
}

} // namespace

void TestOneInput(QByteArrayView input)
{
    const QByteArray bytes = input.toByteArray();
    InMemory(bytes);
    ThroughTheFile(bytes);
}

} // namespace gemrow::fuzz
