// Saving and loading games: MenuSaveClick and MenuLoadClick with the password prompt and the file dialogs.
#include "SaveLoad.h"

#include "Cp1251.h"
#include "Forms.h"
#include "MessageBoxes.h"
#include "SavedGameFile.h"
#include "TFormMain.h"
#include "TFormPass.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <optional>
#include <string>

namespace gemrow {

namespace {

SavedGameFileChooser& Chooser()
{
    static SavedGameFileChooser chooser;
    return chooser;
}

// SaveDialog and OpenDialog are made on first use and then kept by the main window, like its other parts.
QString ChooseFile(TFormMain& owner, SavedGameDialog kind)
{
    if (Chooser())
        return Chooser()(kind);
    const QString name = kind == SavedGameDialog::Save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog");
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

QString NameText(const PlayerNameText& name)
{
    const std::string_view bytes = name.View();
    return FromCp1251(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The entry in code page 1251, or nothing when the player cancelled.
std::optional<std::string> AskPassword(const PlayerNameText& name)
{
    FormPass->LabelAsk->setText(NameText(name) + QStringLiteral(", введите пароль:"));
    FormPass->EditPass->clear();
    if (FormPass->exec() == QDialog::Rejected)
        return std::nullopt;
    return ToCp1251(FormPass->EditPass->text()).toStdString();
}

} // namespace

void ConfigureSavedGameDialog(QFileDialog& dialog, SavedGameDialog kind)
{
    const bool save = kind == SavedGameDialog::Save;
    dialog.setWindowTitle(save ? QStringLiteral("Сохраните игру в файл")
                               : QStringLiteral("Выберите файл с сохраненной игрой"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog takes names of files that do not exist; the command then says it cannot open them.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilter(QStringLiteral("Gemrow saved games (.gmr) (*.gmr)"));
    dialog.setDefaultSuffix(QStringLiteral("gmr"));
    dialog.setSizeGripEnabled(true);
    dialog.setDirectory(QCoreApplication::applicationDirPath());
}

void SetSavedGameFileChooser(SavedGameFileChooser chooser)
{
    Chooser() = std::move(chooser);
}

} // namespace gemrow

using namespace gemrow;

void TFormMain::MenuSaveClick()
{
    PauseGame();

    TSavedGame game;
    game.PlayerName = m_state.PlayerName;
    const std::optional<std::string> typed = AskPassword(m_state.PlayerName);
    if (!typed) {
        ResumeGame();
        return;
    }
    game.Password = PasswordText::FromBytes(ScramblePassword(*typed));
    game.Field = m_state.Field;
    game.Score = m_state.Score;
    game.BallCount = m_state.BallCount;
    game.NextColors = m_state.NextColors;
    game.NextPos = m_state.NextPos;
    // Taken now that the prompt has closed, so the time it stood open counts. A game that reaches a full day
    // meanwhile is stored at a full day, which a load accepts and ends at the first tick.
    game.ElapsedTime = std::clamp(CurrentTime() - m_state.StartTime, 0.0, 1.0);

    const QString path = ChooseFile(*this, SavedGameDialog::Save);
    if (!path.isEmpty() && !WriteSavedGameFile(path, game))
        ShowError(QStringLiteral("Не удалось сохранить игру в файл!"));
    ResumeGame();
}

void TFormMain::MenuLoadClick()
{
    PauseGame();

    const QString path = ChooseFile(*this, SavedGameDialog::Open);
    if (!path.isEmpty()) {
        const SavedGameRead read = ReadSavedGameFile(path);
        switch (read.fault) {
        case SavedGameFault::None: break;
        case SavedGameFault::CannotOpen:
            ShowError(QStringLiteral("Не удалось открыть файл с сохраненной игрой!"));
            ResumeGame();
            return;
        case SavedGameFault::Unreadable:
            ShowError(QStringLiteral("Ошибка чтения сохраненной игры из файла!"));
            ResumeGame();
            return;
        case SavedGameFault::WrongVersion:
            ShowError(QStringLiteral("Версия сохраненной игры не соответствует версии программы!"));
            ResumeGame();
            return;
        }

        const TSavedGame& game = read.game;
        const std::optional<std::string> typed = AskPassword(game.PlayerName);
        if (!typed) {
            ResumeGame();
            return;
        }
        if (!PasswordMatches(game, *typed)) {
            ShowError(QStringLiteral("Пароль введен неверно!"));
            ResumeGame();
            return;
        }

        m_state.PlayerName = game.PlayerName;
        m_state.Field = game.Field;
        m_state.Score = game.Score;
        m_state.BallCount = game.BallCount;
        m_state.NextColors = game.NextColors;
        m_state.NextPos = game.NextPos;
        m_state.UndoAvailable = false;
        m_state.Selected = false;
        SetMenuEnabled(MenuItem::MenuBack, false);
        SetMenuEnabled(MenuItem::MenuPause, true);
        SetMenuEnabled(MenuItem::MenuSave, true);
        SetMenuEnabled(MenuItem::MenuEnd, true);

        // Paused at the stored play time, whatever the status was, so that ResumeGame starts its clock.
        const double now = CurrentTime();
        m_state.StartTime = now - game.ElapsedTime;
        m_state.PauseTime = now;
        m_state.GameStatus = Status::Paused;
    }

    ResumeGame();
    RepaintGameField();
    RepaintNextBalls();
    UpdateScoreLabels();
}
