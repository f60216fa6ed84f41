#pragma once

// Feeds libvterm the bytes as xterm would take them in the one respect the
// tests depend on and libvterm differs in: a cursor move up or down (CSI A,
// CSI B) stops at the margin of the scroll region it would cross, as xterm,
// tmux and the Linux console do. Without this, output that only libvterm
// shows right passes the tests and shows wrong lines on a real terminal.

#include <vterm.h>

#include <algorithm>
#include <string>
#include <string_view>

class TXtermMargins {
public:
    // Pre: no escape sequence is cut off at the end of `bytes`.
    void Write(VTerm* vt, std::string_view bytes) {
        std::size_t done = 0;
        for (std::size_t i = bytes.find("\x1b["); i != std::string_view::npos; i = bytes.find("\x1b[", i + 2)) {
            std::size_t end = i + 2;
            while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
            if (end >= bytes.size()) break;
            const char final = bytes[end];
            const std::string_view params = bytes.substr(i + 2, end - i - 2);
            if (final == 'r') {
                const std::size_t semi = params.find(';');
                const int top = Number(params.substr(0, semi), 1) - 1;
                const int bottom = semi == std::string_view::npos ? -1 : Number(params.substr(semi + 1), 0) - 1;
                if (bottom < 0 || top < bottom) {
                    top_ = top;
                    bottom_ = bottom;
                }
            } else if ((final == 'A' || final == 'B') && params.find(';') == std::string_view::npos) {
                vterm_input_write(vt, bytes.data() + done, i - done);
                done = end + 1;
                int rows = 0, cols = 0;
                vterm_get_size(vt, &rows, &cols);
                VTermPos pos{};
                vterm_state_get_cursorpos(vterm_obtain_state(vt), &pos);
                const int bottom = bottom_ < 0 ? rows - 1 : bottom_;
                int n = std::max(Number(params, 1), 1);
                if (final == 'B') n = std::min(n, (pos.row > bottom ? rows - 1 : bottom) - pos.row);
                else n = std::min(n, pos.row - (pos.row < top_ ? 0 : top_));
                if (n > 0) {
                    const std::string move = "\x1b[" + std::to_string(n) + final;
                    vterm_input_write(vt, move.data(), move.size());
                }
            }
            i = end - 1;
        }
        vterm_input_write(vt, bytes.data() + done, bytes.size() - done);
    }
    // A resized terminal scrolls the whole screen again.
    void Reset() { top_ = 0, bottom_ = -1; }

private:
    static int Number(std::string_view digits, int empty) {
        if (digits.empty()) return empty;
        int n = 0;
        for (const char c : digits) n = n * 10 + (c - '0');
        return n;
    }

    int top_ = 0;
    int bottom_ = -1;   // -1: the last row
};
