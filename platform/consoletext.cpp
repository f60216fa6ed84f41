#include "platform/consoletext.h"

#include "platform/files.h"

namespace {

// SGR numbers of the eight base colours in PC order (blue 1, red 4); the
// terminal's own order has red 1 and blue 4.
constexpr int AnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Sgr(std::uint8_t attr) {
    const int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;
    const int fgCode = (fg >= 8 ? 90 : 30) + AnsiColour[fg & 7];
    const int bgCode = (bg >= 8 ? 100 : 40) + AnsiColour[bg & 7];
    return "\x1b[0;" + std::to_string(fgCode) + ";" + std::to_string(bgCode) + "m";
}

}  // namespace

std::string FormatConsoleLines(const std::vector<TConsoleLine>& lines, bool colour) {
    std::string out;
    for (const TConsoleLine& line : lines) {
        if (colour) out += Sgr(line.Attr);
        out += NameToLocale(line.Text);
        if (colour) out += "\x1b[0m";
        out += '\n';
    }
    return out;
}
