// The languages the game speaks, and the settings file's word for each: "ru", "en", or nothing for the
// desktop's.
#pragma once

#include <optional>
#include <string_view>

namespace gemrow {

// Russian is the game's own: its texts are written in it, and it is what a desktop that names no language gets.
enum class Language { Russian, English };

inline constexpr std::string_view LanguageCode(Language language)
{
    return language == Language::English ? "en" : "ru";
}

// The language a stored choice names; none for an empty or unknown one, which means the desktop's.
inline constexpr std::optional<Language> StoredLanguage(std::string_view stored)
{
    for (const Language language : {Language::Russian, Language::English}) {
        if (stored == LanguageCode(language))
            return language;
    }
    return std::nullopt;
}

} // namespace gemrow
