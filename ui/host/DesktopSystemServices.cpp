// The steady clock in days, the seeded generator and the real sleeps.
#include "DesktopSystemServices.h"

#include "Days.h"
#include "GameHistory.h"

#include <QThread>

#include <chrono>

namespace gemrow {

void DesktopSystemServices::Randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The generator's state takes only the low 32 bits of the count, the ones that change fastest.
    m_random.seed(static_cast<std::mt19937::result_type>(ticks));
}

void DesktopSystemServices::Sleep(int milliseconds)
{
    // A negative value cast to unsigned would become an enormous sleep.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

double DesktopSystemServices::CurrentTime()
{
    return std::chrono::duration_cast<Days>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int DesktopSystemServices::RandomBelow(int bound)
{
    // The distribution needs an upper end no lower than 0, so bounds below 1 must stop here. A
    // bound of 7 gives 0 to 6.
    if (bound <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(m_random);
}

LocalTime DesktopSystemServices::LocalNow()
{
    return SystemLocalTime();
}

} // namespace gemrow
