// The rules of the game as routines over GameState; they reach the window only through WindowServices, and
// the system's time, chance and sleep only through SystemServices.
#pragma once

#include "GameState.h"
#include "SystemServices.h"
#include "WindowServices.h"

#include <cstdint>

namespace gemrow {

// The animations' counts and durations, kept together. A frame of an animated move or of a blinking line stays on
// screen kFrameMilliseconds; a blinking line shows gone kBlinkPasses times, back in between (without the animation
// it goes in one frame).
inline constexpr int kFrameMilliseconds = 100;
inline constexpr int kBlinkPasses = 3;

// A run of this many balls or more in a row, a column or a diagonal is removed, and scores LinePoints(length).
inline constexpr int kMinRun = 5;
constexpr std::int32_t LinePoints(int length) { return length * (length - 4); }

enum class MouseButton { Left, Right, Middle };

// Keys and buttons held, as the window reports them with a mouse event.
enum ShiftFlag : unsigned {
    ShiftKey = 1u << 0,
    CtrlKey = 1u << 1,
    AltKey = 1u << 2,
    LeftButtonHeld = 1u << 3,
    RightButtonHeld = 1u << 4,
    MiddleButtonHeld = 1u << 5,
    DoubleClick = 1u << 6,
};
using ShiftState = unsigned;

// What a release on the board did: nothing, selected a ball, carried out a move, or found no path to the cell.
enum class ReleaseResult { Ignored, Selected, Moved, NoPath };

class Engine {
public:
    Engine(GameState& state, WindowServices& window, SystemServices& system)
        : m_state(state), m_window(window), m_system(system)
    {
    }

    // Ball placement and the end of a game.
    void NewGame();
    void DropNextBalls();
    // The board's own end is a full board; the window ends a game by the player's command or the day's limit.
    void EndGame(GameEnding ending = GameEnding::BoardFull);

    // Path search and movement.
    bool FindPathAndMove();

    // One scan of the board for runs of five or more; true when anything was removed.
    bool RemoveLines();

    // Turns and undo. The cell is the board cell under the pointer, or outside 0..8 when there is none.
    void DrawGridGameFieldMouseDown(MouseButton button, ShiftState shift, int col, int row);
    ReleaseResult DrawGridGameFieldMouseUp(MouseButton button, ShiftState shift, int col, int row);
    // True when the balls dropped: only a game in play drops them.
    bool DrawGridNextBallsClick();
    void MenuBackClick();

    // Enables or disables pause, save and end: the commands only a game in play offers. A new game, the end
    // of a game and a loaded game set them.
    void SetGameMenus(bool playing);
    // No undo, and MenuBack disabled with it: the two always change together.
    void ForgetUndo();

private:
    void GenerateNextBalls();
    void PutNextBalls();
    bool MarkNeighbours(std::uint8_t col, std::uint8_t row, std::int32_t k);
    void MarkPathStep(CellPos& current, std::int32_t s);
    void StepBall(CellPos& current, std::int32_t s);
    void RunTurn();
    void ClearCell(CellPos cell);
    CellPos RandomEmptyCell();
    std::int32_t RandomColor();
    void RemoveRun(CellPos start, int dcol, int drow, int length);

    GameState& m_state;
    WindowServices& m_window;
    SystemServices& m_system;
    // The cell under the last plain left press.
    std::int32_t DownCol = 0;
    std::int32_t DownRow = 0;
};

} // namespace gemrow
