/*
 * Joins a clock value's parts into text: day 5 gives "05", while the year is not padded.
 */
#include "document/datetimetext.h"

#include "text/strutil.h"

std::string DateText(const TDateTime& now) {
    return TwoDigits(now.day) + "-" + TwoDigits(now.month) + "-" + std::to_string(now.year);
}

std::string TimeText(const TDateTime& now) {
    return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
}
