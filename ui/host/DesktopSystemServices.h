// The system services of a real run: a monotonic clock in days, the wall clock, the run's one random generator and
// real sleeps.
#pragma once

#include "SystemServices.h"

#include <random>

namespace gemrow {

class DesktopSystemServices final : public SystemServices {
public:
    // A plain sleep of the UI thread: pending input and ticks wait for the end of the turn.
    void Sleep(int milliseconds) override;
    // Days since an arbitrary moment (the machine's start) on a clock that setting the system's time leaves alone.
    double CurrentTime() override;
    int RandomBelow(int bound) override;
    // Seeds the generator from the clock: the one seeding of a run.
    void Randomize() override;
    // The system's local time and its offset from UTC.
    LocalTime LocalNow() override;

private:
    std::mt19937 m_random;
};

} // namespace gemrow
