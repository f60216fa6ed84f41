/*
 * Runs a program on a pseudo-terminal and keeps a libvterm screen of what it draws, so that tests
 * can type keys and look at cells. Output moves only when Pump() is called: it reads a chunk,
 * repairs and converts it and feeds the emulator, and the waiting methods call it in a loop.
 * Start() has to succeed before the screen is read or resized. The child's pid is set to -1 as
 * soon as it has been reaped, while its exit status and last screen stay readable until the next
 * start.
 */
#include "tests/e2e/support/ptyharness.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iconv.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include "system/cp866.h"

namespace {

using TClock = std::chrono::steady_clock;

// An empty cell gives a blank and the right half of a wide character gives nothing, so behind a
// wide character the position in a row's text no longer equals the column.
std::string CellText(VTermScreen* screen, int x, int y) {
    VTermScreenCell cell;
    if (!vterm_screen_get_cell(screen, VTermPos{y, x}, &cell)) return " ";
    std::string out;
    if (cell.chars[0] == 0) return " ";
    // The right half of a wide character: the left half showed it.
    if (cell.chars[0] == static_cast<uint32_t>(-1)) return "";
    // A cell may hold a base character with combining marks; the list ends at a zero or when the
    // array is full. Example of the encoding below: U+043F becomes 0xD0 0xBF.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i) {
        char32_t c = cell.chars[i];
        // UTF-8 by hand, to stay free of the code under test.
        if (c < 0x80) out += char(c);
        else if (c < 0x800) { out += char(0xC0 | (c >> 6)); out += char(0x80 | (c & 0x3F)); }
        else if (c < 0x10000) { out += char(0xE0 | (c >> 12)); out += char(0x80 | ((c >> 6) & 0x3F)); out += char(0x80 | (c & 0x3F)); }
        else { out += char(0xF0 | (c >> 18)); out += char(0x80 | ((c >> 12) & 0x3F)); out += char(0x80 | ((c >> 6) & 0x3F)); out += char(0x80 | (c & 0x3F)); }
    }
    return out;
}

// `in` converted with the iconv descriptor `cd` (unconvertible bytes as '?').
std::string Convert(void* cd, const std::string& in) {
    std::string out;
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    while (left > 0) {
        char buf[4096];
        char* dst = buf;
        std::size_t room = sizeof buf;
        const std::size_t r = iconv(static_cast<iconv_t>(cd), &src, &left, &dst, &room);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        // E2BIG only means that buf is full, and the loop goes on with the rest. Any other error
        // skips one input byte, without which the loop would never end; a two-byte UTF-8 character
        // missing from the target set thus gives two question marks.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?';
            ++src;
            --left;
        }
    }
    return out;
}

// libvterm 0.1 reads the colour-space field of the direct-colour form
// "38:2:<space>:R:G:B" (which xterm-direct sends with the space left out)
// as the red value; xterm skips it. The form without it, "38:2:R:G:B", is
// what libvterm understands.
void DropColourSpaceFields(std::string& bytes) {
    for (const char* form : {"38:2::", "48:2::"}) {
        // Offset 5 is the second of the two colons: "38:2::10:20:30" becomes "38:2:10:20:30".
        for (std::size_t at = bytes.find(form); at != std::string::npos; at = bytes.find(form, at))
            bytes.erase(at + 5, 1);
    }
}

// The length of `bytes` without an escape sequence cut off at its end,
// which waits for the rest of it in the next read.
std::size_t CompleteLength(const std::string& bytes) {
    const std::size_t esc = bytes.rfind('\x1b');
    // An ESC more than 64 bytes back is not held up any longer, which bounds what is carried over
    // between reads.
    if (esc == std::string::npos || bytes.size() - esc > 64) return bytes.size();
    if (esc + 1 == bytes.size()) return esc;
    // Only sequences starting with ESC [ are held back, as DropColourSpaceFields() must see them
    // whole; libvterm itself copes with others split between writes.
    if (bytes[esc + 1] != '[') return bytes.size();
    // A byte from 0x40 to 0x7E ends the sequence. For "ab", ESC, "[38:2" there is none, so the
    // result is 2 and the rest waits.
    for (std::size_t i = esc + 2; i < bytes.size(); ++i)
        if (bytes[i] >= 0x40 && bytes[i] <= 0x7E) return bytes.size();
    return esc;
}

// Clears the caller's pointer too, so closing twice does nothing.
void CloseIconv(void*& cd) {
    if (cd) iconv_close(static_cast<iconv_t>(cd));
    cd = nullptr;
}

