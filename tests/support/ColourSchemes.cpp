// A kdeglobals read into a palette as Qt's KDE theme reads it.
#include "ColourSchemes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace gemrow::test {

QStringList SchemeFiles()
{
    const QDir folder(QStringLiteral(GEMROW_SCHEMES_DIR));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("*.kdeglobals")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

QString SchemeName(const QString& kdeglobals)
{
    return QFileInfo(kdeglobals).completeBaseName();
}

QPalette KdeSchemePalette(const QString& kdeglobals)
{
    const QSettings scheme(kdeglobals, QSettings::IniFormat);
    // A colour is "r,g,b", which the settings read as a list of three.
    const auto read = [&](const char* key, QColor& colour) {
        const QStringList parts = scheme.value(QLatin1String(key)).toStringList();
        if (parts.size() != 3)
            return false;
        colour = QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
        return true;
    };

    QColor button;
    if (!read("Colors:Button/BackgroundNormal", button))
        return QPalette(QColor(223, 220, 217), QColor(214, 210, 208)); // KDE's own defaults, as Qt takes them

    // Nothing resolved yet: what the scheme does not set, the application's style gives.
    QPalette palette;
    palette.setResolveMask(0);
    palette.setBrush(QPalette::Button, button);
    static const struct {
        QPalette::ColorRole role;
        const char* key;
    } kKeys[] = {{QPalette::Window, "Colors:Window/BackgroundNormal"},
                 {QPalette::Text, "Colors:View/ForegroundNormal"},
                 {QPalette::WindowText, "Colors:Window/ForegroundNormal"},
                 {QPalette::Base, "Colors:View/BackgroundNormal"},
                 {QPalette::Highlight, "Colors:Selection/BackgroundNormal"},
                 {QPalette::HighlightedText, "Colors:Selection/ForegroundNormal"},
                 {QPalette::AlternateBase, "Colors:View/BackgroundAlternate"},
                 {QPalette::ButtonText, "Colors:Button/ForegroundNormal"},
                 {QPalette::Link, "Colors:View/ForegroundLink"},
                 {QPalette::LinkVisited, "Colors:View/ForegroundVisited"},
                 {QPalette::ToolTipBase, "Colors:Tooltip/BackgroundNormal"},
                 {QPalette::ToolTipText, "Colors:Tooltip/ForegroundNormal"}};
    for (const auto& key : kKeys) {
        QColor colour;
        if (read(key.key, colour))
            palette.setBrush(key.role, colour);
    }

    // The button colour shaded darker and lighter, both ways reversed on a dark button.
    const bool lightButton = button.value() > 128;
    const auto shade = [&](int towardsDark, int onLight, int onDark) {
        const int factor = lightButton ? onLight : onDark;
        return QBrush(towardsDark ? button.darker(factor) : button.lighter(factor));
    };
    const QBrush dark = shade(true, 200, 50);
    const QBrush dark150 = shade(true, 150, 75);
    const QBrush light150 = shade(false, 150, 75);
    const QBrush light = shade(false, 200, 50);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setBrush(QPalette::Disabled, role, dark);
    for (const auto role : {QPalette::Button, QPalette::Base, QPalette::Window})
        palette.setBrush(QPalette::Disabled, role, button);
    palette.setBrush(QPalette::Disabled, QPalette::BrightText, QBrush(Qt::white));
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, dark150);
    palette.setBrush(QPalette::Disabled, QPalette::HighlightedText, light150);
    palette.setBrush(QPalette::Light, light);
    palette.setBrush(QPalette::Midlight, light150);
    palette.setBrush(QPalette::Mid, dark150);
    palette.setBrush(QPalette::Dark, dark);
    return palette;
}

void UseSchemePalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    // Qt posts the change to each window, which hands it on to its children at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
}

} // namespace gemrow::test
