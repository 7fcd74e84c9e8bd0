// A test's scripted random values, as the test doubles of the system services hand them to the game.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace gemrow::test {

// The script's next value for a draw below bound, or nothing once the script is used up. A value that is not below
// the bound is the test's own mistake: it goes to mistake, which must not return, before the game could use it as
// an index.
template <typename Mistake>
std::optional<int> TakeScripted(std::deque<int>& script, int bound, Mistake mistake)
{
    if (script.empty())
        return std::nullopt;
    const int value = script.front();
    script.pop_front();
    if (value < 0 || value >= bound)
        mistake("scripted random value " + std::to_string(value) + " is not below " + std::to_string(bound));
    return value;
}

} // namespace gemrow::test
