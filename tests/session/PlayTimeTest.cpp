// Play times as the player reads them: hours, minutes and seconds, whole days as hours, "?" for no time.
#include "PlayTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gemrow {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSecond = 1.0 / 86400.0;

TEST(PlayTimeTest, ShowsHoursMinutesAndSecondsWithTotalHoursPastADay)
{
    struct Case {
        double days;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0:00:00"},
        {(3600 + 2 * 60 + 3) * kSecond, "1:02:03"},
        {(10 * 3600 + 59 * 60 + 59) * kSecond, "10:59:59"},
        {3 * kSecond - 1e-12, "0:00:03"},
        {1.0, "24:00:00"},
        {1.0 + 3 * kSecond, "24:00:03"},
        {2.5, "60:00:00"},
        {kNaN, "?"},
        {-kSecond, "?"},
        {INFINITY, "?"},
        {-INFINITY, "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPlayTime(c.days), c.text) << c.days;
}

} // namespace
} // namespace gemrow
