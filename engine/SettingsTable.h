// The player's settings as one table: each setting's place in the settings file, its default, the member it fills
// and the sound cues it gates.
#pragma once

#include "GameState.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

namespace gemrow {

// What a row holds, which decides how the file keeps it and which control the Setup dialog gives it.
enum class SettingKind {
    Text,    // code page 1251 bytes, cut to the row's capacity
    Integer, // a whole number; the row's setter may leave values it gives no meaning as they are
    Flag,    // 1 or 0 in the file, where any integer but 0 reads as set
};

constexpr unsigned CueBit(SoundCue cue) { return 1u << static_cast<unsigned>(cue); }

// One setting. A row uses the fields of its kind and leaves the others empty.
struct SettingRow {
    std::string_view section;
    std::string_view key;
    SettingKind kind = SettingKind::Flag;

    // What a missing key gives: the bytes of a text, an integer, or a flag's 1 or 0.
    std::string_view defaultText{};
    std::int32_t defaultNumber = 0;
    std::size_t capacity = 0; // a text keeps at most this many bytes

    // The member the row fills. A text or an integer is reached through functions, so that a text of any capacity
    // and a value held otherwise (the preview mode, held as two flags) are rows like any other.
    std::string_view (*text)(const PlayerSettings&) = nullptr;
    void (*setText)(PlayerSettings&, std::string_view) = nullptr;
    std::int32_t (*integer)(const PlayerSettings&) = nullptr;
    void (*setInteger)(PlayerSettings&, std::int32_t) = nullptr;
    bool PlayerSettings::*flag = nullptr;

    // The cues a flag gates, by CueBit: whoever plays one of them asks the flag first.
    unsigned cues = 0;

    constexpr bool Gates(SoundCue cue) const { return (cues & CueBit(cue)) != 0; }
};

// A text member of the settings, of whatever capacity.
template <auto Member>
constexpr SettingRow TextRow(std::string_view section, std::string_view key, std::string_view byDefault)
{
    using Text = std::remove_cvref_t<decltype(std::declval<PlayerSettings&>().*Member)>;
    return {.section = section,
            .key = key,
            .kind = SettingKind::Text,
            .defaultText = byDefault,
            .capacity = Text::kCapacity,
            .text = [](const PlayerSettings& s) { return (s.*Member).View(); },
            .setText = [](PlayerSettings& s, std::string_view bytes) { s.*Member = Text::FromBytes(bytes); }};
}

constexpr SettingRow IntegerRow(std::string_view section, std::string_view key, std::int32_t byDefault,
                                std::int32_t (*integer)(const PlayerSettings&),
                                void (*setInteger)(PlayerSettings&, std::int32_t))
{
    return {.section = section,
            .key = key,
            .kind = SettingKind::Integer,
            .defaultNumber = byDefault,
            .integer = integer,
            .setInteger = setInteger};
}

constexpr SettingRow FlagRow(std::string_view section, std::string_view key, bool PlayerSettings::*flag,
                             bool byDefault, unsigned cues = 0)
{
    return {.section = section,
            .key = key,
            .kind = SettingKind::Flag,
            .defaultNumber = byDefault ? 1 : 0,
            .flag = flag,
            .cues = cues};
}

// The preview mode as the file's integer. An integer that names no mode leaves both flags as they are.
constexpr std::int32_t PreviewInteger(const PlayerSettings& s) { return ToInteger(s.Preview()); }
constexpr void SetPreviewInteger(PlayerSettings& s, std::int32_t stored)
{
    if (const auto mode = PreviewModeFromInteger(stored))
        s.SetPreview(*mode);
}

// The zoom as the file's integer: any number becomes a step (Zoom.h).
constexpr std::int32_t ZoomInteger(const PlayerSettings& s) { return s.Zoom; }
constexpr void SetZoomInteger(PlayerSettings& s, std::int32_t stored) { s.Zoom = ZoomStepFor(stored); }

// In the file's order: a first write puts the keys down in this order, the later keys last because they came last.
inline constexpr SettingRow kSettingRows[] = {
    TextRow<&PlayerSettings::PlayerName>("Player", "Name", kDefaultPlayerName),
    IntegerRow("Next", "ShowNext", ToInteger(kDefaultPreviewMode), PreviewInteger, SetPreviewInteger),
    FlagRow("Sound", "Delete", &PlayerSettings::SoundDelete, true, CueBit(SoundCue::Delete)),
    FlagRow("Sound", "Select", &PlayerSettings::SoundSelect, true, CueBit(SoundCue::Select)),
    FlagRow("Sound", "Move", &PlayerSettings::SoundMove, true, CueBit(SoundCue::Move)),
    FlagRow("Sound", "Stop", &PlayerSettings::SoundStop, true, CueBit(SoundCue::Stop)),
    FlagRow("Sound", "Result", &PlayerSettings::SoundResult, true, CueBit(SoundCue::Victory) | CueBit(SoundCue::Fail)),
    FlagRow("Animation", "Delete", &PlayerSettings::AnimateDelete, true),
    FlagRow("Animation", "Move", &PlayerSettings::AnimateMove, true),
    FlagRow("Board", "Marks", &PlayerSettings::ShowMarks, false),
    IntegerRow("Board", "Zoom", kDefaultZoom, ZoomInteger, SetZoomInteger),
    TextRow<&PlayerSettings::LanguageChoice>("Player", "Language", ""),
};

inline constexpr std::size_t kSettingCount = std::size(kSettingRows);

// The index of the row of a section and key, as the table spells them; kSettingCount when there is none.
constexpr std::size_t SettingAt(std::string_view section, std::string_view key)
{
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        if (kSettingRows[i].section == section && kSettingRows[i].key == key)
            return i;
    }
    return kSettingCount;
}

} // namespace gemrow
