// Pictures of every window of a running game, for looking at them under a desktop's colour scheme.
#pragma once

#include <QString>

namespace gemrow {

// Saves into folder, as PNG files named after the windows: the main window, its game menu open, the Setup,
// password, About, result and hall of fame dialogs, an error box and the help at its start and at its table.
// The main window must be showing a game; the result ends it. False when a picture could not be saved.
bool SaveWindowShots(const QString& folder, const QString& helpFile);

} // namespace gemrow
