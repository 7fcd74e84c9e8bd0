// Loading and drawing the pictures, and mapping cell codes to them.
#include "BoardPictures.h"

#include "CellContents.h"
#include "PaletteBitmap.h"
#include "ResourceNames.h"
#include "art/Pictures.h"

#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace gemrow {

namespace {

// Maps cell codes to numbered picture slots and supplies the picture for each slot at the
// painter's pixel ratio. SlotOf ties a slot to its resource name and its design, so the loaded and
// the drawn pictures share one numbering. Load fills the set used at ratio 1 and has to run before
// painting at that ratio; for other ratios Picture draws a slot when it is first asked for and
// keeps it.
constexpr int kCell = 0;
constexpr int kPath = 1;
constexpr int kNextEmpty = 2;
// This base and the three below sit one before their group's first slot, because colours count
// from 1: ball 1 is slot 3 and ball 7 is slot 9. That is why the ball base equals the empty
// preview's own slot.
constexpr int kBall = 2;
constexpr int kDest = 9;
constexpr int kNextBall = 16;
constexpr int kCurrent = 23;

// In the order of colours 1 to 7, indexed from 0. The names form part of the resource names, so
// both must change together.
const char* const kColorNames[kColorCount] = {"Blue", "Cyan", "Red", "Green", "Yellow", "Pink", "Brown"};

// The resource name and the design of each slot.
struct Slot {
    QString name;
    art::PictureKind kind;
    int colour; // 0..6 for the kinds with a colour
};

// From slot 3 on, the slots run in groups of seven colours. Slot 12 gives group 9 / 7 = 1 and
// colour 9 % 7 = 2, which is "DestRed". The order of kGroups must match the bases above.
Slot SlotOf(int slot)
{
    if (slot == kCell)
        return {QStringLiteral("Cell"), art::PictureKind::Cell, 0};
    if (slot == kPath)
        return {QStringLiteral("Path"), art::PictureKind::Path, 0};
    if (slot == kNextEmpty)
        return {QStringLiteral("Next"), art::PictureKind::Next, 0};
    const int group = (slot - 3) / kColorCount;
    const int colour = (slot - 3) % kColorCount;
    static const struct {
        const char* prefix;
        art::PictureKind kind;
    } kGroups[] = {{"Ball", art::PictureKind::Ball},
                   {"Dest", art::PictureKind::Dest},
                   {"Next", art::PictureKind::NextBall},
                   {"Curr", art::PictureKind::Curr}};
    return {QLatin1String(kGroups[group].prefix) + QLatin1String(kColorNames[colour]), kGroups[group].kind, colour};
}

QPixmap LoadPicture(const QString& name)
{
    const QString path = BitmapResource(name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    // A file that cannot be opened is decoded as empty bytes, so it takes the same path as an
    // undecodable one.
    const DecodedPicture picture = DecodeBitmap(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (picture.pixels.isEmpty())
        return QPixmap(path); // not a plain palette bitmap: Qt's readers may still know it
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels.constData()), picture.width,
                                     picture.height, QImage::Format_RGB32)
                                  .copy()); // the pixels go out of scope
}

// Renders the design at the given ratio and copies it pixel by pixel into a Qt image.
QPixmap DrawPicture(const Slot& slot, double ratio)
{
    const art::Canvas canvas = art::DrawPicture(slot.kind, slot.colour, ratio);
    QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const art::Rgb c = canvas.at(x, y);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    QPixmap picture = QPixmap::fromImage(image);
    // Tells Qt that the extra pixels are density, not size: at ratio 2 the picture still measures
    // one cell in logical units.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

const QColor& BoardPictures::FaceColor()
{
    static const QColor face(192, 192, 255);
    return face;
}

void BoardPictures::Load()
{
    for (int slot = 0; slot < kPictureCount; ++slot)
        m_embedded[slot] = LoadPicture(SlotOf(slot).name);
}

// Ratio 1 uses the pictures from the resources; each other ratio has a set of its own, matched by
// exact value.
const QPixmap& BoardPictures::Picture(int slot, double ratio)
{
    if (ratio == 1.0)
        return m_embedded[slot];
    auto set = std::find_if(m_drawn.begin(), m_drawn.end(), [ratio](const auto& drawn) {
        return drawn.first == ratio;
    });
    if (set == m_drawn.end()) {
        m_drawn.emplace_back(ratio, Set{});
        set = m_drawn.end() - 1;
    }
    QPixmap& picture = set->second[slot];
    // A null picture marks a slot not yet drawn at this ratio, so only the slots that are shown
    // cost any drawing.
    if (picture.isNull())
        picture = DrawPicture(SlotOf(slot), ratio);
    return picture;
}

// Expects a code with the selection already applied. Red is colour 3: 3 gives slot 5, the selected
// 13 gives 23 + 13 - 10 = 26, and the landing marker 23 gives 9 + 23 - 20 = 12.
const QPixmap& BoardPictures::ForBoardCode(std::int32_t code, double ratio)
{
    if (code < 0)
        return Picture(kPath, ratio);
    if (IsBall(code))
        return Picture(kBall + code, ratio);
    if (IsBall(code - kSelectedOffset))
        return Picture(kCurrent + code - kSelectedOffset, ratio);
    if (IsAnnounced(code))
        return Picture(kDest + code - kAnnouncedBase, ratio);
    return Picture(kCell, ratio);
}

const QPixmap& BoardPictures::ForStripColor(std::int32_t color, double ratio)
{
    // Colour 3 gives slot 19, "NextRed".
    return Picture(IsBall(color) ? kNextBall + color : kNextEmpty, ratio);
}

const QPixmap& BoardPictures::ForBoardCell(const GameState& state, int col, int row, double ratio)
{
    return ForBoardCode(ShownBoardCode(state, col, row), ratio);
}

const QPixmap& BoardPictures::ForStripCell(const GameState& state, int col, double ratio)
{
    return ForStripColor(ShownStripColor(state, col), ratio);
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
    // A painter with no device counts as ratio 1, which selects the loaded pictures.
    return device ? device->devicePixelRatio() : 1.0;
}

} // namespace gemrow
