// CRC-32 (reflected polynomial 0xEDB88320) through a table built once; Adler-32 summed in blocks short
// enough that the sums cannot overflow before the modulo.
#include "Checksums.h"

#include <array>

namespace assets {

namespace {

std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc)
{
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const std::uint8_t* data, std::size_t size)
{
    constexpr std::uint32_t mod = 65521;
    constexpr std::size_t block = 5552; // the longest run whose sums stay below 2^32
    std::uint32_t a = 1, b = 0;
    while (size > 0) {
        const std::size_t n = size < block ? size : block;
        for (std::size_t i = 0; i < n; ++i) {
            a += data[i];
            b += a;
        }
        a %= mod;
        b %= mod;
        data += n;
        size -= n;
    }
    return b << 16 | a;
}

} // namespace assets
