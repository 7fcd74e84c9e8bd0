// WindowLook.
#include "WindowLook.h"

#include "art/Icon.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace gemrow {

namespace {

const QString kBitmapFace = QStringLiteral("MS Sans Serif");

// Liberation Sans, whose bold is real: at 12 pixels its letters stand as tall as the bitmap face's at 11, and
// drawn 4 % narrower its words take no more room than the bitmap face's bold ones, so every text keeps the box
// it was laid out in.
const QString kScalableFace = QStringLiteral("Liberation Sans");
constexpr double kScalableGrowth = 12.0 / 11.0;
constexpr int kScalableStretch = 96;

} // namespace

bool ScaledScreens()
{
    return qGuiApp && qGuiApp->devicePixelRatio() != 1.0;
}

QFont PixelFont(const QString& family, int pixels, bool bold, QFont::StyleHint hint)
{
    QFont font(family);
    if (family == kBitmapFace && ScaledScreens()) {
        font.setFamily(kScalableFace);
        font.setStretch(kScalableStretch);
        pixels = static_cast<int>(std::lround(pixels * kScalableGrowth));
    }
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont WindowFont()
{
    return PixelFont(kBitmapFace, 11, false, QFont::SansSerif);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

void RegisterWindowFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Metric twins of the faces the windows were laid out with; without them Qt picks wider faces.
    const QDir wineFonts(QStringLiteral("/usr/share/wine/fonts"));
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = wineFonts.filePath(QLatin1String(file));
        if (QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

QPixmap GameIconPixmap(int size)
{
    const art::RgbaImage icon = art::DrawIcon(size);
    QImage image(icon.width(), icon.height(), QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            const art::Rgba c = icon.at(x, y);
            line[x] = qRgba(c.r, c.g, c.b, c.a);
        }
    }
    return QPixmap::fromImage(image);
}

namespace {

// Draws the icon at each size it is asked for, so a desktop at any scale gets a sharp one; each size once.
class GameIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new GameIconEngine; }

    // The sizes a window system takes into the window's own icon list.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::clamp(std::min(size.width(), size.height()), 1, 256);
        auto& cached = m_drawn[side];
        if (cached.isNull())
            cached = GameIconPixmap(side);
        return cached;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), drawn);
    }

private:
    std::map<int, QPixmap> m_drawn;
};

} // namespace

QIcon GameIcon()
{
    return QIcon(new GameIconEngine);
}

} // namespace gemrow
