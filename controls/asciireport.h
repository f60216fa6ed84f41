#pragma once

// TAsciiReport: the line under the ASCII chart's grid that names the
// current character: for a CP866 character the glyph, its decimal and its
// hexadecimal code; for a character of the second page the character and
// its code point. It follows the table through the cmCharFocused
// broadcast.

#include <cstdint>
#include <string>

#include "text/text.h"
#include "ui/view.h"

// The report's text for CP866 code: "  Char: p Decimal: 112 Hex: 70  ".
std::string AsciiReportText(std::uint8_t code);
// The report's text for a character CP866 lacks: "  Char: € Unicode: U+20AC".
TText UnicodeReportText(char32_t c);

class TAsciiReport : public TView {
public:
    // value: a character as TAsciiTable::Current gives it.
    TAsciiReport(const TRect& bounds, char32_t value);

    void Draw() override;
    void HandleEvent(TEvent& event) override;

    char32_t Value;   // the current character
};
