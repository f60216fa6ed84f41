/*
 * Renders console lines as bytes, wrapping each in SGR codes when colour is wanted.
 */
#include "terminal/consoletext.h"

#include "terminal/colormapper.h"
#include "system/controlescape.h"
#include "system/files.h"
#include "terminal/vgapalette.h"

namespace {

std::string Sgr(std::uint8_t attr) {
    // The terminal's 16 named colours: the console keeps the user's theme.
    const TTermColor c = MapAttribute(attr, StandardVgaColors(), TColorMode::Ansi16);
    // Attribute 1Eh maps to foreground 11 and background 4, giving codes 93 and 44.
    const int fgCode = c.fg < 8 ? 30 + c.fg : 90 + c.fg - 8;
    const int bgCode = c.bg < 8 ? 40 + c.bg : 100 + c.bg - 8;
    return "\x1b[0;" + std::to_string(fgCode) + ";" + std::to_string(bgCode) + "m";
}

}  // namespace

std::string FormatConsoleLines(const std::vector<TConsoleLine>& lines, bool colour) {
    std::string out;
    for (const TConsoleLine& line : lines) {
        if (colour) out += Sgr(line.Attr);
        out += EscapeControls(NameToLocale(line.Text));
        // The reset precedes the line break, so the background does not carry over to the next
        // line.
        if (colour) out += "\x1b[0m";
        out += '\n';
    }
    return out;
}
