// Conversion to and from code page 1251 through a table compiled in: the files need no converter at run time.
#include "Cp1251.h"

#include <QList>

#include <array>
#include <cstdint>
#include <utility>

namespace gemrow {

namespace {

// The upper half, bytes 0x80 to 0xFF; the lower half is ASCII. 0x98, which the code page leaves unassigned,
// stands for U+0098 both ways, so that every byte of a file read in comes back out unchanged.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

// The upper half sorted by character, for the way back.
struct Reverse {
    std::array<std::pair<char16_t, std::uint8_t>, 128> entries{};
    constexpr Reverse()
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = {kUpperHalf[i], static_cast<std::uint8_t>(0x80 + i)};
        // Insertion sort: a constant expression, and only 128 entries.
        for (std::size_t i = 1; i < entries.size(); ++i)
            for (std::size_t j = i; j > 0 && entries[j].first < entries[j - 1].first; --j)
                std::swap(entries[j], entries[j - 1]);
    }
};

constexpr Reverse kReverse;

char Encode(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    const auto& entries = kReverse.entries;
    std::size_t low = 0, high = entries.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (entries[mid].first < c)
            low = mid + 1;
        else
            high = mid;
    }
    if (low < entries.size() && entries[low].first == c)
        return static_cast<char>(entries[low].second);
    return '?';
}

} // namespace

QByteArray ToCp1251(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> codePoints = text.toUcs4();
    for (const uint cp : codePoints)
        out += Encode(static_cast<char32_t>(cp));
    return out;
}

QString FromCp1251(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        out[i] = QChar(byte < 0x80 ? char16_t(byte) : kUpperHalf[byte - 0x80u]);
    }
    return out;
}

} // namespace gemrow
