#pragma once

// The date and the time as the editor inserts them into the text.

#include <string>

#include "system/clock.h"

// DD-MM-YYYY: day and month with a leading zero, the year with all its digits.
std::string DateText(const TDateTime& now);
// HH:MM:SS on the 24-hour clock, each part two digits.
std::string TimeText(const TDateTime& now);
