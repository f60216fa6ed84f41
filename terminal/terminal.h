#pragma once

// The one door between the framework and the outside world. A terminal
// delivers decoded input events and shows a screen buffer. The real one
// drives a tty through ncursesw; the headless one keeps an in-memory screen
// and a scripted event queue for tests.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "terminal/event.h"
#include "terminal/screenbuffer.h"

struct TRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};

// The 16 text colours, indexed by attribute nibble.
using TColorTable = std::array<TRgb, 16>;

// An input event as the backend delivers it: a key, a mouse action or a
// change of the terminal's size (what == evNothing with resized set).
struct TInputEvent {
    TEvent event;
    bool resized = false;
};

class TTerminal {
public:
    virtual ~TTerminal() = default;

    // Current size in cells.
    virtual TPoint Size() const = 0;

    // Waits at most `timeout` for input. Returns true with `out` filled when
    // something arrived, false on timeout. Blocks without using CPU.
    virtual bool WaitEvent(TInputEvent& out, std::chrono::milliseconds timeout) = 0;

    // Shows the buffer: only cells that differ from what is on the terminal
    // are sent, then the cursor is placed. Clears the buffer's damage.
    virtual void Flush(TScreenBuffer& screen) = 0;

    // Forces the next Flush to repaint every cell (after a resume, or when
    // the colours changed).
    virtual void Invalidate() = 0;

    // The RGB values drawn for the 16 attribute colours.
    virtual void SetColors(const TColorTable& colors) = 0;

    // Whether csUnderline shows: false where the terminal has no underline,
    // so that the program marks such cells in a colour instead.
    virtual bool CanUnderline() const { return true; }

    virtual void SetTitle(const std::string& cp866Title) = 0;
    virtual void Bell() = 0;

    // Offers a copied text to the terminal's own clipboard (OSC 52), for
    // terminals and multiplexers that pass it on to the desktop; one that
    // does not know the request ignores it. Nothing by default.
    virtual void OfferClipboard(const TText& /*text*/) {}

    // Leave full-screen mode around an external program, and come back.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    // Between Suspend and Resume: stops the program's job for the shell
    // (Ctrl-Z) and returns when it is continued.
    virtual void StopForShell() {}
};
