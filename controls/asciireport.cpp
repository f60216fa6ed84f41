/*
 * Draws the one-line report on a character and keeps it current: a cmCharFocused broadcast
 * replaces Value and redraws at once, and Draw picks the wording by whether CP866 has a byte for
 * it.
 */
#include "controls/asciireport.h"

#include <cstdio>

#include "controls/asciitable.h"
#include "system/cp866.h"

std::string AsciiReportText(std::uint8_t code) {
    char digits[24];
    // The widest result is 23 characters, as in " Decimal: 112 Hex: 70  ", so with the closing NUL
    // it fills the buffer exactly; longer wording needs a larger one.
    std::snprintf(digits, sizeof digits, " Decimal: %3u Hex: %02X  ", static_cast<unsigned>(code),
                  static_cast<unsigned>(code));
    return std::string("  Char: ") + static_cast<char>(code) + digits;
}

TText UnicodeReportText(char32_t c) {
    char digits[24];
    std::snprintf(digits, sizeof digits, " Unicode: U+%04X", static_cast<unsigned>(c));
    return U"  Char: " + TText(1, c) + TextFromCp866(digits);
}

TAsciiReport::TAsciiReport(const TRect& bounds, char32_t value) : TView(bounds), Value(value) {
    options |= ofFramed;
    eventMask |= evBroadcast;
}

void TAsciiReport::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, ' ', AsciiChartAttr, size.x);
    // Byte 0 is a valid answer, so only a negative one means that CP866 lacks the character.
    if (const int code = Cp866ByteOf(Value); code >= 0)
        b.MoveStr(0, AsciiReportText(static_cast<std::uint8_t>(code)), AsciiChartAttr);
    else
        b.MoveText(0, UnicodeReportText(Value), AsciiChartAttr);
    WriteLine(0, 0, size.x, size.y, b);
}

void TAsciiReport::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmCharFocused) {
        Value = static_cast<char32_t>(event.message.infoLong);
        DrawView();
        ClearEvent(event);
    }
}
