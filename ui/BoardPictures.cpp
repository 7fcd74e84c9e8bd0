// Loading the pictures and mapping cell codes to them.
#include "BoardPictures.h"

#include "GameState.h"
#include "ResourceNames.h"

#include <QPainter>

namespace gemrow {

namespace {

const char* const kColorNames[kColorCount] = {"Blue", "Cyan", "Red", "Green", "Yellow", "Pink", "Brown"};

QPixmap LoadPicture(const QString& name)
{
    const QString path = BitmapResource(name);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace

const QColor& BoardPictures::FaceColor()
{
    static const QColor face(192, 192, 255);
    return face;
}

void BoardPictures::Load()
{
    CellBitmap = LoadPicture(QStringLiteral("Cell"));
    PathBitmap = LoadPicture(QStringLiteral("Path"));
    NextEmptyBitmap = LoadPicture(QStringLiteral("Next"));
    for (int c = 1; c <= kColorCount; ++c) {
        const QString color = QLatin1String(kColorNames[c - 1]);
        Bitmaps[c] = LoadPicture(QStringLiteral("Ball") + color);
        Bitmaps[7 + c] = LoadPicture(QStringLiteral("Dest") + color);
        Bitmaps[14 + c] = LoadPicture(QStringLiteral("Next") + color);
        Bitmaps[21 + c] = LoadPicture(QStringLiteral("Curr") + color);
    }
}

const QPixmap& BoardPictures::ForBoardCode(std::int32_t code) const
{
    if (code < 0)
        return PathBitmap;
    if (IsBall(code))
        return Bitmaps[code];
    if (IsBall(code - kSelectedOffset))
        return Bitmaps[code + 11];
    if (IsAnnounced(code))
        return Bitmaps[code - 13];
    return CellBitmap;
}

const QPixmap& BoardPictures::ForStripColor(std::int32_t color) const
{
    return IsBall(color) ? Bitmaps[color + 14] : NextEmptyBitmap;
}

void BoardPictures::Draw(QPainter& painter, const QRect& rect, const QPixmap& picture)
{
    if (picture.isNull())
        painter.fillRect(rect, FaceColor());
    else
        painter.drawPixmap(rect, picture);
}

} // namespace gemrow
