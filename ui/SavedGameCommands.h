// The save and load commands: the password prompt, the file dialogs, the messages, and the game paused around
// them.
#pragma once

#include "Engine.h"
#include "GameState.h"
#include "MessageBoxes.h"

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace gemrow {

class GameClock;

enum class SavedGameDialog { Save, Open };

// Title, filter, default suffix, overwrite question, and the start folder; applied before every showing.
void ConfigureSavedGameDialog(QFileDialog& dialog, SavedGameDialog kind);

// Where the save and load commands get a file's name.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file's path, or an empty string when the player cancelled.
    virtual QString ChooseFile(QWidget& owner, SavedGameDialog kind) = 0;
};

// SaveDialog and OpenDialog, made on first use and then kept by owner, like its other parts.
class FileDialogs final : public FileChooser {
public:
    QString ChooseFile(QWidget& owner, SavedGameDialog kind) override;
};

class SavedGameCommands {
public:
    // owner holds the file dialogs; the prompt is the program's one password dialog, FormPass.
    SavedGameCommands(QWidget& owner, GameState& state, Engine& engine, GameClock& clock, WindowServices& window,
                      MessageBoxes& messages, FileChooser& files);

    // MenuSaveClick and MenuLoadClick; Load is true when a game was loaded.
    void Save();
    bool Load();

private:
    // What was typed, or nothing when the player cancelled.
    std::optional<QString> AskPassword(const PlayerNameText& name);

    QWidget& m_owner;
    GameState& m_state;
    Engine& m_engine;
    GameClock& m_clock;
    WindowServices& m_window;
    MessageBoxes& m_messages;
    FileChooser& m_files;
};

} // namespace gemrow
