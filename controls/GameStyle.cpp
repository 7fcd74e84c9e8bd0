// The overflow buttons' arrows left out: the menu bar's is never shown, and loading it loads the image plug-ins.
// The controls' outlines drawn again where the scheme's would be too faint.
#include "GameStyle.h"

#include "SchemeColours.h"

#include <QPainter>
#include <QStyleOption>

#include <optional>

namespace gemrow {

namespace {

// The contrast WCAG asks of a control's boundary and state against what is next to it, and the one the game's
// outline is chosen at: a little more, so that a round line's smoothed pixels still reach the first.
constexpr double kControlContrast = 3.0;
constexpr double kOutlineContrast = 3.3;

// The outline the desktop's style (Fusion) draws, a shade of the window's colour; where it reads at 3:1, none of
// the game's. Else the first shade from the window's colour towards its text that reads at 3:1 against the
// window and against the control's own face.
std::optional<QColor> OwnOutline(const QPalette& palette, QPalette::ColorRole face)
{
    const QColor window = palette.color(QPalette::Window);
    if (ContrastRatio(window.darker(140), window) >= kControlContrast)
        return std::nullopt;
    const QColor inside = palette.color(face);
    const QColor text = palette.color(QPalette::WindowText);
    constexpr int kSteps = 64;
    for (int step = 1; step <= kSteps; ++step) {
        const double t = double(step) / kSteps;
        const QColor shade = QColor::fromRgbF(float(window.redF() + (text.redF() - window.redF()) * t),
                                              float(window.greenF() + (text.greenF() - window.greenF()) * t),
                                              float(window.blueF() + (text.blueF() - window.blueF()) * t));
        if (ContrastRatio(shade, window) >= kOutlineContrast && ContrastRatio(shade, inside) >= kOutlineContrast)
            return shade;
    }
    return text;
}

// The outlines' shapes: a square box, the style's rounded corners (two pixels), a radio button's circle.
enum class Shape { Square, Rounded, Round };

// A line over the outermost pixels of rect: one pixel wide, or a little more round a circle, so that the round
// line covers whole pixels and reads as its colour.
void DrawOutline(QPainter* painter, const QRect& rect, const QColor& colour, Shape shape)
{
    constexpr qreal kRadius = 2;
    const qreal width = shape == Shape::Round ? 1.5 : 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, shape != Shape::Square);
    painter->setPen(QPen(colour, width));
    painter->setBrush(Qt::NoBrush);
    const QRectF line = QRectF(rect).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    switch (shape) {
    case Shape::Square: painter->drawRect(line); break;
    case Shape::Rounded: painter->drawRoundedRect(line, kRadius, kRadius); break;
    case Shape::Round: painter->drawEllipse(line); break;
    }
    painter->restore();
}

bool Enabled(const QStyleOption* option)
{
    return option->state & QStyle::State_Enabled;
}

} // namespace

QIcon GameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon();
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A disabled control is exempt: its faintness is how it says it is disabled.
    if (!Enabled(option))
        return;
    switch (element) {
    case PE_IndicatorCheckBox:
        if (const auto outline = OwnOutline(option->palette, QPalette::Base))
            DrawOutline(painter, option->rect, *outline, Shape::Square);
        break;
    case PE_IndicatorRadioButton:
        if (const auto outline = OwnOutline(option->palette, QPalette::Base))
            DrawOutline(painter, option->rect, *outline, Shape::Round);
        break;
    case PE_FrameLineEdit:
        if (const auto outline = OwnOutline(option->palette, QPalette::Base))
            DrawOutline(painter, option->rect, *outline, Shape::Rounded);
        break;
    case PE_PanelButtonCommand:
        if (const auto outline = OwnOutline(option->palette, QPalette::Button))
            DrawOutline(painter, option->rect, *outline, Shape::Rounded);
        break;
    case PE_FrameGroupBox:
        if (const auto outline = OwnOutline(option->palette, QPalette::Window))
            DrawOutline(painter, option->rect, *outline, Shape::Rounded);
        break;
    default: break;
    }
}

void GameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ComboBox || !Enabled(option))
        return;
    if (const auto outline = OwnOutline(option->palette, QPalette::Button))
        DrawOutline(painter, option->rect, *outline, Shape::Rounded);
}

} // namespace gemrow
