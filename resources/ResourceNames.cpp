// Case-insensitive lookup of the embedded assets, and the palette picture decoder.
#include "ResourceNames.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace gemrow {

namespace {

// A folder's files by their case-folded names. The resources never change, so each folder is listed once;
// a local static, so the sound thread and the window may ask at the same time.
class Folder {
public:
    explicit Folder(const QString& path) : m_dir(path)
    {
        // In listing order, so of two names differing only in case the first wins, as a scan would find it.
        for (const QString& entry : m_dir.entryList(QDir::Files)) {
            const QString key = entry.toCaseFolded();
            if (!m_files.contains(key))
                m_files.insert(key, m_dir.filePath(entry));
        }
    }

    QString Find(const QString& name, const QString& suffix) const
    {
        return m_files.value((name + QLatin1Char('.') + suffix).toCaseFolded());
    }

private:
    QDir m_dir;
    QHash<QString, QString> m_files;
};

quint32 U16(const QByteArray& b, qsizetype at)
{
    return static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8;
}

quint32 U32(const QByteArray& b, qsizetype at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

constexpr qsizetype kInfoHeaderSize = 40;
constexpr int kMaxSide = 4096;

qsizetype RowBytes(int width, int bitsPerPixel)
{
    return (static_cast<qsizetype>(width) * bitsPerPixel + 31) / 32 * 4;
}

// A device-independent bitmap at dib inside file: the info header, the palette, then the pixel rows at
// pixelsAt. Its height has been read by the caller (an icon stores twice its height, for the mask).
// Every offset is checked against the file's size before it is read.
DecodedPicture DecodeDib(const QByteArray& file, qsizetype dib, qsizetype pixelsAt, int height, bool bottomUp)
{
    const qsizetype size = file.size();
    if (dib < 0 || dib > size - kInfoHeaderSize || U32(file, dib) < kInfoHeaderSize)
        return {};
    const auto width = static_cast<qint32>(U32(file, dib + 4));
    const quint32 planes = U16(file, dib + 12);
    const int bits = static_cast<int>(U16(file, dib + 14));
    const quint32 compression = U32(file, dib + 16);
    quint32 colours = U32(file, dib + 32);
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide || planes != 1 || compression != 0
        || (bits != 1 && bits != 4 && bits != 8))
        return {};
    if (colours == 0)
        colours = 1u << bits;
    if (colours > (1u << bits))
        return {};
    const qsizetype paletteAt = dib + U32(file, dib);
    const qsizetype rowBytes = RowBytes(width, bits);
    if (paletteAt > size - 4 * static_cast<qsizetype>(colours) || pixelsAt < paletteAt + 4 * qsizetype(colours)
        || pixelsAt > size - rowBytes * height)
        return {};

    // An index past the stored palette reads as opaque black, as Qt's reader has it.
    quint32 palette[256];
    std::fill(std::begin(palette), std::end(palette), 0xFF000000u);
    for (quint32 i = 0; i < colours; ++i)
        palette[i] = 0xFF000000u | (U32(file, paletteAt + 4 * i) & 0x00FFFFFFu);

    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<qsizetype>(width) * height);
    const int mask = (1 << bits) - 1;
    for (int y = 0; y < height; ++y) {
        const qsizetype row = pixelsAt + rowBytes * (bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const qsizetype bit = static_cast<qsizetype>(x) * bits;
            const int shift = 8 - bits - static_cast<int>(bit % 8);
            const int index = (static_cast<quint8>(file[row + bit / 8]) >> shift) & mask;
            picture.pixels[static_cast<qsizetype>(y) * width + x] = palette[index]; // unused entries are black
        }
    }
    return picture;
}

} // namespace

DecodedPicture DecodeBitmap(const QByteArray& file)
{
    constexpr qsizetype kFileHeaderSize = 14;
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return {};
    const auto height = static_cast<qint32>(U32(file, kFileHeaderSize + 8));
    if (height == INT32_MIN)
        return {};
    return DecodeDib(file, kFileHeaderSize, U32(file, 10), height < 0 ? -height : height, height > 0);
}

DecodedPicture DecodeIcon(const QByteArray& file)
{
    constexpr qsizetype kDirectoryEnd = 6 + 16;
    if (file.size() < kDirectoryEnd || U16(file, 0) != 0 || U16(file, 2) != 1 || U16(file, 4) != 1)
        return {};
    const qsizetype dib = U32(file, 18);
    if (dib > file.size() - kInfoHeaderSize)
        return {};
    const auto storedHeight = static_cast<qint32>(U32(file, dib + 8));
    if (storedHeight <= 0 || storedHeight % 2 != 0)
        return {};
    const int height = storedHeight / 2;
    const int bits = static_cast<int>(U16(file, dib + 14));
    const quint32 colours = U32(file, dib + 32);
    if (bits != 1 && bits != 4 && bits != 8)
        return {};
    const qsizetype pixelsAt = dib + U32(file, dib) + 4 * static_cast<qsizetype>(colours ? colours : 1u << bits);
    DecodedPicture picture = DecodeDib(file, dib, pixelsAt, height, true);
    if (picture.pixels.isEmpty())
        return {};

    // The mask: one bit a pixel, rows bottom up after the colour rows; a set bit leaves the pixel out.
    const qsizetype maskRowBytes = RowBytes(picture.width, 1);
    const qsizetype maskAt = pixelsAt + RowBytes(picture.width, bits) * height;
    if (maskAt > file.size() - maskRowBytes * height)
        return {};
    for (int y = 0; y < height; ++y) {
        const qsizetype row = maskAt + maskRowBytes * (height - 1 - y);
        for (int x = 0; x < picture.width; ++x) {
            if ((static_cast<quint8>(file[row + x / 8]) >> (7 - x % 8)) & 1)
                picture.pixels[static_cast<qsizetype>(y) * picture.width + x] = 0;
        }
    }
    return picture;
}

QString BitmapResource(const QString& name)
{
    static const Folder bitmaps(QStringLiteral(":/bitmaps"));
    return bitmaps.Find(name, QStringLiteral("bmp"));
}

QString SoundResource(const QString& name)
{
    static const Folder sounds(QStringLiteral(":/sounds"));
    return sounds.Find(name, QStringLiteral("wav"));
}

QString IconResource()
{
    return QStringLiteral(":/icon/gemrow.ico");
}

} // namespace gemrow
