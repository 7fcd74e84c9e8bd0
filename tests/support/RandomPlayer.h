// A player that makes random legal choices through the window's handlers: the soak checks the rules
// around it, the benchmark times it. Its own choices come from its own generator, so the services' draws
// stay the game's.
#pragma once

#include "Engine.h"
#include "LongestRun.h"

#include <algorithm>
#include <random>
#include <vector>

namespace gemrow::test {

class RandomPlayer {
public:
    enum class Action { Move, Blocked, Strip, Undo };

    RandomPlayer(GameState& state, Engine& engine, unsigned seed) : st(state), engine(engine), rng(seed) {}

    // Chances in percent per action; the rest are moves to a reachable cell.
    int undoPercent = 4;
    int stripPercent = 2;
    int blindPercent = 5; // a move to any free cell, reachable or not
    // A move that makes the longest run it can find; without it lines are rare.
    int greedyPercent = 0;

    // The last move's ball and destination.
    CellPos from;
    CellPos to;

    // One action in a game in play.
    Action Act()
    {
        const int roll = static_cast<int>(rng() % 100);
        if (roll < undoPercent && st.UndoAvailable) {
            engine.MenuBackClick();
            return Action::Undo;
        }
        if (roll >= 100 - stripPercent)
            return Strip();

        std::vector<CellPos> balls;
        for (std::uint8_t col = 0; col < kBoardSize; ++col)
            for (std::uint8_t row = 0; row < kBoardSize; ++row)
                if (IsBall(st.Field[col][row]))
                    balls.push_back(CellPos{col, row});
        std::shuffle(balls.begin(), balls.end(), rng);
        if (static_cast<int>(rng() % 100) < greedyPercent && Greedy(balls))
            return Action::Move;
        const bool blind = static_cast<int>(rng() % 100) < blindPercent;
        for (const CellPos ball : balls) {
            const Grid dist = Distances(st.Field, ball);
            std::vector<CellPos> targets;
            for (std::uint8_t col = 0; col < kBoardSize; ++col)
                for (std::uint8_t row = 0; row < kBoardSize; ++row)
                    if (IsFree(st.Field[col][row]) && (blind || dist[col][row] > 0))
                        targets.push_back(CellPos{col, row});
            if (targets.empty())
                continue;
            from = ball;
            to = targets[rng() % targets.size()];
            Click(from);
            Click(to);
            return dist[to.col][to.row] > 0 ? Action::Move : Action::Blocked;
        }
        return Strip(); // no ball can go anywhere
    }

    // A new game played to its end, or until maxActions; the number of actions taken.
    int PlayGame(int maxActions)
    {
        engine.NewGame();
        int actions = 0;
        while (st.GameStatus == Status::Playing && actions < maxActions) {
            Act();
            ++actions;
        }
        return actions;
    }

    // Steps from the ball at `start` to each cell over free cells; 0 where no path leads.
    static Grid Distances(const Grid& field, CellPos start)
    {
        Grid dist{};
        CellPos queue[kBoardSize * kBoardSize];
        int head = 0, tail = 0;
        queue[tail++] = start;
        while (head < tail) {
            const CellPos c = queue[head++];
            const int next[4][2] = {{c.col - 1, c.row}, {c.col + 1, c.row}, {c.col, c.row - 1}, {c.col, c.row + 1}};
            for (const auto& [col, row] : next)
                if (col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize && dist[col][row] == 0
                    && IsFree(field[col][row])) {
                    dist[col][row] = dist[c.col][c.row] + 1;
                    queue[tail++] = CellPos{std::uint8_t(col), std::uint8_t(row)};
                }
        }
        return dist;
    }

private:
    bool Greedy(const std::vector<CellPos>& balls)
    {
        // A dozen balls give most of the chances at a fraction of the cost of trying them all.
        int best = 0;
        for (size_t i = 0; i < balls.size() && i < 12; ++i) {
            const CellPos ball = balls[i];
            const Grid dist = Distances(st.Field, ball);
            // The run the ball makes once it stands on a reachable cell instead.
            Grid moved = st.Field;
            moved[ball.col][ball.row] = kEmptyCell;
            for (std::uint8_t col = 0; col < kBoardSize; ++col)
                for (std::uint8_t row = 0; row < kBoardSize; ++row)
                    if (dist[col][row] > 0) {
                        const int run = LongestRunThrough(moved, CellPos{col, row}, st.Field[ball.col][ball.row]);
                        if (run > best) {
                            best = run;
                            from = ball;
                            to = CellPos{col, row};
                        }
                    }
        }
        if (best == 0)
            return false;
        Click(from);
        Click(to);
        return true;
    }

    Action Strip()
    {
        engine.DrawGridNextBallsClick();
        return Action::Strip;
    }

    void Click(CellPos cell)
    {
        engine.DrawGridGameFieldMouseDown(MouseButton::Left, LeftButtonHeld, cell.col, cell.row);
        engine.DrawGridGameFieldMouseUp(MouseButton::Left, 0, cell.col, cell.row);
    }

    GameState& st;
    Engine& engine;
    std::mt19937 rng;
};

} // namespace gemrow::test
