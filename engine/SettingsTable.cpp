// The settings table's rules checked once, when the game is built, and the cues the table's flags gate.
#include "SettingsTable.h"

namespace gemrow {

namespace {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The file finds sections and keys without regard to case: so must this check.
constexpr bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

constexpr bool EachKeyOnce()
{
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        for (std::size_t j = i + 1; j < kSettingCount; ++j) {
            if (SameName(kSettingRows[i].section, kSettingRows[j].section)
                && SameName(kSettingRows[i].key, kSettingRows[j].key))
                return false;
        }
    }
    return true;
}

// A cue no flag gates would never sound; one that two flags gate would have no single answer.
constexpr bool EachCueGatedByOneFlag()
{
    for (std::size_t c = 0; c < kSoundCueCount; ++c) {
        int gates = 0;
        for (const SettingRow& row : kSettingRows) {
            if (!row.Gates(static_cast<SoundCue>(c)))
                continue;
            if (row.kind != SettingKind::Flag)
                return false;
            ++gates;
        }
        if (gates != 1)
            return false;
    }
    return true;
}

// A text row's accessors are made by TextRow and an integer row's named where it is written; comparing them
// with null is no constant expression once the sanitizers instrument the build, so they are not checked here.
constexpr bool EachRowFilled()
{
    for (const SettingRow& row : kSettingRows) {
        const bool filled = row.kind == SettingKind::Text   ? row.capacity > 0
                            : row.kind == SettingKind::Flag ? row.flag != nullptr
                                                            : true;
        if (!filled || row.section.empty() || row.key.empty())
            return false;
    }
    return true;
}

static_assert(EachKeyOnce(), "two settings share a key of the file");
static_assert(EachCueGatedByOneFlag(), "every sound cue is gated by exactly one flag");
static_assert(EachRowFilled(), "every setting reaches its member");

} // namespace

bool PlayerSettings::WantsCue(SoundCue cue) const
{
    for (const SettingRow& row : kSettingRows) {
        if (row.Gates(cue))
            return this->*row.flag;
    }
    return false;
}

} // namespace gemrow