// Takes the colour by value because libvterm converts it in place, from a palette index for
// example.
TPtyRgb ToRgb(VTermScreen* screen, VTermColor color) {
    vterm_screen_convert_color_to_rgb(screen, &color);
    return TPtyRgb{color.rgb.red, color.rgb.green, color.rgb.blue};
}

}  // namespace

TPtyHarness::~TPtyHarness() {
    Kill();
    CloseIconv(fromCharset_);
    CloseIconv(toCharset_);
    if (vt_) vterm_free(vt_);
    if (master_ >= 0) close(master_);
}

// True means that the child was forked, not that the program could be run: a failed exec shows up
// later as exit code 127.
bool TPtyHarness::Start(const std::string& program, const std::vector<std::string>& args, const TPtyOptions& options) {
    // A harness started again lets go of the previous program and its screen.
    Kill();
    // The screen belongs to the emulator and is freed with it, so both pointers are cleared
    // together.
    if (vt_) vterm_free(vt_);
    vt_ = nullptr;
    screen_ = nullptr;
    if (master_ >= 0) close(master_);
    master_ = -1;
    exitStatus_ = 0;
    clipboardRequest_.clear();
    cutOff_.clear();
    margins_.Reset();
    CloseIconv(fromCharset_);
    CloseIconv(toCharset_);
    if (!options.charset.empty()) {
        const iconv_t from = iconv_open("UTF-8", options.charset.c_str());
        const iconv_t to = iconv_open(options.charset.c_str(), "UTF-8");
        if (from != reinterpret_cast<iconv_t>(-1)) fromCharset_ = from;
        if (to != reinterpret_cast<iconv_t>(-1)) toCharset_ = to;
        // A descriptor that did open stays in its member and is closed by the next Start() or the
        // destructor.
        if (!fromCharset_ || !toCharset_) return false;
    }
    width_ = options.width;
    height_ = options.height;
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(height_);
    ws.ws_col = static_cast<unsigned short>(width_);
    // The child gets the new terminal as its controlling terminal and standard streams, already at
    // the wanted size.
    const pid_t pid = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid < 0) return false;
    if (pid == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("COLORTERM");
        unsetenv("LINES");     // ncurses would take these over the pty's size
        unsetenv("COLUMNS");
        // Applied after the defaults above, so a test can override or, with an empty value, remove
        // any of them.
        for (const auto& [name, value] : options.env) {
            if (value.empty()) unsetenv(name.c_str());
            else setenv(name.c_str(), value.c_str(), 1);
        }
        if (!options.workDir.empty() && chdir(options.workDir.c_str()) != 0) _exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        if (argv.empty()) argv.push_back(const_cast<char*>(program.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit leaves without running the exit handlers and stream
        // buffers copied from the test process.
        _exit(127);
    }
    pid_ = pid;
    // With a blocking descriptor, Send() could hang against a program that is itself stuck writing
    // output; EAGAIN lets it read in between.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    vt_ = vterm_new(height_, width_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &TPtyHarness::OnOutput, this);
    screen_ = vterm_obtain_screen(vt_);
    // libvterm keeps the pointer to this table, so it must outlive the call; being static, it
    // serves all harnesses, and `self` tells them apart.
    static const VTermScreenCallbacks callbacks = [] {
        VTermScreenCallbacks c{};
        c.settermprop = [](VTermProp prop, VTermValue* val, void* self) {
            return TPtyHarness::OnTermProp(static_cast<int>(prop), val, self);
        };
        return c;
    }();
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    // libvterm leaves OSC 52 alone; its payload is kept for the tests.
    static const VTermParserCallbacks fallbacks = [] {
        VTermParserCallbacks c{};
        c.osc = [](const char* command, std::size_t length, void* self) {
            const std::string text(command, length);
            // Returning 0 leaves other OSC commands unhandled. For "52;c;SGk=" the text kept is
            // "c;SGk=", still in base64.
            if (text.rfind("52;", 0) != 0) return 0;
            static_cast<TPtyHarness*>(self)->clipboardRequest_ = text.substr(3);
            return 1;
        };
        return c;
    }();
    vterm_screen_set_unrecognised_fallbacks(screen_, &fallbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
    return true;
}

int TPtyHarness::OnTermProp(int prop, void* value, void* self) {
    auto* h = static_cast<TPtyHarness*>(self);
    auto* v = static_cast<VTermValue*>(value);
    if (prop == VTERM_PROP_CURSORVISIBLE) h->cursorVisible_ = v->boolean != 0;
    if (prop == VTERM_PROP_TITLE && v->string) h->title_ = v->string;
    // 1 accepts the change; 0 would make libvterm refuse the property.
    return 1;
}

// Answers the terminal gives (to a query of the program) go back to it.
void TPtyHarness::OnOutput(const char* bytes, std::size_t len, void* self) {
    auto* h = static_cast<TPtyHarness*>(self);
    if (h->master_ >= 0) {
        [[maybe_unused]] ssize_t n = write(h->master_, bytes, len);
    }
}

void TPtyHarness::Send(const std::string& typed) {
    const std::string bytes = toCharset_ ? Convert(toCharset_, typed) : typed;
    std::size_t done = 0;
    while (done < bytes.size() && master_ >= 0) {
        ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) { done += static_cast<std::size_t>(n); continue; }
        // A full terminal buffer is relieved by taking in the program's output, then the remaining
        // bytes are tried again.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) { Pump(TMs(10)); continue; }
        return;
    }
}

// Does one read at most. False means that nothing came within `wait` or that the terminal is
// closed; callers tell these apart by the state of the process.
bool TPtyHarness::Pump(TMs wait) {
    if (master_ < 0) return false;
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) return false;   // EIO: the program has closed the terminal
    received_ += static_cast<std::size_t>(n);
    // The piece held back last time goes in front, and a new cut-off end is taken away before the
    // repair and the conversion see the bytes.
    std::string bytes = cutOff_ + std::string(buf, static_cast<std::size_t>(n));
    cutOff_ = bytes.substr(CompleteLength(bytes));
    bytes.resize(bytes.size() - cutOff_.size());
    DropColourSpaceFields(bytes);
    if (fromCharset_) bytes = Convert(fromCharset_, bytes);
    margins_.Write(vt_, bytes);
    return true;
}

