/*
 * Shows one character code as a line of text and takes over the new code from each cmCharFocused
 * broadcast that reaches it.
 */
#include "controls/asciireport.h"

#include <cstdio>

#include "controls/asciitable.h"

std::string AsciiReportText(std::uint8_t code) {
    char digits[24];
    // For codes up to 255 the result is always 23 characters, so with the closing null it fills
    // digits exactly; longer wording needs a larger buffer.
    std::snprintf(digits, sizeof digits, " Decimal: %3u Hex: %02X  ", static_cast<unsigned>(code),
                  static_cast<unsigned>(code));
    return std::string("  Char: ") + static_cast<char>(code) + digits;
}

TAsciiReport::TAsciiReport(const TRect& bounds, std::uint32_t value) : TView(bounds), Value(value) {
    options |= ofFramed;
    eventMask |= evBroadcast;
}

void TAsciiReport::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, ' ', AsciiChartAttr, size.x);
    b.MoveStr(0, AsciiReportText(static_cast<std::uint8_t>(Value)), AsciiChartAttr);
    WriteLine(0, 0, size.x, size.y, b);
}

void TAsciiReport::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmCharFocused) {
        Value = static_cast<std::uint32_t>(event.message.infoLong);
        DrawView();
        ClearEvent(event);
    }
}
