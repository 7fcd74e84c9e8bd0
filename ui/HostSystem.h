// The system services of a real run: a monotonic clock in days, the run's one random generator and real
// sleeps; and the hooks through which tests replace each of them.
#pragma once

#include "SystemServices.h"

#include <functional>
#include <random>

namespace gemrow {

class HostSystem : public SystemServices {
public:
    // Seeds the generator from the clock: the one seeding of a run.
    void SeedFromClock();

    // A plain sleep of the UI thread: pending input and ticks wait for the end of the turn.
    void Sleep(int milliseconds) override;
    // Days since an arbitrary moment (the machine's start) on a clock that setting the system's time leaves alone.
    double CurrentTime() override;
    int RandomBelow(int bound) override;

    // For tests: waits take factor times their length (0 runs animations without sleeping); the clock and the
    // generator can be replaced (an empty function restores the real one) or reseeded.
    void setSleepScale(double factor) { m_sleepScale = factor; }
    void setClock(std::function<double()> clock) { m_clock = std::move(clock); }
    void setRandomSource(std::function<int(int bound)> source) { m_randomSource = std::move(source); }
    void seedRandom(unsigned seed) { m_random.seed(seed); }

private:
    std::mt19937 m_random;
    std::function<int(int)> m_randomSource;
    std::function<double()> m_clock;
    double m_sleepScale = 1.0;
};

} // namespace gemrow
