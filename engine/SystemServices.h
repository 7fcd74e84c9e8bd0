// What the rules ask of the system rather than of the window: waiting, the time and chance.
#pragma once

#include "LocalTime.h"

namespace gemrow {

// Every call comes from the UI thread inside the handler that runs the rule.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Blocks the UI thread; no event handler runs meanwhile.
    virtual void Sleep(int milliseconds) = 0;
    // Days (1.0 = 24 hours) on a monotonic clock: setting the system's clock never moves it, so only the
    // differences of its values (play times) mean anything.
    virtual double CurrentTime() = 0;
    // Uniform in 0 .. bound - 1, from the run's one generator.
    virtual int RandomBelow(int bound) = 0;
    // Seeds that generator afresh, as the main window does once when it is created. Services whose chance is
    // scripted or fixed by a seed of their own keep it.
    virtual void Randomize() {}
    // The wall clock's local date and time with its UTC offset, for what the player keeps of a game (its history).
    // Services that keep no wall clock (a test's, a tool's) give the epoch.
    virtual LocalTime LocalNow() { return {}; }
};

} // namespace gemrow
