// The look every window of the game shares: faces set in pixels, the text colours and the program icon.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLatin1StringView>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace gemrow {

// The colours captions and figures are drawn in.
namespace TextColour {
inline const QColor Black{0, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Navy{0, 0, 128};
inline const QColor Green{0, 128, 0};
inline const QColor Red{255, 0, 0};
} // namespace TextColour

// The faces the windows were laid out with, by the names fonts ask for.
namespace Face {
inline constexpr QLatin1StringView MsSansSerif("MS Sans Serif");
inline constexpr QLatin1StringView Tahoma("Tahoma");
inline constexpr QLatin1StringView TimesNewRoman("Times New Roman");
} // namespace Face

// Sizes are in pixels, as the windows were laid out: 8 points at 96 dpi is 11 pixels. "MS Sans Serif" is a
// bitmap face made for one size: on a screen whose device pixel ratio is not 1 it would be drawn as small
// glyphs spread apart, so there a scalable sans serif of the same widths and a real bold take its place, a
// pixel larger so that its letters stand as tall. Wine's twins of "MS Sans Serif" and "Tahoma" are registered
// the first time a font names them.
QFont PixelFont(const QString& family, int pixels, bool bold = false, QFont::StyleHint hint = QFont::AnyStyle);
// "MS Sans Serif" at 11 pixels: every window's own face.
QFont WindowFont();
// True when the screens have a device pixel ratio other than 1, so text needs the scalable faces.
bool ScaledScreens();
// After the ratio changed (the game's zoom): every widget's own font made by PixelFont made again for the new
// ratio, the bitmap face or its scalable stand-in as the ratio asks.
void RefitFonts();

// A text on the main window's own face, which keeps its colours under every scheme of the desktop.
void SetTextColour(QWidget* widget, const QColor& colour);

// A face of the window's own colour with texts of their own colours on it, kept so as the desktop's scheme
// changes, except under a high-contrast scheme: there the face takes the scheme's window colour and each text
// the first shade of its colour that reads at kEnhancedContrast on it.
struct TextOnFace {
    QWidget* text;
    QColor colour;
};
void FollowSchemeOnFace(QWidget* face, const QColor& faceColour, std::vector<TextOnFace> texts);

// The dialogs take the desktop's colour scheme, and their texts in the colours above follow it (SchemeColours.h):
// as given on a light scheme, readable shades on a dark one, kept so as the scheme changes. role is what the
// widget writes its text with: WindowText on the window, Text on an edit's base. Disabled texts keep the
// scheme's own colours.
void SetCaptionColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::WindowText);
// A link: blue on a light scheme, the scheme's link colour on a dark one.
void SetLinkColour(QWidget* widget);
// Runs apply on the widget now and again each time its colours change with the desktop's scheme; apply may set
// the widget's palette. One for each widget: a second call takes the first one's place.
void FollowScheme(QWidget* widget, std::function<void(QWidget&)> apply);

// The program icon: three balls on a board tile, drawn for whatever size and ratio a desktop asks of it.
QIcon GameIcon();
// The icon at size x size device pixels.
QPixmap GameIconPixmap(int size);

} // namespace gemrow
