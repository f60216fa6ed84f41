/*
 * Formats a date as day-month-year and a time as hour:minute:second, with two-digit padding except
 * for the year: 5-3-2024 becomes 05-03-2024.
 */
#include "editor/datetimetext.h"

namespace {

std::string TwoDigits(int n) {
    const std::string digits = std::to_string(n);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::string DateText(const TDateTime& now) {
    return TwoDigits(now.day) + "-" + TwoDigits(now.month) + "-" + std::to_string(now.year);
}

std::string TimeText(const TDateTime& now) {
    return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
}
