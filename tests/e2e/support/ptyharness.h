#pragma once

// Runs a program in a pseudo-terminal and shows its output through
// libvterm, so end-to-end tests check what a user would see: rows of text,
// a cell's colours and underline, the cursor, the title. Waiting is bounded and driven by
// the output itself (until a text appears or the screen stays unchanged for
// a moment while the program sits waiting), never by fixed sleeps. The
// upper bounds are generous: a loaded machine or a sanitizer build may be
// many times slower, and a wait that succeeds ends at once anyway.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/support/xtermmargins.h"


struct TPtyRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const TPtyRgb&, const TPtyRgb&) = default;
};

struct TPtyOptions {
    int width = 80;
    int height = 25;
    // Set beside TERM=xterm-256color and LANG=C.UTF-8 (an empty value unsets).
    std::map<std::string, std::string> env;
    std::string workDir;   // empty: the current directory
    // The terminal's character set when it is not UTF-8 (an iconv name such
    // as "KOI8-R"): the program's output is read in it and what Send gets
    // as UTF-8 is sent in it, as a terminal in that set would.
    std::string charset;
};

class TPtyHarness {
public:
    using TMs = std::chrono::milliseconds;

    TPtyHarness() = default;
    ~TPtyHarness();   // kills the program if it still runs
    TPtyHarness(const TPtyHarness&) = delete;
    TPtyHarness& operator=(const TPtyHarness&) = delete;

    // Starts `program` with `args` (argument 0 is the program). False when
    // the pty or the process could not be made.
    bool Start(const std::string& program, const std::vector<std::string>& args, const TPtyOptions& options = {});

    // Sends bytes as typed on the keyboard (see e2ekeys below), in the
    // terminal's character set.
    void Send(const std::string& bytes);

    // The longest a test waits for something that normally takes a moment.
    static constexpr TMs kLongWait{15000};

    // Reads output until `done` holds for the screen (true), or `timeout`
    // passes or the program ends without it (false).
    bool WaitFor(const std::function<bool()>& done, TMs timeout = kLongWait);
    // WaitFor with the screen showing `utf8`, or no longer showing it.
    bool WaitForText(const std::string& utf8, TMs timeout = kLongWait);
    bool WaitForNoText(const std::string& utf8, TMs timeout = kLongWait);
    // Reads output until none came for `quiet` while the program was not
    // running (so a program slowed down by load is not taken for one that
    // has finished drawing); false when it was still busy after `timeout`.
    bool WaitSettled(TMs quiet = TMs(150), TMs timeout = kLongWait);
    // Waits for the program to end; its wait status goes to `status`
    // (also when another wait saw the end first).
    bool WaitExit(TMs timeout, int* status = nullptr);
    // Changes the size of the terminal (the program gets SIGWINCH).
    void Resize(int width, int height);
    void Kill();
    // Sends a signal to the program.
    void Signal(int sig);
    // Waits until the program is stopped (after SIGSTOP); false when it
    // was not within `timeout`.
    bool WaitStopped(TMs timeout = kLongWait);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::string RowUtf8(int y) const;
    // The row in CP866, glyphs without a CP866 form as '?'.
    std::string RowCp866(int y) const;
    std::string ScreenUtf8() const;   // all rows, '\n' after each
    bool ScreenContains(const std::string& utf8) const;
    TPtyRgb Foreground(int x, int y) const;
    TPtyRgb Background(int x, int y) const;
    bool Underlined(int x, int y) const;
    int CursorX() const;
    int CursorY() const;
    bool CursorVisible() const { return cursorVisible_; }
    const std::string& Title() const { return title_; }
    // The payload of the last OSC 52 request ("c;" and the base64 text).
    const std::string& ClipboardRequest() const { return clipboardRequest_; }
    // Bytes the program wrote to the terminal so far.
    std::size_t BytesReceived() const { return received_; }
    bool Running() const { return pid_ > 0; }
    // The program's process id while it runs.
    pid_t Pid() const { return pid_; }

private:
    // Reads what is there within `wait`; false on timeout or end of output.
    bool Pump(TMs wait);
    // The program is running or about to (not asleep waiting for input).
    bool Busy() const;
    char State() const;
    static int OnTermProp(int prop, void* value, void* self);
    static void OnOutput(const char* bytes, std::size_t len, void* self);

    int master_ = -1;
    pid_t pid_ = -1;
    int exitStatus_ = 0;   // the wait status, once the program has ended
    int width_ = 0;
    int height_ = 0;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    std::size_t received_ = 0;
    bool cursorVisible_ = true;
    std::string title_;
    std::string clipboardRequest_;
    void* fromCharset_ = nullptr;   // iconv descriptors (iconv_t), null for UTF-8
    void* toCharset_ = nullptr;
    std::string cutOff_;   // the start of an escape sequence the last read cut off
    TXtermMargins margins_;
};

// Keys as an xterm (TERM=xterm-256color, normal cursor-key mode) sends them.
namespace e2ekeys {
inline const std::string Enter = "\r", Esc = "\x1b", Tab = "\t", ShiftTab = "\x1b[Z", Backspace = "\x7f";
inline const std::string Up = "\x1b[A", Down = "\x1b[B", Right = "\x1b[C", Left = "\x1b[D";
inline const std::string Home = "\x1b[H", End = "\x1b[F", PgUp = "\x1b[5~", PgDn = "\x1b[6~";
inline const std::string Ins = "\x1b[2~", Del = "\x1b[3~";
// F1-F12; modifier as xterm's parameter (2 Shift, 3 Alt, 5 Ctrl), 1 for none.
std::string F(int n, int modifier = 1);
// Ctrl with a letter (the control byte) and Alt with a character (ESC prefix).
std::string Ctrl(char letter);
std::string Alt(const std::string& utf8Char);
}  // namespace e2ekeys
