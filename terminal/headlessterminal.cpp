/*
 * Plays a scripted queue of input to the program and keeps what it draws in memory. The Push
 * methods append events, the key ones built by the shared keymap, and WaitEvent hands them out in
 * order. Flush brings the front buffer up to date, and the row readers look there, so they show
 * the last flush and not later drawing.
 */
#include "terminal/headlessterminal.h"

#include "system/cp866.h"
#include "terminal/keymap.h"
#include "text/unicode.h"
#include "terminal/vgapalette.h"

THeadlessTerminal::THeadlessTerminal(int width, int height)
    : size_{width, height}, colors_(StandardVgaColors()) {}

bool THeadlessTerminal::WaitEvent(TInputEvent& out, std::chrono::milliseconds) {
    if (queue_.empty()) return false;
    out = queue_.front().input;
    // Read before pop_front destroys the entry. PushEvent queues a default newSize, so a resize
    // needs PushResize to carry its size.
    if (out.resized) size_ = queue_.front().newSize;
    queue_.pop_front();
    return true;
}

void THeadlessTerminal::Flush(TScreenBuffer& screen) {
    ++flushes_;
    lastFlushCells_ = front_.Update(screen, [](int, int, const TCell*, int) {});
    // Kept apart from size_, which may already have changed through a resize not yet drawn.
    shownSize_ = TPoint{screen.Width(), screen.Height()};
    cursor_ = screen.Cursor();
    shape_ = screen.CursorShape();
}

void THeadlessTerminal::SetColors(const TColorTable& colors) {
    colors_ = colors;
    front_.Invalidate();
}

void THeadlessTerminal::Resume() {
    suspended_ = false;
    front_.Invalidate();
}

void THeadlessTerminal::PushKey(TKeyCode code, std::uint8_t modifiers, std::uint8_t scan) {
    TInputEvent e;
    e.event.what = evKeyDown;
    e.event.keyDown = TKeyDownEvent{code, modifiers, scan};
    queue_.push_back({e, {}});
}

void THeadlessTerminal::PushKey(TKeyCode code, std::uint8_t modifiers) {
    // The high byte alone can differ from the scan: Alt-Up is 9800h, but its key is 48h.
    PushKey(code, modifiers, PhysicalScanOf(code));
}

void THeadlessTerminal::PushMouse(std::uint16_t what, TPoint where, std::uint8_t buttons, bool doubleClick,
                                  std::uint8_t modifiers) {
    TInputEvent e;
    e.event.what = what;
    e.event.mouse = TMouseEvent{where, buttons, doubleClick, modifiers};
    queue_.push_back({e, {}});
}

void THeadlessTerminal::PushResize(int width, int height) {
    TInputEvent e;
    e.resized = true;
    queue_.push_back({e, TPoint{width, height}});
}

void THeadlessTerminal::PushText(const std::string& cp866) {
    for (char ch : cp866) {
        TInputEvent e;
        e.event.what = evKeyDown;
        // A line feed (0Ah) becomes Ctrl-J, code 240Ah; only 0Dh gives Enter.
        e.event.keyDown = CharKeyEvent(static_cast<std::uint8_t>(ch), 0);
        queue_.push_back({e, {}});
    }
}

void THeadlessTerminal::PushText(const TText& text) {
    for (const char32_t c : CodePointsOfText(text)) {
        TInputEvent e;
        e.event.what = evKeyDown;
        e.event.keyDown = TextKeyEvent(c, 0);
        queue_.push_back({e, {}});
    }
}

TText THeadlessTerminal::RowElements(int y) const {
    TText row;
    if (y < 0 || y >= shownSize_.y) return row;
    for (int x = 0; x < shownSize_.x; ++x) row += front_.At(x, y).ch;
    return row;
}

std::string THeadlessTerminal::RowText(int y) const {
    std::string row;
    for (const char32_t element : RowElements(y)) {
        // WideTail is tested first because it marks a column and is no character to convert. One
        // byte per element keeps string offsets equal to columns.
        const int b = element == WideTail ? ' ' : UnicodeToCp866(element);
        row += b >= 0 ? static_cast<char>(b) : '?';
    }
    return row;
}

std::string THeadlessTerminal::RowTextUtf8(int y) const {
    TText shown = RowElements(y);
    // Left as they are, these would come out as control characters in the UTF-8 string.
    for (char32_t& element : shown)
        if (element < 0x20 || element == 0x7F) element = Cp866ToUnicode(static_cast<std::uint8_t>(element));
    return Utf8FromText(shown);
}
