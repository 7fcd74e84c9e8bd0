// The one game state of a run, by owner: the game and its turn, the player's settings, the hall of fame, the clock.
#pragma once

#include "GameEnding.h"
#include "ShortString.h"
#include "SoundCue.h"
#include "Zoom.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace gemrow {

inline constexpr int kBoardSize = 9;
inline constexpr int kColorCount = 7;
inline constexpr int kNextCount = 3;
// A new game starts with this many balls on the board.
inline constexpr int kOpeningBalls = 3;
// A drop that leaves this many balls or more ends the game: fewer cells than the next announcement needs remain.
inline constexpr int kFullBoard = kBoardSize * kBoardSize - kNextCount + 1;
// The hall of fame ranks ten places; its table has one slot more, below them, which takes each new result.
inline constexpr int kHallRankedPlaces = 10;
inline constexpr int kHallSlotsWithNewcomer = kHallRankedPlaces + 1;

// Cell codes: 0 empty, 1..7 a ball, 20 + c an empty cell announced for colour c, -k a path or wave cell.
inline constexpr std::int32_t kEmptyCell = 0;
inline constexpr std::int32_t kAnnouncedBase = 20;
// Added to the selected ball's code when it is drawn; never stored.
inline constexpr std::int32_t kSelectedOffset = 10;

constexpr bool IsBall(std::int32_t code) { return code >= 1 && code <= kColorCount; }
constexpr bool IsAnnounced(std::int32_t code) { return code > kAnnouncedBase && code <= kAnnouncedBase + kColorCount; }
// Free for the path search and a valid destination: empty or announced.
constexpr bool IsFree(std::int32_t code) { return code == kEmptyCell || code > kAnnouncedBase; }
// Whether (col, row) is a cell of the board.
constexpr bool OnBoard(int col, int row) { return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize; }

// Indexed [col][row], so the 81 cells lie column by column: cell (col, row) is element col * 9 + row.
// That order is also the order of a saved game's board.
using Grid = std::array<std::array<std::int32_t, kBoardSize>, kBoardSize>;

struct CellPos {
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

enum class Status : std::int32_t { Idle = 0, Playing = 1, Paused = 2, Over = 3 };

// The board, the announcement and the counters at one moment: what an undo takes back, a saved game keeps and a
// spoken turn compares. The members carry the game state's names for the same things.
struct BoardPosition {
    Grid Field{};
    // Slot i (1..3) of the announcement lives at index i - 1.
    std::array<std::int32_t, kNextCount> NextColors{};
    std::array<CellPos, kNextCount> NextPos{};
    std::int32_t Score = 0;
    std::int32_t BallCount = 0;
    friend bool operator==(const BoardPosition&, const BoardPosition&) = default;
};

// What a game has done since it started or was loaded, for its line in the player's history: the moves carried
// out and the lines removed, with the balls they held. An undo takes them back with the position.
struct GameTally {
    std::int32_t Moves = 0;
    std::int32_t Lines = 0;
    std::int32_t LineBalls = 0;
    friend bool operator==(const GameTally&, const GameTally&) = default;
};

// One hall of fame record; its file layout is the hall of fame file's business.
struct THallEntry {
    PlayerNameText Name;
    std::int32_t Points = 0;
    double GameTime = 0.0; // days
    friend bool operator==(const THallEntry&, const THallEntry&) = default;
};

// The game and its turn: the board, the announcement, the counters, the selection and the move under way, and
// the undo snapshot. The engine's rules own it; a saved game's restore refills it.
struct TurnState {
    // Changed only by the status's moves below, so that each way into a status is named in one place.
    Status GameStatus = Status::Idle;

    Grid Field{};
    Grid UndoField{};
    Grid WaveField{}; // path search distances, and the board backup while a line blinks

    // Slot i (1..3) of the announcement lives at index i - 1.
    std::array<std::int32_t, kNextCount> NextColors{};
    std::array<CellPos, kNextCount> NextPos{};
    std::array<std::int32_t, kNextCount> UndoNextColors{};
    std::array<CellPos, kNextCount> UndoNextPos{};

    std::int32_t Score = 0;
    std::int32_t UndoScore = 0;
    // Kept by arithmetic, never by counting; the end test and the random searches rely on it being exact.
    std::int32_t BallCount = 0;
    std::int32_t UndoBallCount = 0;

    // Not part of the position: a saved game does not keep it, so a loaded game counts from its load.
    GameTally Tally;
    GameTally UndoTally;
    // How the last game ended; meaningful once it is over.
    GameEnding Ending = GameEnding::BoardFull;

