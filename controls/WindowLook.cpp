// Wine's faces registered when first named, the scalable stand-in on scaled screens, text colours and how they
// follow the desktop's colour scheme, the icon.
#include "WindowLook.h"

#include "SchemeColours.h"
#include "art/Icon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace gemrow {

namespace {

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
    } kFaces[] = {{Face::MsSansSerif, {"ms_sans_serif.ttf", nullptr}}, {Face::Tahoma, {"tahoma.ttf", "tahomabd.ttf"}}};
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
    // Asked of each screen: the application's own answer is kept from its first asking, and the game's zoom
    // changes the ratio afterwards.
    if (!qGuiApp)
        return false;
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [](const QScreen* s) { return s->devicePixelRatio() != 1.0; });
}

QFont PixelFont(const QString& family, int pixels, bool bold, QFont::StyleHint hint)
{
    QFont font(family);
    if (family == Face::MsSansSerif && ScaledScreens()) {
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

namespace {

// The size and face PixelFont was asked for, read back from a font it made; none for any other font.
std::optional<int> AskedBitmapPixels(const QFont& font)
{
    if (font.family() == Face::MsSansSerif)
        return font.pixelSize();
    if (font.family() == kScalableFace && font.stretch() == kScalableStretch)
        return static_cast<int>(std::lround(font.pixelSize() / kScalableGrowth));
    return std::nullopt;
}

} // namespace

void RefitFonts()
{
    const bool scaled = ScaledScreens();
    const auto refit = [scaled](const QFont& font) -> std::optional<QFont> {
        const auto pixels = AskedBitmapPixels(font);
        if (!pixels || (font.family() == kScalableFace) == scaled)
            return std::nullopt;
        return PixelFont(Face::MsSansSerif, *pixels, font.bold(), font.styleHint());
    };
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        if (const auto font = refit(widget->font()))
            widget->setFont(*font);
    }
}

QFont WindowFont()
{
    return PixelFont(Face::MsSansSerif, 11, false, QFont::SansSerif);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

namespace {

// Qt hands a change of the application's palette to each window, which passes it on to its children: a widget
// hears of it as a change of its own palette, once its parent's is already the new one.
class SchemeFollower final : public QObject {
public:
    SchemeFollower(QWidget* widget, std::function<void(QWidget&)> apply) : QObject(widget), m_apply(std::move(apply))
    {
        setObjectName(Name());
        widget->installEventFilter(this);
    }

    // Found by its name among the widget's other children, which findChild would not tell from it by type.
    static QString Name() { return QStringLiteral("gemrow-scheme-follower"); }

    void SetApply(std::function<void(QWidget&)> apply) { m_apply = std::move(apply); }

    void Apply()
    {
        if (m_applying)
            return; // the palette apply sets raises a change of its own
        m_applying = true;
        m_apply(*static_cast<QWidget*>(parent()));
        m_applying = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::PaletteChange)
            Apply();
        return false;
    }

private:
    std::function<void(QWidget&)> m_apply;
    bool m_applying = false;
};

// The scheme's colours where the widget stands: its parent's, the window's for a window.
QPalette SchemeAround(const QWidget& widget)
{
    return widget.parentWidget() ? widget.parentWidget()->palette() : QApplication::palette(&widget);
}

QPalette::ColorRole BackgroundOf(QPalette::ColorRole textRole)
{
    switch (textRole) {
    case QPalette::Text: return QPalette::Base;
    case QPalette::ButtonText: return QPalette::Button;
    default: return QPalette::Window;
    }
}

// The active and inactive colours only: a disabled text keeps the scheme's.
void SetEnabledColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Active, role, colour);
    colours.setColor(QPalette::Inactive, role, colour);
    widget.setPalette(colours);
}

} // namespace

void FollowScheme(QWidget* widget, std::function<void(QWidget&)> apply)
{
    auto* follower =
        dynamic_cast<SchemeFollower*>(widget->findChild<QObject*>(SchemeFollower::Name(), Qt::FindDirectChildrenOnly));
    if (follower)
        follower->SetApply(std::move(apply));
    else
        follower = new SchemeFollower(widget, std::move(apply));
    follower->Apply();
}

void SetCaptionColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role)
{
    FollowScheme(widget, [colour, role](QWidget& w) {
        const QPalette scheme = SchemeAround(w);
        SetEnabledColour(w, role,
                         TextColourOn(colour, scheme.color(QPalette::Active, BackgroundOf(role)),
                                      scheme.color(QPalette::Active, role)));
    });
}

void FollowSchemeOnFace(QWidget* face, const QColor& faceColour, std::vector<TextOnFace> texts)
{
    FollowScheme(face, [faceColour, texts = std::move(texts)](QWidget& w) {
        const QPalette scheme = SchemeAround(w);
        const QColor schemeFace = scheme.color(QPalette::Active, QPalette::Window);
        const QColor schemeText = scheme.color(QPalette::Active, QPalette::WindowText);
        const bool highContrast = IsHighContrastScheme(schemeFace, schemeText);
        const QColor shownFace = highContrast ? schemeFace : faceColour;
        QPalette colours = w.palette();
        colours.setColor(QPalette::Window, shownFace);
        w.setPalette(colours);
        for (const TextOnFace& t : texts)
            SetTextColour(t.text, highContrast ? ShadeReadingAt(t.colour, shownFace, kEnhancedContrast, schemeText)
                                               : t.colour);
    });
}

void SetLinkColour(QWidget* widget)
{
    FollowScheme(widget, [](QWidget& w) {
        const QPalette scheme = SchemeAround(w);
        SetEnabledColour(w, QPalette::WindowText,
                         LinkColourOn(TextColour::Blue, scheme.color(QPalette::Active, QPalette::Window),
                                      scheme.color(QPalette::Active, QPalette::WindowText),
                                      scheme.color(QPalette::Active, QPalette::Link)));
    });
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
