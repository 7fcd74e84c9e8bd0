// SavedGameCommands: every step and message of saving and loading a game.
#include "SavedGameCommands.h"

#include "Cp1251.h"
#include "Forms.h"
#include "GamePaths.h"
#include "GameClock.h"
#include "SavedGameFile.h"
#include "TFormPass.h"

#include <QFileDialog>

namespace gemrow {

// Saves and loads a game through a fixed series of questions, with the game clock paused around
// them. Save asks for the password and then the file; Load asks for the file first, because the
// name in its password prompt comes from the record it reads. Both take the path from a
// FileChooser, which FileDialogs implements with a dialog set up here, and an empty path means the
// player backed out. Load changes the game state only after the file and the password have both
// been accepted.
void ConfigureSavedGameDialog(QFileDialog& dialog, SavedGameDialog kind)
{
    const bool save = kind == SavedGameDialog::Save;
    dialog.setWindowTitle(save ? QStringLiteral("Сохраните игру в файл")
                               : QStringLiteral("Выберите файл с сохраненной игрой"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog takes names of files that do not exist; the command then says it cannot open them.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is worded as a negative: false keeps the question before an existing file is
    // replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilter(QStringLiteral("Gemrow saved games (.gmr) (*.gmr)"));
    // A name typed without an extension gets this one, so "game" becomes "game.gmr".
    dialog.setDefaultSuffix(QStringLiteral("gmr"));
    dialog.setSizeGripEnabled(true);
    // Left alone when the player has no home folder: the dialog then starts wherever Qt starts it.
    if (const QString start = ThisProgramPaths().dialogFolder; !start.isEmpty())
        dialog.setDirectory(start);
}

QString FileDialogs::ChooseFile(QWidget& owner, SavedGameDialog kind)
{
    const QString name = kind == SavedGameDialog::Save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog");
    // The object name is the key that keeps the save and open dialogs apart and lets the next call
    // find the one made earlier.
    auto* dialog = owner.findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new QFileDialog(&owner);
        dialog->setObjectName(name);
    }
    ConfigureSavedGameDialog(*dialog, kind);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

SavedGameCommands::SavedGameCommands(QWidget& owner, GameState& state, Engine& engine, GameClock& clock,
                                     WindowServices& window, MessageBoxes& messages, FileChooser& files)
    : m_owner(owner), m_state(state), m_engine(engine), m_clock(clock), m_window(window), m_messages(messages),
      m_files(files)
{
}

std::optional<QString> SavedGameCommands::AskPassword(const PlayerNameText& name)
{
    return FormPass->Ask(FromShortString(name));
}

// Both ways out after Pause go through Resume, and a new early return must do the same or the game
// stays paused.
void SavedGameCommands::Save()
{
    m_clock.Pause();

    const std::optional<QString> typed = AskPassword(m_state.PlayerName);
    if (!typed) {
        m_clock.Resume();
        return;
    }
    // Taken now that the prompt has closed, so the time it stood open counts; the file dialog's does not.
    const TSavedGame game = SaveRecord(m_state, ToPassword(*typed).View(), m_clock.Clock().PlayTime());

    const QString path = m_files.ChooseFile(m_owner, SavedGameDialog::Save);
    if (!path.isEmpty() && !WriteSavedGameFile(path, game))
        m_messages.ShowError(QStringLiteral("Не удалось сохранить игру в файл!"));
    m_clock.Resume();
}

// Returns false for a cancelled dialog or prompt, a refused file or a wrong password; the running
// game then goes on with its state as it was.
bool SavedGameCommands::Load()
{
    m_clock.Pause();

    bool loaded = false;
    const QString path = m_files.ChooseFile(m_owner, SavedGameDialog::Open);
    if (!path.isEmpty()) {
        const SavedGameRead read = ReadSavedGameFile(path);
        // Stays null only when the read had no fault, so the record is not used after a failed
        // read.
        const char* refusal = nullptr;
        switch (read.fault) {
        case SavedGameFault::None: break;
        case SavedGameFault::CannotOpen: refusal = "Не удалось открыть файл с сохраненной игрой!"; break;
        case SavedGameFault::Unreadable: refusal = "Ошибка чтения сохраненной игры из файла!"; break;
        case SavedGameFault::WrongVersion:
            refusal = "Версия сохраненной игры не соответствует версии программы!";
            break;
        }
        if (refusal) {
            m_messages.ShowError(QString::fromUtf8(refusal));
            m_clock.Resume();
            return false;
        }

        const std::optional<QString> typed = AskPassword(read.game.PlayerName);
        if (!typed) {
            m_clock.Resume();
            return false;
        }
        if (!TypedPasswordMatches(read.game, *typed)) {
            m_messages.ShowError(QStringLiteral("Пароль введен неверно!"));
            m_clock.Resume();
            return false;
        }
        // The first step that touches the running game, which is why it follows every check above.
        RestoreSavedGame(read.game, m_state, m_engine, m_clock.Clock().Now());
        loaded = true;
    }

    // Also reached when no file was chosen; the repaints then draw the unchanged game again.
    m_clock.Resume();
    m_window.RepaintGameField();
    m_window.RepaintNextBalls();
    m_window.UpdateScoreLabels();
    return loaded;
}

} // namespace gemrow
