#pragma once

// The output stage as the ncurses terminal runs it (front buffer, scroll
// search, writer) on an xterm-like description, with its bytes fed to
// libvterm taken as xterm takes them: libvterm's screen must then be the
// program's screen. Colours come straight from the attribute's nibbles (or
// from 256-colour index `colourBase` on).

#include <vterm.h>

#include <array>
#include <memory>
#include <string>

#include "terminal/frontbuffer.h"
#include "terminal/ncursesterminalcaps.h"
#include "terminal/termwriter.h"
#include "tests/support/xtermmargins.h"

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

struct TVtermRecorder {
    // How each byte is sent, and the character libvterm then shows for it.
    std::array<TGlyphBytes, 256> glyphs;
    std::array<char32_t, 256> shownAs{};

    TTermWriter writer;
    TFrontBuffer front;
    std::unique_ptr<VTerm, decltype(&vterm_free)> vt;
    VTermScreen* vscreen = nullptr;
    TXtermMargins margins;
    int width, height;
    int colourBase;

    TVtermRecorder(int w, int h, const std::array<TGlyphBytes, 256>& sent, const std::array<char32_t, 256>& shown,
                   TTermCaps caps = XtermCaps(), int base = 0)
        : glyphs(sent), shownAs(shown), vt(vterm_new(h, w), vterm_free), width(w), height(h), colourBase(base) {
        writer.SetCaps(std::move(caps));
        std::array<TCellLook, 256> looks;
        for (int a = 0; a < 256; ++a) looks[static_cast<std::size_t>(a)] = {base + (a & 0x0F), base + (a >> 4), false, false};
        writer.SetLooks(looks);
        writer.SetGlyphs(glyphs);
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
                const std::uint32_t ch = cell.chars[0] == 0 ? ' ' : cell.chars[0];
                const bool fgOk = VTERM_COLOR_IS_INDEXED(&cell.fg) && cell.fg.indexed.idx == colourBase + (want.attr & 0x0F);
                const bool bgOk = VTERM_COLOR_IS_INDEXED(&cell.bg) && cell.bg.indexed.idx == colourBase + (want.attr >> 4);
                // An erased blank keeps no foreground.
                if (ch != shownAs[want.ch] || !bgOk || (!fgOk && ch != ' '))
                    return "cell " + std::to_string(x) + "," + std::to_string(y) + ": U+" + std::to_string(ch) + " fg " +
                           (VTERM_COLOR_IS_INDEXED(&cell.fg) ? std::to_string(cell.fg.indexed.idx) : "-") + " bg " +
                           (VTERM_COLOR_IS_INDEXED(&cell.bg) ? std::to_string(cell.bg.indexed.idx) : "-") +
                           ", wanted byte " + std::to_string(want.ch) + " attr " + std::to_string(want.attr);
            }
        if (screen.CursorShape() != TCursorShape::Hidden) {
            VTermPos pos{};
            vterm_state_get_cursorpos(vterm_obtain_state(vt.get()), &pos);
            if (pos.col != screen.Cursor().x || pos.row != screen.Cursor().y) return "cursor";
        }
        return {};
    }
};
