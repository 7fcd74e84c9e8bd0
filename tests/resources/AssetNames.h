// The names of the embedded assets and little-endian field reading for the format tests.
#pragma once

#include "SoundCue.h"
#include "art/BallColours.h"
#include "art/Pictures.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <ostream>
#include <string>

// Readable test names and failure messages for QString parameters.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}

namespace art {

// Failures name a mark's shape.
inline void PrintTo(MarkShape shape, std::ostream* os)
{
    static const char* const names[] = {"Ring", "Square", "Diamond", "Triangle", "Cross", "Bar", "Star"};
    *os << names[static_cast<int>(shape)];
}

} // namespace art

namespace assettest {

// The tile face and the bevel's colours every picture shares.
constexpr QRgb kFace = 0xFFC0C0FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kBlack = 0xFF000000;

// A colour as failures print it: #RRGGBB.
inline std::string Hex(QRgb c)
{
    return QString::asprintf("#%06X", c & 0xFFFFFF).toStdString();
}

// The colour names and the 31 picture names, from the drawing's one table of them.
inline const QStringList& ColourNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const art::BallColour& colour : art::BallColours())
            list << QString::fromLatin1(colour.name);
        return list;
    }();
    return names;
}

inline QStringList PictureNames()
{
    QStringList names;
    for (const art::PictureName& picture : art::PictureNames())
        names << QString::fromStdString(picture.name);
    return names;
}

// Each colour's mark, spelled out apart from the drawing's table: in colour-number order, the colour, the
// figure and its ink, and how the help's table of marks names them.
struct ExpectedMark {
    const char* colour;
    art::MarkShape shape;
    art::Rgb ink;
    const char* helpColour;
    const char* helpMark;
};
inline constexpr art::Rgb kBlackInk{0, 0, 0};
inline constexpr art::Rgb kWhiteInk{255, 255, 255};
inline constexpr ExpectedMark kExpectedMarks[] = {
    {"Blue", art::MarkShape::Ring, kWhiteInk, "Синий", "белое кольцо"},
    {"Cyan", art::MarkShape::Square, kBlackInk, "Голубой", "чёрный контур квадрата"},
    {"Red", art::MarkShape::Diamond, kBlackInk, "Красный", "чёрный контур ромба"},
    {"Green", art::MarkShape::Cross, kBlackInk, "Зелёный", "чёрный косой крест"},
    {"Yellow", art::MarkShape::Bar, kBlackInk, "Жёлтый", "чёрная полоска"},
    {"Pink", art::MarkShape::Star, kBlackInk, "Розовый", "чёрная звезда"},
    {"Brown", art::MarkShape::Triangle, kWhiteInk, "Коричневый", "белый контур треугольника"},
};

// The six sounds' names, from the cues' one table of them.
inline const QStringList& SoundNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (std::size_t cue = 0; cue < gemrow::kSoundCueCount; ++cue)
            list << QString::fromLatin1(gemrow::SoundName(static_cast<gemrow::SoundCue>(cue)));
        return list;
    }();
    return names;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Fields at byte offsets; reading past the end gives 0, which every check below rejects.
inline std::uint32_t U8(const QByteArray& b, qsizetype at)
{
    return at < b.size() ? static_cast<std::uint8_t>(b[at]) : 0;
}
inline std::uint32_t U16(const QByteArray& b, qsizetype at)
{
    return U8(b, at) | U8(b, at + 1) << 8;
}
inline std::uint32_t U32(const QByteArray& b, qsizetype at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}
inline std::int32_t S32(const QByteArray& b, qsizetype at)
{
    return static_cast<std::int32_t>(U32(b, at));
}

} // namespace assettest
