#pragma once

// A terminal without a tty, for tests: flushed cells land in an in-memory
// screen, and input comes from a scripted queue. WaitEvent never blocks:
// an empty queue is a timeout at once.

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

#include "terminal/frontbuffer.h"
#include "terminal/terminal.h"

class THeadlessTerminal : public TTerminal {
public:
    explicit THeadlessTerminal(int width = 80, int height = 25);

    TPoint Size() const override { return size_; }
    bool WaitEvent(TInputEvent& out, std::chrono::milliseconds timeout) override;
    void Flush(TScreenBuffer& screen) override;
    void Invalidate() override { front_.Invalidate(); }
    void SetColors(const TColorTable& colors) override;
    bool CanUnderline() const override { return canUnderline_; }
    // A terminal without underline, for the colour that takes its place.
    void SetCanUnderline(bool can) { canUnderline_ = can; }
    void SetTitle(const std::string& cp866Title) override { title_ = cp866Title; }
    void OfferClipboard(const TText& text) override { offered_ = text; }
    void Bell() override { ++bells_; }
    void Suspend() override { suspended_ = true; ++suspends_; }
    void StopForShell() override { stopsWhileSuspended_ += suspended_ ? 1 : 0; }
    void Resume() override;

    // --- the script ---
    void PushKey(TKeyCode code, std::uint8_t modifiers, std::uint8_t scan);
    // The scan code of the key that gives `code` is filled in.
    void PushKey(TKeyCode code, std::uint8_t modifiers = 0);
    // what: evMouseDown, evMouseUp, evMouseMove or evMouseAuto.
    void PushMouse(std::uint16_t what, TPoint where, std::uint8_t buttons, bool doubleClick = false,
                   std::uint8_t modifiers = 0);
    // The terminal takes the new size when the event is taken from the queue.
    void PushResize(int width, int height);
    // Each CP866 byte as the key that types it.
    void PushText(const std::string& cp866);
    // Each character as the key that types it, as a terminal reports it.
    void PushText(const TText& text);
    void PushEvent(const TInputEvent& event) { queue_.push_back({event, {}}); }
    std::size_t QueuedEvents() const { return queue_.size(); }

    // --- what was shown ---
    // Row y as CP866 text, one byte a column (the glyphs of the control
    // bytes as those bytes; "?" for a character CP866 lacks, a blank for the
    // tail of a wide one); as UTF-8 the way a terminal shows it (control
    // characters as their glyphs, a wide character once); and its elements.
    std::string RowText(int y) const;
    std::string RowTextUtf8(int y) const;
    TText RowElements(int y) const;
    TCell CellAt(int x, int y) const { return front_.At(x, y); }
    std::uint8_t AttrAt(int x, int y) const { return front_.At(x, y).attr; }
    TPoint CursorPos() const { return cursor_; }
    TCursorShape CursorShape() const { return shape_; }
    bool CursorVisible() const { return shape_ != TCursorShape::Hidden; }
    // Cells the last Flush sent, and the number of flushes so far.
    int LastFlushCells() const { return lastFlushCells_; }
    int FlushCount() const { return flushes_; }
    const std::string& Title() const { return title_; }
    // The text last offered to the terminal's clipboard.
    const TText& OfferedClipboard() const { return offered_; }
    int BellCount() const { return bells_; }
    const TColorTable& Colors() const { return colors_; }
    bool Suspended() const { return suspended_; }
    int SuspendCount() const { return suspends_; }
    // How often the job was stopped for the shell (between Suspend and Resume).
    int StopCount() const { return stopsWhileSuspended_; }

private:
    TPoint size_;
    TPoint shownSize_;
    struct TScripted {
        TInputEvent input;
        TPoint newSize;     // for a resize
    };
    std::deque<TScripted> queue_;
    TFrontBuffer front_;
    TPoint cursor_;
    TCursorShape shape_ = TCursorShape::Hidden;
    TColorTable colors_{};
    std::string title_;
    TText offered_;
    int lastFlushCells_ = 0;
    int flushes_ = 0;
    int bells_ = 0;
    int suspends_ = 0;
    int stopsWhileSuspended_ = 0;
    bool suspended_ = false;
    bool canUnderline_ = true;
};
