// The main window: menu, board and preview grids, score labels and the game clock; the engine's window services.
#pragma once

#include "AwayPause.h"
#include "BoardPictures.h"
#include "Engine.h"
#include "GameClock.h"
#include "GameDialogs.h"
#include "GameState.h"
#include "GameZoom.h"
#include "HostServices.h"
#include "SavedGameCommands.h"
#include "WindowServices.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QRect;
class QPainter;
class TQelTimer;

namespace gemrow {
class AccessibleBoard;
class DrawGrid;
class TurnNarrator;
struct GridMouse;
}

// Menu slots and grid signals pass the player's commands to m_engine or a helper, and the engine
// acts on the window through the WindowServices overrides. Commands that can change the game are
// bracketed by m_narrator's Begin and Finish, so a new one needs both calls on each path.
class TFormMain : public QMainWindow, public gemrow::WindowServices {
    Q_OBJECT
public:
    // Components and menu items by their names; owned by the window.
    struct Components {
        QLabel* LabelGameScoreTitle = nullptr;
        QLabel* LabelGameScore = nullptr;
        QLabel* LabelNextBalls = nullptr;
        gemrow::DrawGrid* DrawGridNextBalls = nullptr;
        QLabel* LabelBestScoreTitle = nullptr;
        QLabel* LabelBestScore = nullptr;
        gemrow::DrawGrid* DrawGridGameField = nullptr;
        // Taken from m_clock.Timer() rather than created with the widgets; its timeout runs
        // GameTimerTimer.
        TQelTimer* GameTimer = nullptr;

        QMenu* MenuGame = nullptr;
        QAction* MenuNew = nullptr;
        QAction* MenuLoad = nullptr;
        QAction* MenuSave = nullptr;
        QAction* MenuEnd = nullptr;
        QAction* MenuPause = nullptr;
        QAction* MenuBack = nullptr;
        QAction* MenuExit = nullptr;
        QAction* MenuSetup = nullptr;
        QMenu* MenuHelp = nullptr;
        QAction* MenuTop10 = nullptr;
        QAction* MenuStats = nullptr;
        QAction* MenuViewHelp = nullptr;
        QAction* MenuAbout = nullptr;
    };

    // Runs FormCreate: seeds the generator, sets the state's start values and loads the pictures. The window and
    // the parts it makes keep host's services for their lifetime, and open the dialogs where dialogs finds them.
    TFormMain(gemrow::HostServices host, gemrow::GameDialogs& dialogs, QWidget* parent = nullptr);
    // Defined in the .cpp, where AccessibleBoard and TurnNarrator are complete types, as their
    // unique_ptr members need.
    ~TFormMain() override;

    gemrow::GameState& state() { return m_state; }
    const gemrow::GameClock& gameClock() const { return m_clock; }
    gemrow::GameZoom& zoom() { return m_zoom; }

    // Loads the sounds before the engine starts, so the first cue can play.
    void NewGame();
    void EndGame(gemrow::GameEnding ending = gemrow::GameEnding::BoardFull);

    // WindowServices.
    void RepaintGameField() override;
    void RepaintNextBalls() override;
    // Also runs on each show the program itself asks for, so the labels are filled before any game
    // starts.
    void UpdateScoreLabels() override;
    // Covers the four items that CreateMenu leaves disabled.
    void SetMenuEnabled(gemrow::MenuItem item, bool enabled) override;
    void StartGameTimer() override;
    void StopGameTimer() override;
    void PlaySoundCue(gemrow::SoundCue cue) override;
    // Tells the narrator the game is over first, because exec() returns only when the dialog
    // closes.
    void ShowResultDialog() override;

public slots:
    void MenuNewClick();
    void MenuLoadClick();
    void MenuSaveClick();
    void MenuEndClick();
    void MenuPauseClick();
    void MenuBackClick();
    void MenuExitClick();
    void MenuSetupClick();
    void MenuTop10Click();
    void MenuStatsClick();
    void MenuViewHelpClick();
    void MenuAboutClick();
    // Ends the game with DayOver when m_clock.Tick() returns true.
    void GameTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    // A new language: every caption, menu item and name anew.
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void CreateComponents();
    void CreateMenu();
    // Needs the widgets and actions to exist, so the constructor calls it after CreateComponents
    // and CreateMenu.
    void RetranslateUi();
    // Empty while the top entry has no points, which removes the tooltip.
    QString BestScoreHint() const;

    void DrawGridGameFieldDrawCell(int col, int row, const QRect& rect, QPainter& painter);
    void DrawGridNextBallsDrawCell(int col, int row, const QRect& rect, QPainter& painter);
    void DrawGridGameFieldMouseDown(const gemrow::GridMouse& mouse);
    // Buttons other than left, right and middle return before the narrator begins; otherwise the
    // engine's ReleaseResult picks the TurnKind, such as NoPath for NoPath.
    void DrawGridGameFieldMouseUp(const gemrow::GridMouse& mouse);
    void DrawGridNextBallsClick();
    void HushNotices();
    void SayNotice(const QString& text);

    // Declaration order matters from here on: the later members are built from references to the
    // earlier ones.
    gemrow::HostServices m_host;
    gemrow::GameDialogs& m_dialogs;
    gemrow::GameState m_state;
    // Gets the window before CreateComponents has run, so services that touch m_ui or m_narrator
    // cannot be called during member construction.
    gemrow::Engine m_engine{m_state, *this, m_host.system};
    gemrow::GameClock m_clock{*this, m_state, m_host.system};
    gemrow::SavedGameCommands m_savedGames{
        *this, m_state, m_engine, m_clock, *this, m_host.messages, m_host.files, m_dialogs, m_host.paths.dialogFolder};
    gemrow::AwayPause m_awayPause{*this, m_clock};
    // Both callbacks reach m_narrator, so they may run only once CreateComponents has made it.
    gemrow::GameZoom m_zoom{*this, m_state, m_awayPause, m_host.messages,
                            {[this] { HushNotices(); }, [this](const QString& text) { SayNotice(text); }}};
    Components m_ui;
    QWidget* m_clientArea = nullptr;
    gemrow::BoardPictures m_pictures;
    // Destroyed before m_state and before the base class deletes the child grids, both of which it
    // was given.
    std::unique_ptr<gemrow::AccessibleBoard> m_accessible; // made with the grids
    std::unique_ptr<gemrow::TurnNarrator> m_narrator;      // likewise
};
