// The languages the game speaks, and the settings file's word for each: "ru", "en", or nothing for the
// desktop's. A new language is a row of kLanguages, its catalogue in translations/ and its help file.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace gemrow {

// Russian is the game's own: its texts are written in it, and it is what a desktop that names no language gets.
enum class Language { Russian, English };

struct LanguageRow {
    Language language;
    std::string_view code; // the settings' word, the catalogue's and the help file's suffix, and ISO 639-1
    std::string_view name; // as the language names itself, in UTF-8: how Setup lists it in any language
};

inline constexpr std::array<LanguageRow, 2> kLanguages = {{
    {Language::Russian, "ru", "Русский"},
    {Language::English, "en", "English"},
}};

inline constexpr const LanguageRow& LanguageOf(Language language)
{
    for (const LanguageRow& row : kLanguages) {
        if (row.language == language)
            return row;
    }
    return kLanguages.front();
}

inline constexpr std::string_view LanguageCode(Language language)
{
    return LanguageOf(language).code;
}

// The language a stored choice names; none for an empty or unknown one, which means the desktop's.
inline constexpr std::optional<Language> StoredLanguage(std::string_view stored)
{
    for (const LanguageRow& row : kLanguages) {
        if (stored == row.code)
            return row.language;
    }
    return std::nullopt;
}

} // namespace gemrow
