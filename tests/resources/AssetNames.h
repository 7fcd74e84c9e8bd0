// The names of the embedded assets and little-endian field reading for the format tests.
#pragma once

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

inline const QStringList& ColourNames()
{
    static const QStringList names = {"Blue", "Cyan", "Red", "Green", "Yellow", "Pink", "Brown"};
    return names;
}

// The 31 picture names, as the main window asks for them.
inline QStringList PictureNames()
{
    QStringList names = {"Cell", "Path", "Next"};
    for (const QString& colour : ColourNames())
        for (const char* kind : {"Ball", "Dest", "Next", "Curr"})
            names << QString::fromLatin1(kind) + colour;
    return names;
}

inline const QStringList& SoundNames()
{
    static const QStringList names = {"SELECT", "STOP", "MOVE", "DELETE", "VICTORY", "FAIL"};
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
