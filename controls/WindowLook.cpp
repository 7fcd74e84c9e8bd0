// WindowLook.
#include "WindowLook.h"

#include "art/Icon.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QWidget>

namespace gemrow {

QFont PixelFont(const QString& family, int pixels, bool bold, QFont::StyleHint hint)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont WindowFont()
{
    return PixelFont(QStringLiteral("MS Sans Serif"), 11, false, QFont::SansSerif);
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

QIcon GameIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(GameIconPixmap(size));
    return icon;
}

} // namespace gemrow
