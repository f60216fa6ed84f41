#pragma once

// Tells a double click from two single ones by the time between presses,
// since terminals report only presses and releases. Pure: the caller
// passes the time of each press.

#include <chrono>
#include <cstdint>

#include "text/geometry.h"

class TClickTracker {
public:
    using TClock = std::chrono::steady_clock;
    // The longest pause between the presses of a double click.
    static constexpr std::chrono::milliseconds kDoubleClickTime{400};

    // A press of `button` at `where`, at time `when`: true when it completes
    // a double click (same button, same cell, soon enough after a single
    // press). A third press starts over as a single click.
    bool Press(TPoint where, std::uint8_t button, TClock::time_point when);

private:
    bool havePrevious_ = false;
    TPoint where_;
    std::uint8_t button_ = 0;
    TClock::time_point when_;
};