    bool Selected = false;
    std::uint8_t SelCol = 0;
    std::uint8_t SelRow = 0;
    std::uint8_t DestCol = 0;
    std::uint8_t DestRow = 0;

    // MenuBack is enabled exactly when this is true.
    bool UndoAvailable = false;

    // The board, the announcement and the counters, read or replaced as one value.
    BoardPosition Position() const;
    void SetPosition(const BoardPosition& position);

    // Just before a move: the position, as one unit.
    void TakeUndoSnapshot();
    void RestoreUndoSnapshot();

    // The status's moves. A fresh main window has no game; a new game plays, whatever came before; a game that
    // ends is over; a loaded game waits, paused, for the player. Pause and resume move only between playing and
    // paused: from any other status they change nothing and give false.
    void ResetGameStatus();
    void StartPlaying();
    void EndPlaying();
    void RestorePaused();
    bool PausePlaying();
    bool ResumePlaying();
};

// How the announcement shows. Its values are the settings file's "ShowNext" integers.
enum class PreviewMode : std::int32_t {
    None = 0,          // nothing
    Colors = 1,        // the three colours beside the board
    ColorsAndCells = 2 // the colours, and the cells they will land on
};

// What a fresh window shows before the settings file is read.
inline constexpr PreviewMode kDefaultPreviewMode = PreviewMode::ColorsAndCells;

// The mode a stored integer names; any other integer names none, and the flags are left as they are.
constexpr std::optional<PreviewMode> PreviewModeFromInteger(std::int32_t stored)
{
    switch (stored) {
    case 0: return PreviewMode::None;
    case 1: return PreviewMode::Colors;
    case 2: return PreviewMode::ColorsAndCells;
    default: return std::nullopt;
    }
}

constexpr std::int32_t ToInteger(PreviewMode mode) { return static_cast<std::int32_t>(mode); }

// The player's choices, as the Setup dialog and the settings file keep them (a row each in SettingsTable.h), and
// whether the next new game asks for them first.
struct PlayerSettings {
    PlayerNameText PlayerName;
    bool FirstNewGame = false;

    // The preview mode is stored as these two flags; Preview() and SetPreview() are its only translation.
    bool ShowNextColors = false;
    bool ShowNextOnField = false; // only ever true together with ShowNextColors
    bool SoundDelete = false;
    bool SoundSelect = false;
    bool SoundMove = false;
    bool SoundStop = false;
    bool SoundResult = false;
    bool AnimateDelete = false;
    bool AnimateMove = false;
    bool ShowMarks = false; // each ball colour carries its own mark, for players who cannot tell the colours apart
    std::int32_t Zoom = kDefaultZoom; // the step the player chose, in percent; a small screen may show less
    LanguageText LanguageChoice;      // "ru", "en", or empty or unknown for the desktop's (Language.h)

    constexpr PreviewMode Preview() const
    {
        if (!ShowNextColors)
            return PreviewMode::None;
        return ShowNextOnField ? PreviewMode::ColorsAndCells : PreviewMode::Colors;
    }

    constexpr void SetPreview(PreviewMode mode)
    {
        ShowNextColors = mode != PreviewMode::None;
        ShowNextOnField = mode == PreviewMode::ColorsAndCells;
    }

    // Whether the setting that gates the cue (the settings table, SettingsTable.h) wants it: whoever plays a cue
    // asks here first.
    bool WantsCue(SoundCue cue) const;
};

// The hall of fame as this copy of the game holds it. Its table code (HallTable.h) owns it: HallDirty and
// HallUnwritten, what is still to be written, change only through the operations there.
struct HallState {
    // Slots 1..11 at indexes 0..10: slots 1..10 are the table in rank order, slot 11 takes each new result.
    std::array<THallEntry, kHallSlotsWithNewcomer> HallOfFame{};
    std::int32_t HallPlace = kHallSlotsWithNewcomer; // slot of the newest result; 11 when it did not enter the ten
    bool HallDirty = false;
    // Results of this run that entered the ten and have not reached the file yet, oldest first. Another copy of
    // the game may write the file meanwhile; these are entered into what it wrote before the next write.
    std::vector<THallEntry> HallUnwritten;
};

// The game clock's two moments, in days on the services' continuous clock; only their differences (play times)
// leave the program. The play clock owns them; a new game and a saved game's restore set them afresh.
struct ClockTimes {
    double StartTime = 0.0;
    double PauseTime = 0.0;
};

// The one game state of a run. Each part has one owner; code that needs only one part takes only that part.
struct GameState : TurnState, PlayerSettings, HallState, ClockTimes {};

} // namespace gemrow
