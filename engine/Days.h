// The unit the game's time is counted in.
#pragma once

#include <chrono>
#include <ratio>

namespace gemrow {

// The services' clock, play times, saved games and the hall of fame all count in days.
using Days = std::chrono::duration<double, std::ratio<86400>>;

// A whole day of play, in that count: it ends a game, and a saved game holds no more.
inline constexpr double kDayOfPlay = Days{1}.count();

} // namespace gemrow
