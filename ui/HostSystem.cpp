// The steady clock in days, the seeded generator and the real sleeps.
#include "HostSystem.h"

#include <QThread>

#include <chrono>

namespace gemrow {

// Seeds the generator that RandomBelow draws from when no replacement source is set.
void HostSystem::SeedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_random.seed(static_cast<std::mt19937::result_type>(ticks));
}

void HostSystem::Sleep(int milliseconds)
{
    // The fraction is cut off: 15 ms at scale 0.05 is 0.75, which becomes 0 and skips the sleep.
    const auto scaled = static_cast<unsigned long>(milliseconds * m_sleepScale);
    if (scaled > 0)
        QThread::msleep(scaled);
}

double HostSystem::CurrentTime()
{
    if (m_clock)
        return m_clock();
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    // One unit is 86400 seconds, so 12 hours count as 0.5.
    return std::chrono::duration_cast<Days>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int HostSystem::RandomBelow(int bound)
{
    if (m_randomSource)
        return m_randomSource(bound);
    // The distribution needs a range that is not reversed; a bound of 0 would ask for 0 to -1.
    if (bound <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(m_random);
}

} // namespace gemrow
