#pragma once

// The output stage as the ncurses terminal runs it (front buffer, scroll
// search, writer) on an xterm-like description, with its bytes fed to
// libvterm taken as xterm takes them: libvterm's screen must then be the
// program's screen. Colours come straight from the attribute's nibbles (or
// from 256-colour index `colourBase` on).

#include <vterm.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "terminal/frontbuffer.h"
#include "terminal/ncursesterminalcaps.h"
#include "terminal/termwriter.h"
#include "system/cp866.h"
#include "tests/support/xtermmargins.h"
#include "text/unicode.h"

// An xterm-like description, as terminfo spells it.
inline TTermCaps XtermCaps() {
    TTermCaps c;
    c.cup = "\x1b[%i%p1%d;%p2%dH";
    c.hpa = "\x1b[%i%p1%dG";
    c.vpa = "\x1b[%i%p1%dd";
    c.cuf = "\x1b[%p1%dC";
    c.cuf1 = "\x1b[C";
    c.cub = "\x1b[%p1%dD";
    c.cub1 = "\b";
    c.cud = "\x1b[%p1%dB";
    c.cuu = "\x1b[%p1%dA";
    c.cuu1 = "\x1b[A";
    c.csr = "\x1b[%i%p1%d;%p2%dr";
    c.ind = "\n";
    c.ri = "\x1bM";
    c.indn = "\x1b[%p1%dS";
    c.rin = "\x1b[%p1%dT";
    c.il = "\x1b[%p1%dL";
    c.il1 = "\x1b[L";
    c.dl = "\x1b[%p1%dM";
    c.dl1 = "\x1b[M";
    c.sgr0 = "\x1b(B\x1b[m";
    c.op = "\x1b[39;49m";
    c.bold = "\x1b[1m";
    c.rev = "\x1b[7m";
    c.smul = "\x1b[4m";
    c.rmul = "\x1b[24m";
    c.smacs = "\x1b(0";
    c.rmacs = "\x1b(B";
    c.setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
    c.setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
    c.civis = "\x1b[?25l";
    c.cnorm = "\x1b[?12l\x1b[?25h";
    c.ech = "\x1b[%p1%dX";
    c.el = "\x1b[K";
    c.sc = "\x1b" "7";
    c.rc = "\x1b" "8";
    c.savesRendition = true;
    c.backColorErase = true;
    c.format = FormatCapability;
    return c;
}

// What a cell is sent as and what column x of a row then shows (its code
// points; empty for the second column of a wide character): the glyphs a
// test's terminal uses.
using TShownAt = std::function<std::u32string(const TScreenBuffer&, int x, int y)>;

// The glyphs of a UTF-8 terminal as the program draws them: control
// characters as their CP866 glyphs, clusters whole.
inline TGlyphBytes Utf8Glyph(char32_t element, int) {
    TGlyphBytes g{"", false};
    for (const char32_t cp : CodePointsOf(element))
        g.bytes += Utf8FromText(TText(1, cp < 0x20 || cp == 0x7F ? Cp866ToUnicode(static_cast<std::uint8_t>(cp)) : cp));
    return g;
}

// What Utf8Glyph shows at column x: a wide character without its tail, and
// a tail without its character, as blanks.
inline std::u32string Utf8ShownAt(const TScreenBuffer& s, int x, int y) {
    const char32_t e = s.At(x, y).ch;
    const int width = ElementWidth(e);
    if (width == 2 && x + 1 < s.Width() && s.At(x + 1, y).ch == WideTail) return CodePointsOf(e);
    if (width == 0 && x > 0 && ElementWidth(s.At(x - 1, y).ch) == 2) return {};
    if (width != 1) return U" ";
    if (e < 0x20 || e == 0x7F) return std::u32string(1, Cp866ToUnicode(static_cast<std::uint8_t>(e)));
    return CodePointsOf(e);
}

struct TVtermRecorder {
    TTermWriter writer;
    TFrontBuffer front;
    std::unique_ptr<VTerm, decltype(&vterm_free)> vt;
    VTermScreen* vscreen = nullptr;
    TXtermMargins margins;
    TShownAt shownAt;
    int width, height;
    int colourBase;

