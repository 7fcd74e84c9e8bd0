// Loading and drawing the pictures, and which one shows what a cell shows.
#include "BoardPictures.h"

#include "PaletteBitmap.h"
#include "ResourceNames.h"

#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace gemrow {

namespace {

// A name without a resource gives a null pixmap, which Draw later paints as the plain face. The
// game's own decoder is tried first, and Qt's readers get the path only when it returns no pixels.
QPixmap LoadPicture(const QString& name)
{
    const QString path = BitmapResource(name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    const DecodedPicture picture = DecodeBitmap(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (picture.pixels.isEmpty())
        return QPixmap(path); // not a plain palette bitmap: Qt's readers may still know it
    // No row length is passed, so QImage expects rows aligned to four bytes; pixels of four bytes
    // each always meet that.
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels.constData()), picture.width,
                                     picture.height, QImage::Format_RGB32)
                                  .copy()); // the pixels go out of scope
}

QPixmap DrawPicture(const art::PictureName& name, double ratio, art::Marks marks)
{
    const art::Canvas canvas = art::DrawPicture(name.kind, name.colour, ratio, marks);
    QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const art::Rgb c = canvas.at(x, y);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    QPixmap picture = QPixmap::fromImage(image);
    // The canvas is measured in device pixels. Without the ratio, a canvas 60 pixels wide made for
    // 1.5 would count as 60 logical pixels instead of 40.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

art::Marks MarksOf(const GameState& state)
{
    return state.ShowMarks ? art::Marks::On : art::Marks::Off;
}

} // namespace

const QColor& BoardPictures::FaceColor()
{
    static const QColor face(art::kFace.r, art::kFace.g, art::kFace.b);
    return face;
}

void BoardPictures::Load()
{
    for (int slot = 0; slot < art::kPictureCount; ++slot)
        m_embedded[slot] = LoadPicture(QString::fromStdString(art::PictureNames()[slot].name));
}

// The returned reference points into m_embedded or m_drawn. A later call that meets a new ratio or
// marks may grow m_drawn and move its sets, so use the picture before asking for another.
const QPixmap& BoardPictures::Picture(art::PictureKind kind, int colour, double ratio, art::Marks marks)
{
    const int slot = art::PictureIndex(kind, colour);
    // Cleared before the lookup, so these kinds share the set without marks. At ratio 1 with marks
    // on, a free tile still comes from the embedded bitmaps while a ball is drawn.
    if (kind == art::PictureKind::Cell || kind == art::PictureKind::Path || kind == art::PictureKind::Next)
        marks = art::Marks::Off; // they carry no mark
    // An embedded picture that failed to load is returned null here, not drawn in its place.
    if (ratio == 1.0 && marks == art::Marks::Off)
        return m_embedded[slot];
    // Ratios are compared exactly, so 1.25 and 1.5 each get a set of their own, and sets once made
    // are kept.
    auto set = std::find_if(m_drawn.begin(), m_drawn.end(), [ratio, marks](const DrawnSet& drawn) {
        return drawn.ratio == ratio && drawn.marks == marks;
    });
    if (set == m_drawn.end()) {
        // The new set starts with null pixmaps, and null is the sign below that a picture is still
        // to be drawn. push_back may move the vector's storage, so the iterator is taken again.
        m_drawn.push_back({ratio, marks, Set{}});
        set = m_drawn.end() - 1;
    }
    QPixmap& picture = set->pictures[slot];
    if (picture.isNull())
        picture = DrawPicture(art::PictureNames()[slot], ratio, marks);
    return picture;
}

const QPixmap& BoardPictures::For(const ShownCell& cell, double ratio, art::Marks marks)
{
    using art::PictureKind;
    const bool strip = cell.where() == ShownCell::Where::Strip;
    // Empty cells and path steps have colour 0, which gives -1 here; their branches pass 0
    // instead, so it never reaches Picture as an index.
    const int colour = cell.colour() - 1; // colours 1..7 are the drawing's colours 0..6
    switch (cell.kind()) {
    case ShownCell::Kind::Ball: return Picture(strip ? PictureKind::NextBall : PictureKind::Ball, colour, ratio, marks);
    case ShownCell::Kind::Selected: return Picture(PictureKind::Curr, colour, ratio, marks);
    case ShownCell::Kind::Landing: return Picture(PictureKind::Dest, colour, ratio, marks);
    case ShownCell::Kind::PathStep: return Picture(PictureKind::Path, 0, ratio, marks);
    case ShownCell::Kind::Empty: break;
    }
    return Picture(strip ? PictureKind::Next : PictureKind::Cell, 0, ratio, marks);
}

const QPixmap& BoardPictures::ForBoardCell(const GameState& state, int col, int row, double ratio)
{
    return For(ShownCell::OnBoard(state, col, row), ratio, MarksOf(state));
}

const QPixmap& BoardPictures::ForStripCell(const GameState& state, int col, double ratio)
{
    return For(ShownCell::InStrip(state, col), ratio, MarksOf(state));
}

void BoardPictures::Draw(QPainter& painter, const QRect& rect, const QPixmap& picture)
{
    if (picture.isNull())
        painter.fillRect(rect, FaceColor());
    else
        painter.drawPixmap(rect, picture);
}

double BoardPictures::PaintRatio(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    // A painter that is not active has no device, and then counts as ratio 1.
    return device ? device->devicePixelRatio() : 1.0;
}

} // namespace gemrow
