// The rules of the game as routines over GameState; they reach the window only through WindowServices.
#pragma once

#include "GameState.h"
#include "WindowServices.h"

#include <cstdint>

namespace gemrow {

// One frame of an animated move or of a blinking line stays on screen this long.
inline constexpr int kFrameMilliseconds = 100;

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

class Engine {
public:
    Engine(GameState& state, WindowServices& services) : st(state), ws(services) {}

    // Ball placement and the end of a game.
    void NewGame();
    void GenerateNextBalls();
    void DropNextBalls();
    void EndGame();

    // Path search and movement.
    bool FindPathAndMove();
    bool MarkNeighbours(std::uint8_t col, std::uint8_t row, std::int32_t k);
    void MarkPathStep(CellPos& current, std::int32_t s);
    void StepBall(CellPos& current, std::int32_t s);

    // One scan of the board for runs of five or more; true when anything was removed.
    bool RemoveLines();

    // Turns and undo. The cell is the board cell under the pointer, or outside 0..8 when there is none.
    void DrawGridGameFieldMouseDown(MouseButton button, ShiftState shift, int col, int row);
    void DrawGridGameFieldMouseUp(MouseButton button, ShiftState shift, int col, int row);
    void DrawGridNextBallsClick();
    void MenuBackClick();

    // The cell under the last plain left press.
    std::int32_t DownCol = 0;
    std::int32_t DownRow = 0;

private:
    void PutNextBalls();
    void RunTurn();
    void ClearCell(CellPos cell);
    CellPos RandomEmptyCell();
    std::int32_t RandomColor();
    void SetGameMenus(bool playing);
    void RemoveRun(CellPos start, int dcol, int drow, int length);

    GameState& st;
    WindowServices& ws;
};

} // namespace gemrow