    TVtermRecorder(int w, int h, TGlyphSource glyphs = Utf8Glyph, TShownAt shown = Utf8ShownAt,
                   TTermCaps caps = XtermCaps(), int base = 0)
        : vt(vterm_new(h, w), vterm_free), shownAt(std::move(shown)), width(w), height(h), colourBase(base) {
        writer.SetCaps(std::move(caps));
        std::array<TCellLook, 256> looks;
        for (int a = 0; a < 256; ++a) looks[static_cast<std::size_t>(a)] = {base + (a & 0x0F), base + (a >> 4), false, false};
        writer.SetLooks(looks);
        writer.SetGlyphSource(std::move(glyphs));
        writer.SetSize(w, h);
        vterm_set_utf8(vt.get(), 1);
        vscreen = vterm_obtain_screen(vt.get());
        vterm_screen_reset(vscreen, 1);
    }

    // One update as the real terminal makes it; returns its bytes, which
    // libvterm has taken.
    std::string Flush(TScreenBuffer& screen) {
        const TPoint at = screen.Cursor();
        const bool visible = screen.CursorShape() != TCursorShape::Hidden && at.x >= 0 && at.y >= 0 &&
                             at.x < screen.Width() && at.y < screen.Height();
        writer.Begin(at, visible);
        const TRowScroll scroll = front.FindScroll(screen);
        if (scroll.by != 0 && writer.Scroll(scroll)) front.Scroll(scroll);
        front.Update(screen, [&](int x, int y, const TCell*, int count) { writer.Put(x, y, &screen.At(0, y), count); });
        writer.PlaceCursor(at, visible);
        const std::string out = writer.Take();
        margins.Write(vt.get(), out);
        return out;
    }

    // The first difference between libvterm's screen and `screen`, empty when none.
    std::string Difference(const TScreenBuffer& screen) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                VTermScreenCell cell{};
                vterm_screen_get_cell(vscreen, VTermPos{y, x}, &cell);
                const TCell want = screen.At(x, y);
                std::u32string shown;
                for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) shown += cell.chars[i];
                if (shown.empty()) shown.assign(1, U' ');
                if (shown[0] == static_cast<char32_t>(-1)) shown.clear();  // the second column of a wide character
                const std::u32string wanted = shownAt(screen, x, y);
                // The second column of a wide character is drawn in the
                // colours of the first (libvterm keeps none of its own there).
                const bool fgOk = VTERM_COLOR_IS_INDEXED(&cell.fg) && cell.fg.indexed.idx == colourBase + (want.attr & 0x0F);
                const bool bgOk = VTERM_COLOR_IS_INDEXED(&cell.bg) && cell.bg.indexed.idx == colourBase + (want.attr >> 4);
                const bool underlineOk = (cell.attrs.underline != 0) == (writer.Underlines() && (want.style & csUnderline) != 0);
                // An erased blank keeps no foreground.
                if (shown != wanted || (!wanted.empty() && (!bgOk || !underlineOk || (!fgOk && shown != U" "))))
                    return "cell " + std::to_string(x) + "," + std::to_string(y) + ": '" + Utf8FromText(shown) +
                           "' for '" + Utf8FromText(wanted) + "' fg " +
                           (VTERM_COLOR_IS_INDEXED(&cell.fg) ? std::to_string(cell.fg.indexed.idx) : "-") + " bg " +
                           (VTERM_COLOR_IS_INDEXED(&cell.bg) ? std::to_string(cell.bg.indexed.idx) : "-") + " attr " +
                           std::to_string(want.attr) + " style " + std::to_string(want.style);
            }
        if (screen.CursorShape() != TCursorShape::Hidden) {
            VTermPos pos{};
            vterm_state_get_cursorpos(vterm_obtain_state(vt.get()), &pos);
            if (pos.col != screen.Cursor().x || pos.row != screen.Cursor().y) return "cursor";
        }
        return {};
    }
};
