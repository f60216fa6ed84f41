#pragma once

// A program on a headless 80x25 terminal for tests of dialogs and
// controls: events can be sent straight to a view, or scripted on the
// terminal for a modal run.

#include <string>

#include <gtest/gtest.h>

#include "system/cp866.h"
#include "terminal/headlessterminal.h"
#include "ui/program.h"
#include "tests/support/events.h"
#include "tests/support/printers.h"

class TDialogFixture : public ::testing::Test {
protected:
    TDialogFixture() : app(terminal) { app.Initialize(); }

    static TEvent Key(TKeyCode code, std::uint8_t modifiers = 0) { return KeyEvent(code, modifiers); }
    static TEvent Char(char c) { return Key(static_cast<TKeyCode>(static_cast<std::uint8_t>(c))); }
    // A key that types c as a terminal reports it: the character, and the
    // key code of its CP866 byte (0 when CP866 has none).
    static TEvent Typed(char32_t c) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.text = c;
        const int b = Cp866ByteOf(c);
        e.keyDown.keyCode = b >= 0 ? static_cast<TKeyCode>(b) : 0;
        return e;
    }

    // Sends a key through the program's routing (status line, desktop,
    // the focused window).
    void Press(TKeyCode code, std::uint8_t modifiers = 0) {
        TEvent e = Key(code, modifiers);
        app.HandleEvent(e);
    }

    // Row y of the screen buffer as CP866 text (the glyphs as their bytes,
    // "?" for a character CP866 lacks, a blank for a wide one's tail), and
    // as its elements.
    std::string Row(int y) const {
        std::string s;
        for (int x = 0; x < app.screenBuffer.Width(); ++x) {
            const char32_t ch = app.screenBuffer.At(x, y).ch;
            const int b = ch == WideTail ? ' ' : UnicodeToCp866(ch);
            s += b >= 0 ? static_cast<char>(b) : '?';
        }
        return s;
    }
    TText RowElements(int y) const {
        TText s;
        for (int x = 0; x < app.screenBuffer.Width(); ++x) s += app.screenBuffer.At(x, y).ch;
        return s;
    }
    std::uint8_t Attr(int x, int y) const { return app.screenBuffer.At(x, y).attr; }
    // The application palette's attribute for entry.
    std::uint8_t AppColor(int entry) const { return app.appPalette[entry]; }

    THeadlessTerminal terminal{80, 25};
    TProgram app;
};