// The condition is tested before the clock, so it is tried at least once even with a zero timeout.
bool TPtyHarness::WaitFor(const std::function<bool()>& done, TMs timeout) {
    const auto deadline = TClock::now() + timeout;
    for (;;) {
        if (done()) return true;
        const auto now = TClock::now();
        if (now >= deadline) return false;
        // Waiting at most 50 ms at a time lets the end of the program be noticed long before the
        // deadline.
        if (Pump(std::min(TMs(50), std::chrono::duration_cast<TMs>(deadline - now)))) continue;
        if (pid_ > 0 && waitpid(pid_, &exitStatus_, WNOHANG) == pid_) {
            pid_ = -1;
            // Output written just before the end may still be unread; it is drained so that the
            // last test of the condition sees the final screen.
            while (Pump(TMs(20))) {}
            return done();
        }
    }
}

bool TPtyHarness::WaitForText(const std::string& utf8, TMs timeout) {
    return WaitFor([&] { return ScreenContains(utf8); }, timeout);
}

bool TPtyHarness::WaitForNoText(const std::string& utf8, TMs timeout) {
    return WaitFor([&] { return !ScreenContains(utf8); }, timeout);
}

// Silence alone is not enough, since a program still computing may draw later; it must also be off
// the CPU. A program that has ended counts as settled.
bool TPtyHarness::WaitSettled(TMs quiet, TMs timeout) {
    const auto deadline = TClock::now() + timeout;
    while (TClock::now() < deadline) {
        if (!Pump(quiet) && !Busy()) return true;
    }
    return false;
}

// The scheduler's state letter for the process (0 when it is gone).
char TPtyHarness::State() const {
    if (pid_ <= 0) return 0;
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // In "1234 (my prog) S 1" the last parenthesis is followed by a blank and then the state,
    // hence the offset of 2.
    const std::size_t paren = line.rfind(')');   // the name may hold blanks
    if (paren == std::string::npos || paren + 2 >= line.size()) return 0;
    return line[paren + 2];
}

// R (running or waiting for a CPU) and D (in the middle of a disk
// operation) mean more output may follow.
bool TPtyHarness::Busy() const {
    const char state = State();
    return state == 'R' || state == 'D';
}

bool TPtyHarness::WaitStopped(TMs timeout) {
    const auto deadline = TClock::now() + timeout;
    while (State() != 'T') {
        if (!Running() || TClock::now() >= deadline) return false;
        // Reading on keeps the program from blocking on a full terminal before it gets to stop.
        Pump(TMs(5));
    }
    return true;
}

