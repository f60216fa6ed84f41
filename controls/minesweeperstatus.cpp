/*
 * Formats the best time and draws the status line, blanks first and the text over their left end.
 */
#include "controls/minesweeperstatus.h"

#include <cstdio>

#include "ui/drawbuffer.h"

std::string MinesTimeText(std::uint16_t best) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(best));
    return std::string(" Min Time = ") + digits + " ";
}

TMinesStatus::TMinesStatus(const TRect& bounds, const std::string& text) : TView(bounds) {
    eventMask |= evBroadcast;
    SetText(text);
}

// Cutting happens here, so Draw can write text_ as it is; a shorter text is kept whole.
void TMinesStatus::SetText(const std::string& text) { text_ = text.substr(0, MaxTextLength); }

void TMinesStatus::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, ' ', MapColor(1), size.x);
    b.MoveStr(0, text_, MapColor(6));
    WriteLine(0, 0, size.x, size.y, b);
}
