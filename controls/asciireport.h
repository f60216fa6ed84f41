#pragma once

// TAsciiReport: the line under the ASCII chart's grid that names the
// current character: the glyph, its decimal and its hexadecimal code. It
// follows the table through the cmCharFocused broadcast.

#include <cstdint>
#include <string>

#include "ui/view.h"

// The report's text for code: "  Char: p Decimal: 112 Hex: 70  ".
std::string AsciiReportText(std::uint8_t code);

class TAsciiReport : public TView {
public:
    TAsciiReport(const TRect& bounds, std::uint32_t value);

    void Draw() override;
    void HandleEvent(TEvent& event) override;

    std::uint32_t Value;   // the current character code
};
