// LZ77 with hash chains and the fixed code tables of RFC 1951, section 3.2.6. Pictures of a few flat
// colours compress to a few percent with the fixed codes; dynamic ones would not earn their code here.
#include "Deflate.h"

#include <algorithm>
#include <array>

namespace assets {

namespace {

// Compresses a byte buffer into one final deflate block. Deflate walks the input once, looks up
// earlier positions that share a three-byte hash, and sends either a Literal or a Match to the
// BitWriter, which packs the bits into bytes. Positions enter the hash chains only after they have
// been coded, so a search sees nothing but earlier data. The end-of-block symbol must come last,
// followed by finish.
constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxChain = 128; // candidates tried per position: plenty for these pictures
constexpr int kHashBits = 15;

// Bits go out least significant first; Huffman codes are defined most significant bit first.
class BitWriter {
public:
    void bits(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
    }
    void code(std::uint32_t code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit((code >> i) & 1);
    }
    // Flushes a partial byte, whose unused high bits are already zero, and moves the buffer out,
    // so it is called once, at the end.
    std::vector<std::uint8_t> finish()
    {
        if (m_used > 0)
            m_bytes.push_back(m_pending);
        m_pending = 0;
        m_used = 0;
        return std::move(m_bytes);
    }

private:
    // Expects b to be 0 or 1; a larger value would spill into neighbouring bits.
    void bit(std::uint32_t b)
    {
        m_pending = static_cast<std::uint8_t>(m_pending | b << m_used);
        if (++m_used == 8) {
            m_bytes.push_back(m_pending);
            m_pending = 0;
            m_used = 0;
        }
    }

    std::vector<std::uint8_t> m_bytes;
    std::uint8_t m_pending = 0;
    int m_used = 0;
};

// Takes literal bytes, the end marker 256 and length symbols alike. The four ranges differ in code
// length: 143 becomes 0xBF in 8 bits, 144 becomes 0x190 in 9, and 256 is seven zero bits.
void Literal(BitWriter& out, int symbol)
{
    if (symbol < 144)
        out.code(0x30 + symbol, 8);
    else if (symbol < 256)
        out.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        out.code(symbol - 256, 7);
    else
        out.code(0xC0 + symbol - 280, 8);
}

// Base values and extra bits of the length codes 257..285 and the distance codes 0..29.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                               33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Length must be 3 to 258 and distance 1 to 32768, or the searches find no valid entry. Length 20
// with distance 100 picks base 19, so symbol 269 and 2 extra bits holding 1, then base 97, so
// distance code 13 and 5 extra bits holding 3.
void Match(BitWriter& out, int length, int distance)
{
    // Searching from the top makes 258 use its own symbol 285 rather than the range starting at
    // 227.
    int l = static_cast<int>(kLengthBase.size()) - 1;
    while (kLengthBase[l] > length)
        --l;
    Literal(out, 257 + l);
    out.bits(length - kLengthBase[l], kLengthExtra[l]);
    int d = static_cast<int>(kDistanceBase.size()) - 1;
    while (kDistanceBase[d] > distance)
        --d;
    out.code(d, 5);
    out.bits(distance - kDistanceBase[d], kDistanceExtra[d]);
}

// Reads three bytes, so the caller must have that many left. The multiplication mixes them into
// the high bits, and the shift keeps the top 15 as an index into head. Different triples may
// collide.
std::uint32_t Hash(const std::uint8_t* p)
{
    const std::uint32_t v = p[0] | p[1] << 8 | p[2] << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
}

} // namespace

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data)
{
    BitWriter out;
    out.bits(1, 1); // final block
    out.bits(1, 2); // fixed Huffman codes

    const int size = static_cast<int>(data.size());
    std::vector<int> head(1 << kHashBits, -1);
    std::vector<int> previous(kWindow, -1);
    // Puts a position at the front of its hash chain: head holds the newest one, previous links to
    // the next older. The last two positions have no full triple and are left out.
    const auto insert = [&](int at) {
        if (at + kMinMatch > size)
            return;
        const std::uint32_t h = Hash(&data[at]);
        previous[at % kWindow] = head[h];
        head[h] = at;
    };

    int at = 0;
    while (at < size) {
        int bestLength = 0, bestDistance = 0;
        if (at + kMinMatch <= size) {
            const int limit = std::min(kMaxMatch, size - at);
            int candidate = head[Hash(&data[at])];
            // Chains run from newest to oldest, so the first candidate beyond the window ends the
            // search. One exactly 32768 back is still usable, because its slot in previous is
            // overwritten only when the current position is inserted.
            for (int chain = 0; chain < kMaxChain && candidate >= 0 && at - candidate <= kWindow; ++chain) {
                int length = 0;
                // Compares from the first byte, which weeds out hash collisions. The match may run
                // past the current position: ten equal bytes become one literal and a match of
                // length 9 at distance 1.
                while (length < limit && data[candidate + length] == data[at + length])
                    ++length;
                // Strictly longer, so among equal lengths the nearest candidate wins and needs no
                // more extra bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = at - candidate;
                    if (length == limit)
                        break;
                }
                candidate = previous[candidate % kWindow];
            }
        }
        if (bestLength >= kMinMatch) {
            Match(out, bestLength, bestDistance);
            // Positions inside the match are inserted too, so later data can refer to them.
            for (int i = 0; i < bestLength; ++i)
                insert(at + i);
            at += bestLength;
        } else {
            Literal(out, data[at]);
            insert(at);
            ++at;
        }
    }
    // Empty input reaches this directly and yields two bytes, 3 and 0.
    Literal(out, 256); // end of block
    return out.finish();
}

} // namespace assets
