// A moment as the player's clock shows it: the local date and time to the second, with its offset from UTC.
#pragma once

namespace gemrow {

struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int offsetMinutes = 0; // east of UTC: +180 for +03:00

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

} // namespace gemrow
