/*
 * Feeds one tracker a series of timed presses and checks which count as double clicks; each row
 * depends on the presses before it, so their order matters.
 */
#include "terminal/clicktracker.h"

#include <gtest/gtest.h>

#include "terminal/event.h"

TEST(ClickTracker, DoubleClickBySameButtonCellAndTime) {
    using namespace std::chrono_literals;
    const auto t0 = TClickTracker::TClock::time_point{} + 10s;
    // The press at 300 ms becomes a new first press, and 1000 ms comes 700 ms after it, too late.
    // The last row shows the limit itself still counts.
    struct { TPoint where; std::uint8_t button; std::chrono::milliseconds at; bool isDouble; } presses[] = {
        {{5, 5}, mbLeftButton, 0ms, false},
        {{5, 5}, mbLeftButton, 200ms, true},
        {{5, 5}, mbLeftButton, 300ms, false},    // a third press starts over
        {{5, 5}, mbLeftButton, 1000ms, false},   // too late
        {{6, 5}, mbLeftButton, 1100ms, false},   // another cell
        {{6, 5}, mbRightButton, 1200ms, false},  // another button
        {{6, 5}, mbRightButton, 1200ms + TClickTracker::kDoubleClickTime, true},
    };
    TClickTracker tracker;
    for (const auto& p : presses) EXPECT_EQ(tracker.Press(p.where, p.button, t0 + p.at), p.isDouble) << p.at.count();
}
