#include "terminal/ncursesterminal.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "system/clipboardtool.h"
#include "system/controlescape.h"
#include "system/cp866.h"
#include "terminal/ncursesterminalcaps.h"
#include "terminal/localeglyphs.h"
#include "system/localecharset.h"
#include "system/signals.h"
#include "terminal/termwriter.h"
#include "terminal/vgapalette.h"

namespace {

// xterm: 1002 reports presses, releases and motion with a button held; 1006
// gives the reports in SGR form, which has no 223-column limit.
constexpr const char* kMouseOn = "\x1b[?1002h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1002l";
// xterm's bracketed paste: a paste comes framed by CSI 200 ~ and CSI 201 ~.
constexpr const char* kPasteOn = "\x1b[?2004h";
constexpr const char* kPasteOff = "\x1b[?2004l";
// xterm's title stack: keep the user's title and give it back at the end.
constexpr const char* kTitlePush = "\x1b[22;2t";
constexpr const char* kTitlePop = "\x1b[23;2t";

bool StartsWithAny(const std::string& s, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (s.rfind(p, 0) == 0) return true;
    return false;
}

std::string EnvOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// The direct-colour sibling of a terminal description: xterm-256color ->
// xterm-direct.
std::string DirectName(const std::string& term) {
    const std::string base = term.substr(0, term.find('-'));
    return base + "-direct";
}

// Whether the loaded terminal description draws colour numbers as RGB:
// the RGB capability (a flag, or a number or string of bits per colour) or
// a colour count of 2^24.
bool DescribesDirectColor() {
    char rgb[] = "RGB";
    return tigetflag(rgb) > 0 || tigetnum(rgb) > 0 || !TerminfoString(rgb).empty() || COLORS >= 1 << 24;
}

}  // namespace

TNcursesTerminal::TNcursesTerminal() = default;

std::unique_ptr<TNcursesTerminal> TNcursesTerminal::Open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "standard input and output must be a terminal";
        return nullptr;
    }
    InstallSignalHandlers();
    // Only the character set is taken from the locale (ncurses and the
    // glyph tables go by it): dates, numbers and messages are the
    // program's own, so loading the other categories would be wasted.
    std::setlocale(LC_CTYPE, "");
    std::unique_ptr<TNcursesTerminal> t(new TNcursesTerminal);
    if (!t->Start(error)) return nullptr;
    return t;
}

