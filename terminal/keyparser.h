#pragma once

// Turns the bytes a terminal sends into key and mouse events. Pure: it is
// fed bytes and the time that passed without input, and never reads a
// clock or a file descriptor, so every sequence can be tested as a table.
//
// Input is decoded in the terminal's character set first (UTF-8 unless
// another decoder is given), so bytes 80h-9Fh are never taken for C1
// controls; every character arrives as itself (the key event's text, its
// key code from the CP866 byte where there is one, keymap.h). Escape
// sequences follow the xterm conventions
// ("Xterm Control Sequences": CSI, SS3, the modifier parameter 2..8, SGR
// and X10 mouse reports, bracketed paste), plus the forms of rxvt, tmux and
// screen and the Linux console. Sequences the terminal's terminfo entry
// names win over these built-in readings.

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "system/chardecoder.h"
#include "terminal/event.h"
#include "terminal/keymap.h"

// One key sequence of the terminal's description: these bytes are that key.
struct TKeySequence {
    std::string bytes;
    TNamedKey key;
    std::uint8_t modifiers = 0;
};

class TKeyParser {
public:
    // A lone ESC is the Esc key once this long passed without another byte.
    // Terminals send Alt-x and function keys as ESC followed at once by the
    // rest, within the same write; 30 ms keeps a deliberate Esc feeling
    // instant while still joining a sequence split by a slow tty or ssh.
    static constexpr std::chrono::milliseconds kEscTimeout{30};
    // An unfinished longer sequence (ESC [ 1 ;) is given up after this long.
    // Nobody types these by hand, so waiting longer costs nothing and keeps
    // a sequence torn apart by the network from turning into typed text.
    static constexpr std::chrono::milliseconds kSequenceTimeout{100};
    // Sequences longer than this are malformed and swallowed up to their end.
    static constexpr std::size_t kMaxSequence = 32;
    // A paste whose end marker has not come after this long of silence is
    // taken as ended: a terminal that lost the marker must not swallow all
    // further typing. Pastes arrive as fast as the line allows, so this is
    // far beyond any pause inside one.
    static constexpr std::chrono::milliseconds kPasteTimeout{2000};
    // The most bytes of one paste that are kept: a paste this long could
    // not fit the text anyway, so past it the rest is only counted as lost.
    static constexpr std::size_t kMaxPaste = 1u << 20;

    // `decoder` reads the terminal's character set (null: UTF-8).
    explicit TKeyParser(const std::vector<TKeySequence>& terminfoKeys = {},
                        std::unique_ptr<TCharDecoder> decoder = nullptr);

    // Feeds one byte from the terminal.
    void Add(std::uint8_t byte);

    // Tells the parser that `elapsed` passed since the last byte without
    // another one. Resolves a pending sequence whose time is up: a lone ESC
    // becomes Esc, ESC [ and ESC O become Alt-[ and Alt-O, anything else
    // unfinished is dropped.
    void Timeout(std::chrono::milliseconds elapsed);

    // How long the caller should wait for more input before calling
    // Timeout; zero when nothing is pending.
    std::chrono::milliseconds PendingTimeout() const;

    // Takes the next decoded event (evKeyDown, evPaste or a mouse event).
    // Mouse events carry the buttons held after the report; doubleClick is
    // never set here (that needs the press times, see TClickTracker).
    bool Next(TEvent& out);

    // The mouse buttons the parser believes are held.
    std::uint8_t HeldButtons() const { return buttons_; }

private:
    enum class TState { Ground, Esc, Csi, CsiBracket, Ss3, MouseX10, Discard, Paste };

    void Ground(std::uint8_t byte);
    void EscapeByte(std::uint8_t byte);
    void SequenceByte(std::uint8_t byte);
    void Restart();
    void Finish();
    void FinishCsi(const std::string& body, char final);
    void FinishSs3(const std::string& body, char final);
    void FinishX10Mouse();
    void SgrMouse(const std::vector<int>& params, bool release);
    void Mouse(int code, int x, int y, bool release);
    void PushKey(const TKeyDownEvent& key);
    void PushChar(char32_t c, std::uint8_t modifiers);
    void PushByte(std::uint8_t byte, std::uint8_t modifiers);
    void StartChar(std::uint8_t byte, std::uint8_t modifiers);
    void PasteByte(std::uint8_t byte);
    void KeepPasted(const std::string& bytes);
    void PasteTimedOut();
    void FinishPaste();

    std::map<std::string, std::pair<TNamedKey, std::uint8_t>> terminfo_;
    TState state_ = TState::Ground;
    std::string seq_;          // the pending escape sequence, from its ESC
    std::unique_ptr<TCharDecoder> decoder_;
    bool altChar_ = false;     // the pending multibyte character came after ESC
    std::string paste_;        // the raw bytes of the paste in progress
    std::size_t pasteEndMatched_ = 0;   // bytes of the end marker seen so far
    bool pasteTooLong_ = false;
    std::uint8_t buttons_ = 0;
    std::deque<TEvent> events_;
};
