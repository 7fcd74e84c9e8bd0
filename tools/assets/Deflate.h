// A small deflate compressor for the PNG writer.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// One final block with the fixed Huffman codes; greedy LZ77 matches over a 32 KiB window. The output
// depends on the input alone.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data);

} // namespace assets