// Takes over the terminal: ncurses on the tty, the key and mouse modes
// entered, colours set up; false with the reason in `error` when there is
// no usable terminal.
bool TNcursesTerminal::Start(std::string& error) {
    SaveTtyModesForCrash(STDIN_FILENO);
    const std::string term = EnvOr("TERM", "unknown");
    const std::string colorterm = EnvOr("COLORTERM", "");
    const bool wantDirect = colorterm == "truecolor" || colorterm == "24bit";
    if (wantDirect) {
        const std::string direct = DirectName(term);
        screen_ = newterm(direct.c_str(), stdout, stdin);
    }
    if (screen_ == nullptr) screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        error = "cannot drive the terminal \"" + term + "\"";
        return false;
    }
    set_term(screen_);
    raw();
    noecho();
    nonl();
    // No look at the keyboard in the middle of each update: the event
    // loop flushes only when the input has run dry anyway.
    typeahead(-1);
    // The alternate screen, cleared. ncurses draws nothing after this (our
    // own output stage sends every update in one write), so its habit of
    // writing after every cursor move until it has once come back from
    // endwin no longer matters, and no round through endwin is made.
    doupdate();
    intrflush(stdscr, FALSE);
    // ncurses' keypad mode stays off (its default): the keys are decoded
    // here. The terminal is told so (rmkx) with the other modes.
    if (has_colors()) {
        start_color();
        // Pair 0 is only what ncurses resets to after each update; as the
        // terminal's default it costs the fewest bytes. Every cell we draw
        // has colours of its own.
        use_default_colors();
        colorMode_ = ChooseColorMode(COLORS, wantDirect || DescribesDirectColor());
    } else {
        colorMode_ = TColorMode::Ansi8;
    }
    colors_ = StandardVgaColors();
    writer_.SetCaps(TerminfoCaps());
    writer_.SetGlyphSource(TLocaleGlyphs(TerminfoString("acsc")));
    SetLooks();

    static constexpr std::initializer_list<const char*> kTitled = {
        "xterm", "rxvt", "screen", "tmux", "alacritty", "kitty", "foot", "st-", "vte", "gnome",
        "konsole", "putty", "wezterm", "iterm", "contour"};
    titleSupported_ = StartsWithAny(term, kTitled) || !TerminfoString("tsl").empty();
    shapeSupported_ = !TerminfoString("Ss").empty() || StartsWithAny(term, {"xterm", "tmux", "screen", "rxvt", "alacritty",
                                                                  "kitty", "foot", "wezterm"});
    size_ = TPoint{COLS, LINES};
    writer_.SetSize(size_.x, size_.y);

    // What a crash must undo: the alternate screen, hidden cursor, colours,
    // mouse reports, cursor shape.
    std::string reset = TerminfoString("sgr0") + TerminfoString("cnorm") + TerminfoString("rmcup") + kMouseOff + kPasteOff;
    if (shapeSupported_) reset += "\x1b[0 q";
    reset += "\r\n";
    SetCrashResetString(reset);
    EnterModes();
    return true;
}

TNcursesTerminal::~TNcursesTerminal() {
    if (screen_ == nullptr) return;
    SetCrashResetString("");
    if (!suspended_) {
        LeaveModes();
        // Without an alternate screen the editor's picture would stay, and
        // the sign-off line printed next would run into the status line.
        if (TerminfoString("rmcup").empty()) {
            const std::string clear = ExpandedCapability("clear");
            WriteRaw(clear.empty() ? "\r\n" : clear);
        }
    }
    SetStopDeferred(false);
    delscreen(screen_);
}

void TNcursesTerminal::EnterModes() {
    std::string modes = ExpandedCapability("rmkx") + kMouseOn + kPasteOn;
    if (titleSupported_) modes += kTitlePush;
    // Sent with the next write (after a start or a resume: the full
    // repaint), not in one of their own.
    held_ += modes;
    repaint_ = true;
    shapeKnown_ = false;
}

void TNcursesTerminal::LeaveModes() {
    std::string modes = std::string(kMouseOff) + kPasteOff;
    if (shapeSupported_) modes += "\x1b[0 q";
    if (titleSupported_) modes += kTitlePop;
    writer_.Leave();
    WriteRaw(writer_.Take() + modes);
    endwin();
}

