// Fixed-capacity text as the files keep it: a length byte and Capacity bytes of code page 1251.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gemrow {

// The most text a length byte can count.
inline constexpr std::size_t kShortStringLimit = 255;

template <std::size_t Capacity>
struct ShortString {
    static_assert(Capacity <= kShortStringLimit);
    static constexpr std::size_t kCapacity = Capacity;

    // Never above Capacity in memory: readers of damaged files clamp before storing.
    std::uint8_t length = 0;
    // Bytes after the text carry no meaning; they are kept zero so that records compare and write alike.
    std::array<char, Capacity> chars{};

    // Keeps the first Capacity bytes of text.
    static ShortString FromBytes(std::string_view text)
    {
        ShortString s;
        s.length = static_cast<std::uint8_t>(std::min(text.size(), Capacity));
        std::copy_n(text.data(), s.length, s.chars.data());
        return s;
    }

    std::string_view View() const { return {chars.data(), std::min<std::size_t>(length, Capacity)}; }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.View() == b.View(); }
};

using PlayerNameText = ShortString<20>;
using PasswordText = ShortString<12>;
// The language setting's word: longer than any word it knows, so that a longer word cut to it stays unknown.
using LanguageText = ShortString<8>;

// "Инкогнито" in code page 1251: the default player name and the name of an empty hall of fame slot.
inline constexpr std::string_view kDefaultPlayerName = "\xC8\xED\xEA\xEE\xE3\xED\xE8\xF2\xEE";

} // namespace gemrow
