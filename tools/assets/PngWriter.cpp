// Signature, IHDR, IDAT holding a zlib stream of the filtered rows, IEND. Each row takes the filter
// whose output has the smallest sum of magnitudes, the usual rule of thumb for picking one.
#include "PngWriter.h"

#include "ByteWriter.h"
#include "Checksums.h"
#include "Deflate.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace assets {

namespace {

constexpr int kChannels = 4;

int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// The rows, each led by its filter type byte.
std::vector<std::uint8_t> FilteredRows(const art::RgbaImage& image)
{
    const std::size_t stride = static_cast<std::size_t>(image.width()) * kChannels;
    std::vector<std::uint8_t> raw(stride * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const art::Rgba c = image.at(x, y);
            std::uint8_t* p = &raw[y * stride + static_cast<std::size_t>(x) * kChannels];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }

    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * image.height());
    const std::vector<std::uint8_t> zeros(stride, 0);
    std::array<std::vector<std::uint8_t>, 5> candidates;
    for (auto& candidate : candidates)
        candidate.resize(stride);
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* row = &raw[y * stride];
        const std::uint8_t* up = y > 0 ? &raw[(y - 1) * stride] : zeros.data();
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= kChannels ? row[i - kChannels] : 0;
            const int b = up[i];
            const int c = i >= kChannels ? up[i - kChannels] : 0;
            candidates[0][i] = row[i];
            candidates[1][i] = static_cast<std::uint8_t>(row[i] - a);
            candidates[2][i] = static_cast<std::uint8_t>(row[i] - b);
            candidates[3][i] = static_cast<std::uint8_t>(row[i] - (a + b) / 2);
            candidates[4][i] = static_cast<std::uint8_t>(row[i] - Paeth(a, b, c));
        }
        int best = 0;
        long bestCost = -1;
        for (int f = 0; f < 5; ++f) {
            long cost = 0;
            for (std::uint8_t v : candidates[f])
                cost += v < 128 ? v : 256 - v; // the byte read as signed
            if (bestCost < 0 || cost < bestCost) {
                best = f;
                bestCost = cost;
            }
        }
        out.push_back(static_cast<std::uint8_t>(best));
        out.insert(out.end(), candidates[best].begin(), candidates[best].end());
    }
    return out;
}

void Chunk(ByteWriter& out, std::string_view type, const std::vector<std::uint8_t>& data)
{
    out.u32be(static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.tag(type);
    out.append(data);
    out.u32be(Crc32(out.bytes().data() + start, out.size() - start)); // over the type and the data
}

} // namespace

std::vector<std::uint8_t> EncodePng(const art::RgbaImage& image)
{
    ByteWriter header;
    header.u32be(static_cast<std::uint32_t>(image.width()));
    header.u32be(static_cast<std::uint32_t>(image.height()));
    header.u8(8); // bits per channel
    header.u8(6); // colour type: RGB with alpha
    header.u8(0); // deflate
    header.u8(0); // adaptive filtering
    header.u8(0); // not interlaced

    const std::vector<std::uint8_t> rows = FilteredRows(image);
    ByteWriter zlib;
    zlib.u8(0x78); // deflate, 32 KiB window
    zlib.u8(0x01); // no preset dictionary, fastest-level hint; makes the header a multiple of 31
    zlib.append(Deflate(rows));
    zlib.u32be(Adler32(rows.data(), rows.size()));

    ByteWriter out;
    for (std::uint8_t b : {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A})
        out.u8(b);
    Chunk(out, "IHDR", header.bytes());
    Chunk(out, "IDAT", zlib.bytes());
    Chunk(out, "IEND", {});
    return out.bytes();
}

} // namespace assets