void TNcursesTerminal::WriteRaw(const std::string& bytes) {
    if (!held_.empty()) {
        WriteRaw(std::exchange(held_, std::string()) + bytes);
        return;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// The key strings of the terminfo entry, which win over the parser's
// built-in readings. Function keys past F12 follow the xterm numbering
// (13-24 Shift, 25-36 Ctrl, 37-48 Ctrl+Shift, 49-60 Alt); the Linux console
// numbers them otherwise, so there they are left out.
std::vector<TKeySequence> TNcursesTerminal::TerminfoKeys() const {
    std::vector<TKeySequence> keys;
    auto add = [&](const std::string& cap, TNamedKey key, std::uint8_t mods) {
        std::string s = TerminfoString(cap.c_str());
        if (!s.empty()) keys.push_back({s, key, mods});
    };
    const bool console = StartsWithAny(EnvOr("TERM", ""), {"linux"});
    static constexpr std::uint8_t kFnGroups[] = {0, kbLeftShift, kbCtrlShift, kbCtrlShift | kbLeftShift, kbAltShift};
    for (int group = 0; group < (console ? 1 : 5); ++group)
        for (int i = 0; i < 12; ++i)
            add("kf" + std::to_string(group * 12 + i + 1), static_cast<TNamedKey>(static_cast<int>(TNamedKey::F1) + i),
                kFnGroups[group]);
    struct { const char* plain; const char* shifted; const char* ext; TNamedKey key; } named[] = {
        {"kcuu1", "kri", "kUP", TNamedKey::Up},     {"kcud1", "kind", "kDN", TNamedKey::Down},
        {"kcub1", "kLFT", "kLFT", TNamedKey::Left}, {"kcuf1", "kRIT", "kRIT", TNamedKey::Right},
        {"khome", "kHOM", "kHOM", TNamedKey::Home}, {"kend", "kEND", "kEND", TNamedKey::End},
        {"kpp", "kPRV", "kPRV", TNamedKey::PgUp},   {"knp", "kNXT", "kNXT", TNamedKey::PgDn},
        {"kich1", "kIC", "kIC", TNamedKey::Ins},    {"kdch1", "kDC", "kDC", TNamedKey::Del},
    };
    // Suffixes of the extended names: the xterm modifier parameter.
    static constexpr std::uint8_t kSuffixMods[] = {
        kbAltShift, kbAltShift | kbLeftShift, kbCtrlShift, kbCtrlShift | kbLeftShift, kbCtrlShift | kbAltShift};
    for (const auto& n : named) {
        add(n.plain, n.key, 0);
        add(n.shifted, n.key, kbLeftShift);
        for (int m = 3; m <= 7; ++m) add(std::string(n.ext) + std::to_string(m), n.key, kSuffixMods[m - 3]);
    }
    add("kbs", TNamedKey::Backspace, 0);
    add("kcbt", TNamedKey::Tab, kbLeftShift);
    add("kent", TNamedKey::Enter, 0);
    return keys;
}

bool TNcursesTerminal::TakeParsed(TInputEvent& out) {
    TEvent e;
    if (!parser_->Next(e)) return false;
    if (e.what & evMouse) {
        const auto now = TClock::now();
        mouseWhere_ = e.mouse.where;
        if (e.what == evMouseDown) {
            e.mouse.doubleClick = clicks_.Press(e.mouse.where, e.mouse.buttons, now);
            nextAuto_ = now + kMouseAutoFirst;
        }
    }
    out = TInputEvent{};
    out.event = e;
    return true;
}

// Reads what the terminal sent. False when the input is gone (hang-up).
bool TNcursesTerminal::ReadInput() {
    unsigned char buf[512];
    const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    for (ssize_t i = 0; i < n; ++i) parser_->Add(buf[i]);
    lastByte_ = TClock::now();
    return true;
}

bool TNcursesTerminal::WaitEvent(TInputEvent& out, std::chrono::milliseconds timeout) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    const auto deadline = TClock::now() + timeout;
    // The key tables are made at the first wait, which comes after the
    // first paint: no input can arrive before it.
    if (!parser_) parser_ = std::make_unique<TKeyParser>(TerminfoKeys(), LocaleInputDecoder());
    // Input already there is taken even when the time is up. A wait of
    // zero is a look at what has been read and not yet delivered: the
    // program takes one after every event to see whether the idle step is
    // due, and asking the kernel as well would cost a system call per key
    // for bytes the next wait takes anyway.
    bool looked = false;
    for (;;) {
        if (TakeParsed(out)) return true;
        // A burst of size changes is one repaint, for the size the terminal
        // has now; so is a continue (also after a stop nobody announced),
        // as the screen may have been drawn over meanwhile.
        const bool resized = TakeWindowChanged();
        if (TakeContinued() || resized) {
            AwaitLastSize();
            FollowResize();
            out = TInputEvent{};
            out.resized = true;
            return true;
        }
        if (TerminationRequested()) return false;
        if (TakeStopRequested() && !suspended_) {
            // Stopped from outside: the terminal as the user's shell wants
            // it, then back with everything drawn anew.
            Suspend();
            StopForShell();
            Resume();
            out = TInputEvent{};
            out.resized = true;
            return true;
        }

        const auto now = TClock::now();
        const milliseconds pending = parser_->PendingTimeout();
        const bool held = parser_->HeldButtons() != 0;
        auto wake = deadline;
        if (pending.count() > 0) wake = std::min(wake, lastByte_ + pending);
        if (held) wake = std::min(wake, nextAuto_);
        if (now >= wake) {
            if (pending.count() > 0 && now >= lastByte_ + pending) {
                parser_->Timeout(duration_cast<milliseconds>(now - lastByte_));
                continue;
            }
            if (held && now >= nextAuto_) {
                nextAuto_ = now + kMouseAutoRepeat;
                out = TInputEvent{};
                out.event.what = evMouseAuto;
                out.event.mouse.where = mouseWhere_;
                out.event.mouse.buttons = parser_->HeldButtons();
                return true;
            }
            if (looked || timeout.count() <= 0) return false;
        }
        looked = true;
        const auto waitMs = now >= wake ? milliseconds(0)
                                        : duration_cast<milliseconds>(wake - now + milliseconds(1) - std::chrono::nanoseconds(1));
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
        const int r = poll(fds, SignalWakeFd() >= 0 ? 2 : 1, static_cast<int>(waitMs.count()));
        if (r < 0) {
            if (errno == EINTR) continue;
            RequestTermination();
            return false;
        }
        if (fds[1].revents) DrainSignalWakeups();
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            if (!ReadInput()) {
                RequestTermination();   // the terminal is gone: same as a hang-up
                return false;
            }
        }
    }
}

