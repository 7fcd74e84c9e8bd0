// Byte output for the asset file formats, written field by field: little-endian, and big-endian for PNG.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace assets {

class ByteWriter {
public:
    void u8(std::uint8_t v) { m_bytes.push_back(v); }
    void u16(std::uint16_t v)
    {
        u8(static_cast<std::uint8_t>(v & 0xFF));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v)
    {
        u16(static_cast<std::uint16_t>(v & 0xFFFF));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    // PNG's fields are big-endian.
    void u32be(std::uint32_t v)
    {
        u8(static_cast<std::uint8_t>(v >> 24));
        u8(static_cast<std::uint8_t>(v >> 16 & 0xFF));
        u8(static_cast<std::uint8_t>(v >> 8 & 0xFF));
        u8(static_cast<std::uint8_t>(v & 0xFF));
    }
    void s16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void s32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // Four-character codes and signatures, without a terminating zero.
    void tag(std::string_view text)
    {
        for (char c : text)
            u8(static_cast<std::uint8_t>(c));
    }

    void append(const std::vector<std::uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

    std::size_t size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace assets
