// The windows' own text colours under the desktop's colour scheme: how well a colour reads on another, whether a
// scheme is dark, and the colour a text laid out in one of the windows' colours takes there.
#pragma once

#include <QColor>

namespace gemrow {

// WCAG 2.1: the relative luminance of an sRGB colour, and the contrast ratio of two colours, 1 to 21.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// The contrast WCAG asks of body text, and the enhanced contrast it asks for players with low vision.
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kEnhancedContrast = 7.0;

// A scheme is dark where its background is darker than the text it writes there.
bool IsDarkScheme(const QColor& background, const QColor& schemeText);

// A high-contrast scheme: a dark one whose text reads at kHighContrastScheme or better on its background.
inline constexpr double kHighContrastScheme = 18.0;
bool IsHighContrastScheme(const QColor& background, const QColor& schemeText);

// colour's hue and saturation at the lowest lightness, from its own up, that reads at `contrast` on background;
// fallback where no shade does.
QColor ShadeReadingAt(const QColor& colour, const QColor& background, double contrast, const QColor& fallback);

// The colour a text laid out in `colour` is drawn in on `background`, where the desktop's scheme writes its own
// text in `schemeText`. On a light scheme: `colour` itself, as the windows were laid out. On a dark one a text
// in black or grey takes the scheme's own text colour, and a coloured one keeps its hue: its own colour where
// that reads at kReadableContrast, else the first lighter shade of it that does.
QColor TextColourOn(const QColor& colour, const QColor& background, const QColor& schemeText);

// A link's colour on `background`: `colour` on a light scheme; on a dark one the scheme's own link colour,
// lightened as above should it not read there.
QColor LinkColourOn(const QColor& colour, const QColor& background, const QColor& schemeText,
                    const QColor& schemeLink);

} // namespace gemrow
