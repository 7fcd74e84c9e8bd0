// Wine's faces registered when first named, the scalable stand-in on scaled screens, text colours, the icon.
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

// Wine's metric twins of the faces the windows were laid out with, which fontconfig does not find on its own
// (without them Qt picks wider faces). Each is registered the first time a font asks for it, so the start-up
// reads only the files its first paint shows.
void RegisterWineFace(const QString& family)
{
    static const struct {
        QLatin1StringView family;
        const char* files[2];
    } kFaces[] = {{QLatin1StringView("MS Sans Serif"), {"ms_sans_serif.ttf", nullptr}},
                  {QLatin1StringView("Tahoma"), {"tahoma.ttf", "tahomabd.ttf"}}};
    static bool registered[std::size(kFaces)] = {};
    for (std::size_t i = 0; i < std::size(kFaces); ++i) {
        if (family != kFaces[i].family || registered[i])
            continue;
        registered[i] = true;
        const QDir wineFonts(QStringLiteral("/usr/share/wine/fonts"));
        for (const char* file : kFaces[i].files) {
            if (file && QFileInfo::exists(wineFonts.filePath(QLatin1String(file))))
                QFontDatabase::addApplicationFont(wineFonts.filePath(QLatin1String(file)));
        }
    }
}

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
    } else {
        RegisterWineFace(family);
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