// A terminal whose window is being dragged sends a size change for every
// step: while they keep coming close together, only the last is drawn
// (though at least every kResizeSettleMax, so a long drag shows progress).
void TNcursesTerminal::AwaitLastSize() {
    using std::chrono::milliseconds;
    const int fd = SignalWakeFd();
    if (fd < 0) return;
    const auto until = TClock::now() + kResizeSettleMax;
    for (;;) {
        DrainSignalWakeups();
        if (TakeWindowChanged()) continue;
        const auto now = TClock::now();
        if (now >= until) return;
        const auto left = std::chrono::ceil<milliseconds>(until - now);
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::min(kResizeSettle, left).count())) <= 0) return;   // settled
        if (!TakeWindowChanged()) return;   // another signal: the wait for input sees to it
    }
}

void TNcursesTerminal::FollowResize() {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        resizeterm(ws.ws_row, ws.ws_col);
    }
    size_ = TPoint{COLS, LINES};
    writer_.SetSize(size_.x, size_.y);
    repaint_ = true;
}

// How each attribute is drawn: its colours, or bold and reverse video
// where the terminal has few or none.
void TNcursesTerminal::SetLooks() {
    const bool colour = has_colors();
    const std::array<TTermColor, 256> mapped = colour ? MapAttributes(colors_, colorMode_) : std::array<TTermColor, 256>{};
    std::array<TCellLook, 256> looks;
    for (int a = 0; a < 256; ++a) {
        const auto attr = static_cast<std::uint8_t>(a);
        TCellLook& look = looks[static_cast<std::size_t>(a)];
        if (colour) {
            look.fg = mapped[attr].fg;
            look.bg = mapped[attr].bg;
        } else {
            look.reverse = (attr >> 4) > (attr & 0x0F);
        }
        look.bold = colorMode_ == TColorMode::Ansi8 && (attr & 0x08) != 0;
    }
    writer_.SetLooks(looks);
}

