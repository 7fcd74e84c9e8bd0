// Fields of fixed-size binary records, read and written one by one at their byte offsets: integers and doubles
// little-endian, texts as a length byte and a fixed number of characters. Every binary file the game reads
// or writes goes through these two classes.
#pragma once

#include "ShortString.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gemrow {

// Reads from a record the caller has checked is long enough for every field it asks for.
class FieldReader {
public:
    explicit FieldReader(std::string_view record) : m_record(record) {}

    std::uint8_t U8(std::size_t at) const { return static_cast<std::uint8_t>(m_record[at]); }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Unsigned(at, 2)); }
    std::uint32_t U32(std::size_t at) const { return static_cast<std::uint32_t>(Unsigned(at, 4)); }
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    double F64(std::size_t at) const { return std::bit_cast<double>(Unsigned(at, 8)); }

    // A length byte and Capacity characters. The stored length may exceed the capacity in a damaged file: the
    // text is cut to the capacity, and storedLength, when given, receives the byte as it was.
    template <std::size_t Capacity>
    ShortString<Capacity> Text(std::size_t at, std::uint8_t* storedLength = nullptr) const
    {
        const std::uint8_t length = U8(at);
        if (storedLength)
            *storedLength = length;
        return ShortString<Capacity>::FromBytes(m_record.substr(at + 1, std::min<std::size_t>(length, Capacity)));
    }

private:
    std::uint64_t Unsigned(std::size_t at, int size) const
    {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= std::uint64_t{U8(at + static_cast<std::size_t>(i))} << (8 * i);
        return value;
    }

    std::string_view m_record;
};

// Writes into a record of the full size, which the caller has made; bytes no field covers stay as they are.
class FieldWriter {
public:
    explicit FieldWriter(char* record) : m_record(record) {}

    void U8(std::size_t at, std::uint8_t value) { Put(at, value, 1); }
    void I16(std::size_t at, std::int16_t value) { Put(at, static_cast<std::uint16_t>(value), 2); }
    void I32(std::size_t at, std::int32_t value) { Put(at, static_cast<std::uint32_t>(value), 4); }
    void F64(std::size_t at, double value) { Put(at, std::bit_cast<std::uint64_t>(value), 8); }

    // The length byte and the text; the characters after it are left alone (the caller's zeros).
    template <std::size_t Capacity>
    void Text(std::size_t at, const ShortString<Capacity>& text)
    {
        const std::string_view view = text.View();
        U8(at, static_cast<std::uint8_t>(view.size()));
        std::copy(view.begin(), view.end(), m_record + at + 1);
    }

private:
    void Put(std::size_t at, std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            m_record[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    char* m_record;
};

} // namespace gemrow
