// WCAG 2.1's contrast, and the lighter shades a coloured text takes on a dark scheme.
#include "SchemeColours.h"

#include <algorithm>
#include <cmath>

namespace gemrow {

namespace {

double Linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool IsDarkScheme(const QColor& background, const QColor& schemeText)
{
    return RelativeLuminance(background) < RelativeLuminance(schemeText);
}

bool IsHighContrastScheme(const QColor& background, const QColor& schemeText)
{
    return IsDarkScheme(background, schemeText) && ContrastRatio(background, schemeText) >= kHighContrastScheme;
}

// The colour itself where it reads on background; else its hue and saturation at the lowest lightness that
// reads, which keeps a red a red and a navy a blue. None on a background too light for any shade to read: then
// the caller's fallback.
QColor ShadeReadingAt(const QColor& colour, const QColor& background, double contrast, const QColor& fallback)
{
    if (ContrastRatio(colour, background) >= contrast)
        return colour;
    const QColor hsl = colour.toHsl();
    for (int lightness = hsl.lightness() + 1; lightness <= 255; ++lightness) {
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (ContrastRatio(shade, background) >= contrast)
            return shade;
    }
    return fallback;
}

QColor TextColourOn(const QColor& colour, const QColor& background, const QColor& schemeText)
{
    if (!IsDarkScheme(background, schemeText))
        return colour;
    if (colour.toHsl().hslSaturation() == 0)
        return schemeText;
    return ShadeReadingAt(colour, background, kReadableContrast, schemeText);
}

QColor LinkColourOn(const QColor& colour, const QColor& background, const QColor& schemeText,
                    const QColor& schemeLink)
{
    if (!IsDarkScheme(background, schemeText))
        return colour;
    return ShadeReadingAt(schemeLink, background, kReadableContrast, schemeText);
}

} // namespace gemrow
