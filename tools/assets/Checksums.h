// The two checksums a PNG file carries: CRC-32 over each chunk, Adler-32 over the zlib stream's data.
#pragma once

#include <cstddef>
#include <cstdint>

namespace assets {

// Continue a running CRC by passing the previous result; start from 0.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);

} // namespace assets
