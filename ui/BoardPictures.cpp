// Loading the pictures and mapping cell codes to them.
#include "BoardPictures.h"

#include "PaletteBitmap.h"
#include "ResourceNames.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace gemrow {

namespace {

const char* const kColorNames[kColorCount] = {"Blue", "Cyan", "Red", "Green", "Yellow", "Pink", "Brown"};

QPixmap LoadPicture(const QString& name)
{
    const QString path = BitmapResource(name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    const DecodedPicture picture = DecodeBitmap(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (picture.pixels.isEmpty())
        return QPixmap(path); // not a plain palette bitmap: Qt's readers may still know it
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels.constData()), picture.width,
                                     picture.height, QImage::Format_RGB32)
                                  .copy()); // the pixels go out of scope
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

const QPixmap& BoardPictures::ForBoardCell(const GameState& state, int col, int row) const
{
    std::int32_t code = state.Field[col][row];
    if (!state.ShowNextOnField && code > kAnnouncedBase)
        code = kEmptyCell;
    if (state.Selected && state.SelCol == col && state.SelRow == row)
        code += kSelectedOffset;
    return ForBoardCode(code);
}

const QPixmap& BoardPictures::ForStripCell(const GameState& state, int col) const
{
    const bool inGame = state.GameStatus == Status::Playing || state.GameStatus == Status::Paused;
    if (!inGame || !state.ShowNextColors)
        return NextEmptyBitmap;
    return ForStripColor(state.NextColors[col]);
}

void BoardPictures::Draw(QPainter& painter, const QRect& rect, const QPixmap& picture)
{
    if (picture.isNull())
        painter.fillRect(rect, FaceColor());
    else
        painter.drawPixmap(rect, picture);
}

} // namespace gemrow