void TNcursesTerminal::Flush(TScreenBuffer& screen) {
    // A size change waiting to be taken: the next wait reports it and the
    // screen is drawn whole at its size, so what stands now is not sent.
    if (suspended_ || ScreenChangePending()) return;
    if (repaint_) {
        front_.Invalidate();
        writer_.Forget();
        repaint_ = false;
    }
    // A block of rows that moved is scrolled on the terminal, so only the
    // rows it brings in and the cells that differ are sent.
    const TPoint at = screen.Cursor();
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < size_.x && at.y < size_.y;
    const bool visible = screen.CursorShape() != TCursorShape::Hidden && inside;
    // A screen not yet fitted to a new size is drawn as far as both reach
    // (the output stage looks at a cell's neighbours).
    writer_.SetSize(std::min(size_.x, screen.Width()), std::min(size_.y, screen.Height()));
    writer_.Begin(at, visible);
    const TRowScroll scroll = front_.FindScroll(screen);
    if (scroll.by != 0 && writer_.Scroll(scroll)) front_.Scroll(scroll);
    const int sent = front_.Update(screen, [this, &screen](int x, int y, const TCell*, int count) {
        writer_.Put(x, y, &screen.At(0, y), count);
    });
    if (sent == 0 && screen.Cursor() == shownCursor_ && screen.CursorShape() == shownCursorShape_) return;
    shownCursor_ = screen.Cursor();
    shownCursorShape_ = screen.CursorShape();
    writer_.PlaceCursor(at, visible);
    std::string out = writer_.Take();
    const TCursorShape shape = screen.CursorShape();
    if (shapeSupported_ && shape != TCursorShape::Hidden && (!shapeKnown_ || shape != shownShape_)) {
        out += shape == TCursorShape::Block ? "\x1b[1 q" : "\x1b[3 q";   // blinking block / underline
        shownShape_ = shape;
        shapeKnown_ = true;
    }
    WriteRaw(out);
}

void TNcursesTerminal::Invalidate() { repaint_ = true; }

void TNcursesTerminal::SetColors(const TColorTable& colors) {
    // The looks come from the colours alone: the same table again (the
    // program's first one is the standard set Start began with) keeps them.
    if (colors != colors_) {
        colors_ = colors;
        SetLooks();
    }
    // The repaint shows the new colours everywhere; the terminal's own
    // palette is left alone.
    repaint_ = true;
}

void TNcursesTerminal::SetTitle(const std::string& cp866Title) {
    if (!titleSupported_ || suspended_) return;
    // The glyph conversion turns control bytes into symbols, and what is
    // left of them is written out, so a title can never end the sequence
    // early or smuggle one in.
    const std::string text = EscapeControlsUtf8(Cp866ToUtf8(cp866Title));
    const std::string tsl = TerminfoString("tsl"), fsl = TerminfoString("fsl");
    // Like the modes, sent with the next write: the title is set only at the
    // start, where the first paint follows.
    if (!tsl.empty() && !fsl.empty() && tsl.find('%') == std::string::npos) held_ += tsl + text + fsl;
    else held_ += "\x1b]2;" + text + "\x07";
}

// xterm's "Manipulate Selection Data" (OSC 52), for the clipboard
// selection "c"; tmux passes it on with set-clipboard on.
void TNcursesTerminal::OfferClipboard(const TText& text) {
    if (!suspended_) WriteRaw(Osc52Sequence(DesktopText(text)));
}

void TNcursesTerminal::Bell() {
    if (!suspended_) beep();
}

void TNcursesTerminal::Suspend() {
    if (suspended_) return;
    LeaveModes();
    SetStopDeferred(false);
    suspended_ = true;
}

void TNcursesTerminal::StopForShell() {
    ::StopForShell();
    TakeContinued();   // Resume draws everything anyway
}

void TNcursesTerminal::Resume() {
    if (!suspended_) return;
    SetStopDeferred(true);
    suspended_ = false;
    reset_prog_mode();
    refresh();
    EnterModes();
    FollowResize();   // the size may have changed while we were away
}
