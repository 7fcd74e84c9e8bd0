// The saved-game record's rules: scrambling, the playability checks, the save and the restore.
#include "SavedGame.h"

#include "Days.h"

#include <algorithm>
#include <cmath>

namespace gemrow {

namespace {

// The board can take the next three balls only while it holds at most this many.
constexpr std::int32_t kMaxPlayableBalls = kFullBoard - 1;

} // namespace

std::string ScramblePassword(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(static_cast<std::uint8_t>(c) ^ PasswordMask);
    return out;
}

bool IsPlayableSavedGame(const TSavedGame& game)
{
    for (int slot = 0; slot < kNextCount; ++slot) {
        if (!IsBall(game.NextColors[slot]) || !OnBoard(game.NextPos[slot].col, game.NextPos[slot].row))
            return false;
        for (int other = 0; other < slot; ++other)
            if (game.NextPos[other] == game.NextPos[slot])
                return false;
    }

    // The drop and the next announcement search for empty cells; they find enough only when every cell that
    // holds no ball is empty or one of the three landing cells, and the ball count tells the truth.
    std::int32_t balls = 0;
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            const std::int32_t code = game.Field[col][row];
            const CellPos cell{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
            int slot = 0;
            while (slot < kNextCount && !(game.NextPos[slot] == cell))
                ++slot;
            const bool landing = slot < kNextCount;
            if (IsBall(code))
                ++balls;
            else if (IsAnnounced(code)) {
                // Announced codes stand only on landing cells, and only with that slot's colour.
                if (!landing || code != kAnnouncedBase + game.NextColors[slot])
                    return false;
            } else if (code != kEmptyCell)
                return false;
        }
    }
    if (game.BallCount != balls || game.BallCount > kMaxPlayableBalls)
        return false;

    if (game.Score < 0 || game.Score > kMaxSavedScore)
        return false;
    return std::isfinite(game.ElapsedTime) && game.ElapsedTime >= 0.0 && game.ElapsedTime <= kDayOfPlay;
}

bool PasswordMatches(const TSavedGame& game, std::string_view typed)
{
    return !game.PasswordOverlong && ScramblePassword(game.Password.View()) == typed;
}

bool PasswordOpens(const TSavedGame& game, std::string_view composed, std::string_view uncomposed)
{
    return PasswordMatches(game, composed) || PasswordMatches(game, uncomposed);
}

TSavedGame SaveRecord(const GameState& state, std::string_view typedPassword, double playTime)
{
    TSavedGame game;
    game.PlayerName = state.PlayerName;
    game.Password = PasswordText::FromBytes(ScramblePassword(typedPassword));
    static_cast<BoardPosition&>(game) = state.Position();
    game.ElapsedTime = std::clamp(playTime, 0.0, kDayOfPlay);
    return game;
}

void RestoreSavedGame(const TSavedGame& game, GameState& state, Engine& engine, double now)
{
    state.PlayerName = game.PlayerName;
    state.SetPosition(game);
    state.Tally = {};
    engine.ForgetUndo();
    state.Selected = false;
    engine.SetGameMenus(true);

    state.StartTime = now - game.ElapsedTime;
    state.PauseTime = now;
    state.RestorePaused();
}

} // namespace gemrow