// Stores the raw waitpid status, to be read with WIFEXITED and WEXITSTATUS. On a timeout `status`
// is left untouched.
bool TPtyHarness::WaitExit(TMs timeout, int* status) {
    const auto deadline = TClock::now() + timeout;
    while (pid_ > 0) {
        if (waitpid(pid_, &exitStatus_, WNOHANG) == pid_) {
            pid_ = -1;
            while (Pump(TMs(20))) {}
            break;
        }
        if (TClock::now() >= deadline) return false;
        Pump(TMs(20));
    }
    // Also when an earlier wait saw the end first.
    if (status) *status = exitStatus_;
    return true;
}

void TPtyHarness::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    // The emulator is resized before the kernel is told, so the redraw that SIGWINCH sets off
    // meets a screen of the new size.
    vterm_set_size(vt_, height, width);
    margins_.Reset();
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(height);
    ws.ws_col = static_cast<unsigned short>(width);
    ioctl(master_, TIOCSWINSZ, &ws);   // the kernel sends SIGWINCH to the program
}

void TPtyHarness::Signal(int sig) {
    // The check matters: kill() with pid -1 would signal every process the user may signal.
    if (pid_ > 0) kill(pid_, sig);
}

void TPtyHarness::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, so this wait ends, and it keeps the child from staying a zombie.
    waitpid(pid_, &exitStatus_, 0);
    pid_ = -1;
}

std::string TPtyHarness::RowUtf8(int y) const {
    std::string row;
    for (int x = 0; x < width_; ++x) row += CellText(screen_, x, y);
    return row;
}

std::string TPtyHarness::RowCp866(int y) const {
    std::string row;
    for (int x = 0; x < width_; ++x) {
        std::string cp = Utf8ToCp866(CellText(screen_, x, y));
        // Each column gives exactly one byte, '?' if need be, so index x in the result is column
        // x.
        row += cp.empty() ? "?" : cp.substr(0, 1);
    }
    return row;
}

std::string TPtyHarness::ScreenUtf8() const {
    std::string s;
    for (int y = 0; y < height_; ++y) s += RowUtf8(y) + "\n";
    return s;
}

// Looks at each row by itself, so text wrapped onto the next row is not found.
bool TPtyHarness::ScreenContains(const std::string& utf8) const {
    for (int y = 0; y < height_; ++y)
        if (RowUtf8(y).find(utf8) != std::string::npos) return true;
    return false;
}

// The position must lie on the screen. Reverse video is a separate attribute of the cell, so the
// colours are not swapped for it.
TPtyRgb TPtyHarness::Foreground(int x, int y) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
    return ToRgb(screen_, cell.fg);
}

TPtyRgb TPtyHarness::Background(int x, int y) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
    return ToRgb(screen_, cell.bg);
}

bool TPtyHarness::Underlined(int x, int y) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
    // libvterm stores the kind of underline, single, double or curly; each counts here.
    return cell.attrs.underline != 0;
}

int TPtyHarness::CursorX() const {
    VTermPos pos;
    // Asks the emulator's state layer; columns and rows count from 0.
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col;
}

int TPtyHarness::CursorY() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row;
}

namespace e2ekeys {

// The modifier is xterm's, 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl: F(9, 2) gives ESC [20;2~
// and F(2, 5) gives ESC [1;5Q. Numbers outside 1 to 12 give an empty string, for which nothing is
// sent.
std::string F(int n, int modifier) {
    // Indexed by key number; the codes skip 16 and 22, so they cannot be computed by adding an
    // offset.
    static const char* const kTilde[13] = {"", "", "", "", "", "15", "17", "18", "19", "20", "21", "23", "24"};
    if (n >= 1 && n <= 4) {
        const char letter = static_cast<char>('P' + n - 1);
        if (modifier <= 1) return std::string("\x1bO") + letter;
        return "\x1b[1;" + std::to_string(modifier) + letter;
    }
    if (n < 5 || n > 12) return {};
    if (modifier <= 1) return std::string("\x1b[") + kTilde[n] + "~";
    return std::string("\x1b[") + kTilde[n] + ";" + std::to_string(modifier) + "~";
}

// Keeps the low five bits, so 'c' and 'C' both give 0x03.
std::string Ctrl(char letter) { return std::string(1, static_cast<char>(letter & 0x1F)); }

// ESC and the character form one string, so a single Send() passes them on together and they are
// not taken for a lone Esc.
std::string Alt(const std::string& utf8Char) { return "\x1b" + utf8Char; }

}  // namespace e2ekeys
