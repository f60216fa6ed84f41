/*
 * Compares a press with the remembered one; a completed double click clears havePrevious_, so the
 * next press counts as single.
 */
#include "terminal/clicktracker.h"

bool TClickTracker::Press(TPoint where, std::uint8_t button, TClock::time_point when) {
    const bool isDouble = havePrevious_ && where == where_ && button == button_ && when - when_ <= kDoubleClickTime;
    havePrevious_ = !isDouble;
    where_ = where;
    button_ = button;
    when_ = when;
    return isDouble;
}
