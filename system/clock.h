#pragma once

// Time of day and date for views that show or measure time (the clock, the
// game, date and time insertion). Read only through a TClock so tests can
// set the time.

#include <functional>

struct TDateTime {
    int year = 1980, month = 1, day = 1;        // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
    int hundredths = 0;
    int dayOfWeek = 0;                          // 0 = Sunday
};

using TClock = std::function<TDateTime()>;

// The local date and time of the system.
TDateTime SystemDateTime();
