// The desktop colour schemes the tests give the game: each a kdeglobals file in schemes/, turned into the palette
// Qt's own KDE theme makes of it on a Plasma desktop.
#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>

namespace gemrow::test {

// The kdeglobals files: Breeze Dark and a high-contrast scheme.
QStringList SchemeFiles();
// A scheme's name: its file's name without the extension ("breeze-dark").
QString SchemeName(const QString& kdeglobals);

// The palette Qt 6's KDE theme builds from a kdeglobals: the colours of the Window, View, Button, Selection and
// Tooltip sets, and the disabled and shading colours worked out from the button colour. The roles a scheme leaves
// alone are left to the style, as Qt's theme leaves them. Checked against Qt itself by ui.SchemePalettes.x11.
QPalette KdeSchemePalette(const QString& kdeglobals);

// Gives the running application a palette, as a change of the desktop's scheme gives it, and waits until every
// window has passed it on to its children.
void UseSchemePalette(const QPalette& palette);

} // namespace gemrow::test
