// The save and load commands: the password prompt, the file dialogs, the messages, and the game paused around
// them.
#pragma once

#include "Engine.h"
#include "GameState.h"

#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace gemrow {

class GameClock;

enum class SavedGameDialog { Save, Open };

// Title, filter, default suffix, overwrite question, and the start folder; applied before every showing.
void ConfigureSavedGameDialog(QFileDialog& dialog, SavedGameDialog kind);

class SavedGameCommands {
public:
    // owner holds the file dialogs; the prompt is the program's one password dialog, FormPass.
    SavedGameCommands(QWidget& owner, GameState& state, Engine& engine, GameClock& clock, WindowServices& window);

    // MenuSaveClick and MenuLoadClick.
    void Save();
    void Load();

    // Returns the chosen file's path, or an empty string when the player cancelled. While one is set, the
    // commands call it instead of showing SaveDialog or OpenDialog; an empty function brings the dialogs back.
    using FileChooser = std::function<QString(SavedGameDialog kind)>;
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

private:
    QString ChooseFile(SavedGameDialog kind);
    // What was typed, or nothing when the player cancelled.
    std::optional<QString> AskPassword(const PlayerNameText& name);

    QWidget& m_owner;
    GameState& m_state;
    Engine& m_engine;
    GameClock& m_clock;
    WindowServices& m_window;
    FileChooser m_chooser;
};

} // namespace gemrow
