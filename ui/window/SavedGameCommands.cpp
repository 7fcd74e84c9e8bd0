// SavedGameCommands: every step of saving and loading a game, and where its messages are shown.
#include "SavedGameCommands.h"

#include "Cp1251.h"
#include "GameClock.h"
#include "GameDialogs.h"
#include "SavedGameFile.h"
#include "SavedGameMessages.h"
#include "ShownNames.h"
#include "TFormPass.h"

namespace gemrow {

// Saves and loads a game through a password prompt and a file dialog, with the game clock paused
// throughout. Saving asks for the password first and then for the file; loading chooses and reads
// the file first, since the name shown in the prompt comes from it. Each way out of either command
// resumes the clock, and a new early return must do the same. The game state is replaced only
// after the file has been read and the password matched, so a refused or cancelled load leaves it
// as it was.
SavedGameCommands::SavedGameCommands(QWidget& owner, GameState& state, Engine& engine, GameClock& clock,
                                     WindowServices& window, MessageBoxes& messages, FileChooser& files,
                                     GameDialogs& dialogs, const QString& dialogFolder)
    : m_owner(owner), m_state(state), m_engine(engine), m_clock(clock), m_window(window), m_messages(messages),
      m_files(files), m_dialogs(dialogs), m_dialogFolder(dialogFolder)
{
}

// An empty optional means the prompt was cancelled, which callers must tell apart from a typed
// password that is blank.
std::optional<QString> SavedGameCommands::AskPassword(const PlayerNameText& name)
{
    return m_dialogs.Pass().Ask(ShownPlayerName(name.View()));
}

void SavedGameCommands::Save()
{
    m_clock.PauseGame();

    const std::optional<QString> typed = AskPassword(m_state.PlayerName);
    if (!typed) {
        m_clock.ResumeGame();
        return;
    }
    // Taken now that the prompt has closed, so the time it stood open counts; the file dialog's does not.
    const TSavedGame game = SaveRecord(m_state, ToPassword(*typed).View(), m_clock.Clock().PlayTime());

    const QString path = m_files.ChooseFile(m_owner, SavedGameDialog::Save, m_dialogFolder);
    // An empty path is a cancelled dialog: nothing is written and no message appears.
    if (!path.isEmpty() && !WriteSavedGameFile(path, game))
        m_messages.ShowError(SavedGameWriteFailedMessage());
    m_clock.ResumeGame();
}

bool SavedGameCommands::Load()
{
    m_clock.PauseGame();

    bool loaded = false;
    const QString path = m_files.ChooseFile(m_owner, SavedGameDialog::Open, m_dialogFolder);
    if (!path.isEmpty()) {
        const SavedGameRead read = ReadSavedGameFile(path);
        // A message here means the file was refused, so no password is asked for.
        if (const std::optional<QString> refusal = SavedGameReadMessage(read.fault)) {
            m_messages.ShowError(*refusal);
            m_clock.ResumeGame();
            return false;
        }

        // The name is the one in the file, which need not be the current player's.
        const std::optional<QString> typed = AskPassword(read.game.PlayerName);
        if (!typed) {
            m_clock.ResumeGame();
            return false;
        }
        if (!TypedPasswordMatches(read.game, *typed)) {
            m_messages.ShowError(WrongPasswordMessage());
            m_clock.ResumeGame();
            return false;
        }
        // Restoring comes before the clock resumes, so play goes on from the loaded game.
        RestoreSavedGame(read.game, m_state, m_engine, m_clock.Clock().Now());
        loaded = true;
    }

    m_clock.ResumeGame();
    // A cancelled file dialog also comes this way; it redraws the unchanged game and returns
    // false.
    m_window.RepaintGameField();
    m_window.RepaintNextBalls();
    m_window.UpdateScoreLabels();
    return loaded;
}

} // namespace gemrow
