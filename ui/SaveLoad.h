// The file dialogs of the save and load commands, and the hook through which tests answer them.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;

namespace gemrow {

enum class SavedGameDialog { Save, Open };

// Title, filter, default suffix, overwrite question, and the start folder beside the executable; applied
// before every showing.
void ConfigureSavedGameDialog(QFileDialog& dialog, SavedGameDialog kind);

// Returns the chosen file's path, or an empty string when the player cancelled. While one is set, the
// commands call it instead of showing the main window's SaveDialog or OpenDialog; an empty function brings
// the dialogs back.
using SavedGameFileChooser = std::function<QString(SavedGameDialog kind)>;
void SetSavedGameFileChooser(SavedGameFileChooser chooser);

} // namespace gemrow
