// How a game came to its end, as the game state keeps it and the player's history records it.
#pragma once

namespace gemrow {

// No room on the board for the next balls, the player's end command, or a whole day of play.
enum class GameEnding { BoardFull, EndCommand, DayOver };

} // namespace gemrow
