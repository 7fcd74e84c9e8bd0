// The save and load commands: the password prompt, the file dialogs, the messages, and the game paused around
// them.
#pragma once

#include "Engine.h"
#include "FileChooser.h"
#include "GameState.h"
#include "MessageBoxes.h"

#include <QString>

#include <optional>

class QWidget;

namespace gemrow {

class GameClock;
class GameDialogs;

class SavedGameCommands {
public:
    // owner holds the file dialogs, which start in dialogFolder; the prompt is the program's one password
    // dialog, dialogs.Pass().
    SavedGameCommands(QWidget& owner, GameState& state, Engine& engine, GameClock& clock, WindowServices& window,
                      MessageBoxes& messages, FileChooser& files, GameDialogs& dialogs, const QString& dialogFolder);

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
    GameDialogs& m_dialogs;
    const QString& m_dialogFolder;
};

} // namespace gemrow
