#include "system/clock.h"

#include <chrono>
#include <ctime>

TDateTime SystemDateTime() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The clock asks after every event; within one second the local time's
    // fields are those of the last call (converting costs a time zone walk).
    static std::time_t lastTime = -1;
    static std::tm tm{};
    if (t != lastTime) {
        localtime_r(&t, &tm);
        lastTime = t;
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    TDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.hundredths = static_cast<int>(ms / 10);
    d.dayOfWeek = tm.tm_wday;
    return d;
}
