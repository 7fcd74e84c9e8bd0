// The main window: menu, board and preview grids, score labels, game clock; the engine's window services.
#pragma once

#include "BoardPictures.h"
#include "Engine.h"
#include "GameState.h"
#include "SoundCues.h"
#include "WindowServices.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <random>

class DrawGrid;
class QAction;
class QLabel;
class QMenu;
class QRect;
class QPainter;
class TQelTimer;
struct GridMouse;

namespace gemrow {
class HelpWindow;
}

class TFormMain : public QMainWindow, public gemrow::WindowServices {
    Q_OBJECT
public:
    // Components and menu items by their names; owned by the window.
    struct Components {
        QLabel* LabelGameScoreTitle = nullptr;
        QLabel* LabelGameScore = nullptr;
        QLabel* LabelNextBalls = nullptr;
        DrawGrid* DrawGridNextBalls = nullptr;
        QLabel* LabelBestScoreTitle = nullptr;
        QLabel* LabelBestScore = nullptr;
        DrawGrid* DrawGridGameField = nullptr;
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
        QAction* MenuViewHelp = nullptr;
        QAction* MenuAbout = nullptr;
    };

    // Runs FormCreate: seeds the generator, sets the state's start values and loads the pictures.
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    gemrow::GameState& state() { return m_state; }
    gemrow::Engine& engine() { return m_engine; }
    const Components& components() const { return m_ui; }

    // The text the desktop shows for the program (its taskbar button): "Gemrow", or "Gemrow - Пауза" while paused.
    QString applicationTitle() const;
    void setApplicationTitle(const QString& title);

    void NewGame();
    void EndGame();
    void PauseGame();
    void ResumeGame();

    // WindowServices.
    void RepaintGameField() override;
    void RepaintNextBalls() override;
    void UpdateScoreLabels() override;
    void SetMenuEnabled(gemrow::MenuItem item, bool enabled) override;
    void StartGameTimer() override;
    void StopGameTimer() override;
    void PlaySoundCue(gemrow::SoundCue cue) override;
    void ShowResultDialog() override;
    void Sleep(int milliseconds) override;
    double CurrentTime() override;
    int RandomBelow(int bound) override;

    // For tests: waits take factor times their length (0 runs animations without sleeping); the clock and the
    // generator can be replaced (an empty function restores the real one) or reseeded.
    void setSleepScale(double factor) { m_sleepScale = factor; }
    void setClock(std::function<double()> clock) { m_clock = std::move(clock); }
    void setRandomSource(std::function<int(int bound)> source) { m_randomSource = std::move(source); }
    void seedRandom(unsigned seed) { m_random.seed(seed); }

    gemrow::HelpWindow* helpWindow() const { return m_helpWindow; }
    const gemrow::SoundCues& soundCues() const { return m_sound; }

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
    void MenuViewHelpClick();
    void MenuAboutClick();
    void GameTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void CreateComponents();
    void CreateMenu();

    void DrawGridGameFieldDrawCell(int col, int row, const QRect& rect, QPainter& painter);
    void DrawGridNextBallsDrawCell(int col, int row, const QRect& rect, QPainter& painter);
    void DrawGridGameFieldMouseDown(const GridMouse& mouse);
    void DrawGridGameFieldMouseUp(const GridMouse& mouse);
    void DrawGridNextBallsClick();

    gemrow::GameState m_state;
    gemrow::Engine m_engine{m_state, *this};
    Components m_ui;
    QWidget* m_clientArea = nullptr;
    gemrow::BoardPictures m_pictures;
    gemrow::SoundCues m_sound;
    gemrow::HelpWindow* m_helpWindow = nullptr; // made by the first help command

    std::mt19937 m_random;
    std::function<int(int)> m_randomSource;
    std::function<double()> m_clock;
    double m_sleepScale = 1.0;
};
