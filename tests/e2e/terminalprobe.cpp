// A small program on the real terminal backend, for the end-to-end tests
// of the terminal layer: it paints a fixed picture and reports every input
// event on the screen.
//   row 0: title line (attribute 1Eh), row 1: CP866 glyphs (4Fh),
//   row 2: typed characters, row 3: the last key, row 4: the last mouse
//   event, row 5: the size. Keys: Alt-X quits, F9 sets new colours, F8 sets
//   the title, F7 the block cursor, F6 crashes (abort), F5 rings the bell.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "terminal/ncursesterminal.h"
#include "system/cp866.h"
#include "system/signals.h"
#include "terminal/vgapalette.h"

namespace {

// CP866 bytes drawn as their glyphs.
void Text(TScreenBuffer& s, int x, int y, const std::string& text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
        s.Put(x + static_cast<int>(i), y, TCell{Cp866ToUnicode(static_cast<std::uint8_t>(text[i])), attr});
}

void Line(TScreenBuffer& s, int y, const std::string& text) {
    std::string padded = text;
    padded.resize(static_cast<std::size_t>(std::max(s.Width(), 0)), ' ');
    Text(s, 0, y, padded, 0x07);
}

std::string Hex(unsigned v, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, v);
    return buf;
}

void Paint(TScreenBuffer& s) {
    Text(s, 0, 0, "Palvor probe", 0x1E);
    Text(s, 0, 1, "\x8F\xE0\xA8\xA2\xA5\xE2 \x01 \xC4\xB3\xC9\xCD\xBB", 0x4F);
    Line(s, 5, "size " + std::to_string(s.Width()) + "x" + std::to_string(s.Height()));
}

}  // namespace

int main() {
    std::string error;
    auto term = TNcursesTerminal::Open(error);
    if (!term) {
        std::fprintf(stderr, "probe: %s\n", error.c_str());
        return 2;
    }
    TScreenBuffer screen(term->Size().x, term->Size().y);
    Paint(screen);
    std::string typed;
    screen.SetCursor({0, 2}, TCursorShape::Normal);
    term->Flush(screen);
    bool quit = false;
    while (!quit && !TerminationRequested()) {
        TInputEvent in;
        if (!term->WaitEvent(in, std::chrono::milliseconds(500))) continue;
        if (in.resized) {
            screen.Resize(term->Size().x, term->Size().y);
            Paint(screen);
        } else if (in.event.what == evKeyDown) {
            const TKeyDownEvent& k = in.event.keyDown;
            Line(screen, 3, "key " + Hex(k.keyCode, 4) + " " + Hex(k.controlKeyState, 2) + " " + Hex(k.scanCode, 2));
            if (k.keyCode == kbAltX) quit = true;
            else if (k.keyCode == kbF9) { TColorTable c = StandardVgaColors(); c[1] = {0x10, 0x20, 0x30}; term->SetColors(c); }
            else if (k.keyCode == kbF8) term->SetTitle("\x87\xA0\xA3\xAE\xAB\xAE\xA2\xAE\xAA");
            else if (k.keyCode == kbF7) screen.SetCursor(screen.Cursor(), TCursorShape::Block);
            else if (k.keyCode == kbF6) std::abort();
            else if (k.keyCode == kbF5) term->Bell();
            else if (k.charCode() >= 0x20 && (k.keyCode >> 8) != 0) {
                typed += static_cast<char>(k.charCode());
                Text(screen, 0, 2, typed, 0x07);
                screen.SetCursor({static_cast<int>(typed.size()), 2}, screen.CursorShape());
            }
        } else if (in.event.what & evMouse) {
            const TMouseEvent& m = in.event.mouse;
            Line(screen, 4, "mouse " + Hex(in.event.what, 2) + " " + std::to_string(m.where.x) + "," +
                                std::to_string(m.where.y) + " " + Hex(m.buttons, 1) + (m.doubleClick ? " double" : ""));
        }
        term->Flush(screen);
    }
    const bool terminated = TerminationRequested();
    term.reset();
    std::printf(terminated ? "probe terminated\n" : "probe done\n");
    return 0;
}
