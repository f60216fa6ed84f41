#pragma once

// The real terminal: the controlling tty driven through ncursesw.
//
// Input: the tty in raw mode (no flow control, no signal keys: Ctrl-S, Q,
// C, Z and \ arrive as keys), ncurses' own key decoding off; the bytes go
// through TKeyParser, seeded with the key strings of the terminfo entry.
// The mouse is reported in the xterm modes 1002 (press, release, motion
// with a button held, the wheel) and 1006 (SGR coordinates, no 223-column
// limit); pastes come framed (bracketed paste mode 2004) and are decoded,
// like the keys, in the locale's character set, every character kept. A
// SIGTSTP from outside restores the terminal before the job stops; after
// SIGCONT the screen is painted whole (WaitEvent reports it as a resize).
// Size changes that come close together (a window being dragged) are
// reported once, for the last size, and a flush while one waits to be
// taken sends nothing.
// Terminals do not report double clicks or repeat while a button is held,
// so: a press soon after one at the same cell is marked doubleClick, and
// while a button is held WaitEvent delivers evMouseAuto at the last mouse
// position when no input came for kMouseAutoFirst (then every
// kMouseAutoRepeat), earlier than its own timeout.
//
// Output: each cell's character in the locale's encoding (localeglyphs.h:
// control characters as their glyphs, and what stands for a character the
// locale lacks); only the cells that changed since the last flush are sent, by our own output stage
// on the terminfo description (termwriter.h), in one write, a block of rows
// that moved being scrolled on the terminal first (frontbuffer.h). ncurses
// keeps the tty modes and the alternate screen. Colours: see colormapper.h; the
// direct (24-bit) mode is used when the terminal's description says it
// draws RGB colours (the RGB capability or 2^24 colours, as xterm-direct
// and tmux-direct do), or when COLORTERM says truecolor/24bit and a
// direct-colour terminfo entry for the terminal exists ("<TERM>-direct"),
// because only such an entry says how RGB colours are sent;
// otherwise the nearest of the 256 colours, else the terminal's 16 or 8.
// The terminal's palette is never changed. On leaving, a terminal without
// an alternate screen is cleared, so what is printed next stands on its own.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "terminal/clicktracker.h"
#include "terminal/colormapper.h"
#include "terminal/frontbuffer.h"
#include "terminal/keyparser.h"
#include "terminal/terminal.h"
#include "terminal/termwriter.h"

struct screen;

class TNcursesTerminal : public TTerminal {
public:
    static constexpr std::chrono::milliseconds kMouseAutoFirst{400};
    static constexpr std::chrono::milliseconds kMouseAutoRepeat{60};
    // A size change is drawn once no other came for kResizeSettle.
    static constexpr std::chrono::milliseconds kResizeSettle{10};
    static constexpr std::chrono::milliseconds kResizeSettleMax{100};

    // Starts full-screen mode on stdin/stdout. Returns null with `error`
    // set when they are not a terminal or the terminal cannot be driven.
    static std::unique_ptr<TNcursesTerminal> Open(std::string& error);

    // Leaves full-screen mode and restores the terminal.
    ~TNcursesTerminal() override;

    TNcursesTerminal(const TNcursesTerminal&) = delete;
    TNcursesTerminal& operator=(const TNcursesTerminal&) = delete;

    TPoint Size() const override { return size_; }
    bool WaitEvent(TInputEvent& out, std::chrono::milliseconds timeout) override;
    void Flush(TScreenBuffer& screen) override;
    void Invalidate() override;
    void SetColors(const TColorTable& colors) override;
    bool CanUnderline() const override { return writer_.Underlines(); }
    void SetTitle(const std::string& cp866Title) override;
    void Bell() override;
    void OfferClipboard(const TText& text) override;
    void Suspend() override;
    void Resume() override;
    void StopForShell() override;

    TColorMode ColorMode() const { return colorMode_; }

private:
    using TClock = std::chrono::steady_clock;

    TNcursesTerminal();
    bool Start(std::string& error);
    void EnterModes();
    void LeaveModes();
    void WriteRaw(const std::string& bytes);
    bool TakeParsed(TInputEvent& out);
    bool ReadInput();
    void AwaitLastSize();
    void FollowResize();
    std::vector<TKeySequence> TerminfoKeys() const;
    void SetLooks();

    screen* screen_ = nullptr;
    bool suspended_ = false;
    bool titleSupported_ = false;
    bool shapeSupported_ = false;
    TPoint size_;
    std::unique_ptr<TKeyParser> parser_;
    TFrontBuffer front_;
    bool repaint_ = true;
    TColorMode colorMode_ = TColorMode::Indexed256;
    TColorTable colors_{};
    TTermWriter writer_;
    TPoint shownCursor_{-1, -1};
    TCursorShape shownCursorShape_ = TCursorShape::Hidden;
    TClickTracker clicks_;
    TPoint mouseWhere_;
    TClock::time_point lastByte_;
    TClock::time_point nextAuto_;
    TCursorShape shownShape_ = TCursorShape::Normal;
    bool shapeKnown_ = false;
    // Modes and the title waiting for the next write, which sends them first.
    std::string held_;
};
