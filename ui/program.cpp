#include "ui/program.h"

#include <algorithm>

#include "ui/commands.h"

TProgram* Application = nullptr;

TClock ProgramClock() { return Application && Application->clock ? Application->clock : TClock(SystemDateTime); }

TProgram::TProgram(TTerminal& term)
    : TGroup(TRect(TPoint{0, 0}, term.Size())), terminal(term) {
    Application = this;
    appPalette = DefaultAppPalette();
    colors_ = StandardVgaColors();
    clock = SystemDateTime;
    screenBuffer.Resize(size.x, size.y);
    screen = &screenBuffer;
    state = sfVisible | sfSelected | sfFocused | sfActive | sfModal | sfExposed;
    options = 0;
    terminal.SetColors(colors_);
}

TProgram::~TProgram() {
    // Nothing is drawn while the views go away.
    state &= static_cast<std::uint16_t>(~sfExposed);
    screen = nullptr;
    while (Last()) Delete(Last());
    if (Application == this) Application = nullptr;
}

void TProgram::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    TRect r = GetExtent();
    statusLine = InitStatusLine(r);
    menuBar = InitMenuBar(r);
    desktop = InitDesktop(r);
    Lock();
    if (desktop) Insert(desktop);
    if (statusLine) Insert(statusLine);
    if (menuBar) Insert(menuBar);
    Unlock();
    TakeResize();
}

TStatusLine* TProgram::InitStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    auto* s = new TStatusLine(r, {TStatusDef{0, 0xFFFF, StandardStatusKeys()}});
    return s;
}

TMenuBar* TProgram::InitMenuBar(TRect) { return nullptr; }

TDesktop* TProgram::InitDesktop(TRect r) {
    if (menuBar) r.a.y += 1;
    if (statusLine) r.b.y -= 1;
    return new TDesktop(r);
}

void TProgram::Run() {
    Initialize();
    Execute();
}

// ---- events

void TProgram::PutEvent(const TEvent& event) { pending_.push_back(event); }

void TProgram::GetEvent(TEvent& event) {
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
    } else if (!NextInput(event)) {
        event = TEvent{};
    }
    if (!statusLine || tooSmall_) return;
    bool onStatus = false;
    if (event.what == evMouseDown) {
        // Only when the status line is the front-most view under the mouse.
        const auto& kids = Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if ((*it)->ContainsMouse(event)) {
                onStatus = *it == statusLine;
                break;
            }
        }
    }
    if (event.what == evKeyDown || onStatus) statusLine->HandleEvent(event);
}

// Flushes the screen and waits for the next input event; false when the
// wait ended without one (the idle step has then run) or the program is
// ending. While a button is held, the silence becomes evMouseAuto.
bool TProgram::NextInput(TEvent& event) {
    for (;;) {
        if (!tooSmall_) PlaceCursor();
        terminal.Flush(screenBuffer);
        if (!terminating_ && terminationRequested && terminationRequested()) Terminate();
        if (terminating_) return false;
        // After input, a look without waiting: when nothing more is there,
        // the idle step runs before the program sleeps, so the clock, the
        // status line and the menus follow at once, even under fast typing.
        const bool poll = idleDue_;
        std::chrono::milliseconds timeout{0};
        if (!poll) timeout = mouseHeld_ ? (mouseAutoStarted_ ? kMouseAutoRepeat : kMouseAutoDelay) : UntilNextSecond();
        TInputEvent in;
        if (!terminal.WaitEvent(in, timeout)) {
            idleDue_ = false;
            if (!poll && mouseHeld_ && !tooSmall_) {
                mouseAutoStarted_ = true;
                event = TEvent{};
                event.what = evMouseAuto;
                event.mouse = lastMouse_;
                event.mouse.doubleClick = false;
                return true;
            }
            Idle();
            return false;
        }
        if (in.resized) {
            TakeResize();
            continue;
        }
        idleDue_ = true;
        event = in.event;
        if (event.what & evMouse) {
            if (event.what == evMouseDown) {
                mouseHeld_ = true;
                mouseAutoStarted_ = false;
            } else if (event.what == evMouseUp) {
                mouseHeld_ = false;
            }
            lastMouse_ = event.mouse;
        }
        if (tooSmall_) continue;  // nothing to act on until the screen is usable
        return true;
    }
}

void TProgram::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode >= kbAlt1 && event.keyDown.keyCode <= kbAlt9 && desktop) {
        TEvent e;
        e.what = evBroadcast;
        e.message.command = cmSelectWindowNum;
        e.message.infoLong = ((event.keyDown.keyCode - kbAlt1) >> 8) + 1;
        desktop->HandleEvent(e);
        if (e.what == evNothing) ClearEvent(event);
    }
    TGroup::HandleEvent(event);
    if (event.what == evCommand && event.message.command == cmQuit) {
        EndModal(cmQuit);
        ClearEvent(event);
    }
}

const TPalette& TProgram::GetPalette() const { return appPalette; }

bool TProgram::ModalAborted() const { return terminating_; }

void TProgram::Idle() {
    if (statusLine) statusLine->Update();
    if (commandSetChanged) {
        commandSetChanged = false;
        Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    }
}

// Nothing that is shown changes without input but the clock's seconds, so
// the program sleeps until the next one (never longer than kIdleInterval).
std::chrono::milliseconds TProgram::UntilNextSecond() const {
    if (!clock) return kIdleInterval;
    const int hundredths = std::clamp(clock().hundredths, 0, 99);
    return std::min(kIdleInterval, std::chrono::milliseconds{(100 - hundredths) * 10});
}

void TProgram::Terminate() { terminating_ = true; }

// ---- dialogs

TView* TProgram::ValidView(TView* view) {
    if (!view) return nullptr;
    if (!view->Valid(cmValid)) {
        delete view;
        return nullptr;
    }
    return view;
}

std::uint16_t TProgram::ExecuteDialog(TView* dialog, void* data) {
    TView* d = ValidView(dialog);
    if (!d) return cmCancel;
    if (data) d->SetData(data);
    TGroup* host = desktop ? static_cast<TGroup*>(desktop) : this;
    std::uint16_t result = host->ExecView(d);
    if (result != cmCancel && data) d->GetData(data);
    delete d;
    return result;
}

// ---- screen

void TProgram::TakeResize() {
    TPoint s = terminal.Size();
    TPoint mn = MinScreenSize();
    screenBuffer.Resize(s.x, s.y);
    terminal.Invalidate();
    if (s.x < mn.x || s.y < mn.y) {
        tooSmall_ = true;
        screen = nullptr;  // views draw nowhere until the screen is usable
        ShowTooSmallNotice();
        return;
    }
    tooSmall_ = false;
    screen = &screenBuffer;
    // Draws everything once, also when the size stayed (Resume).
    ChangeBounds(TRect(0, 0, s.x, s.y));
}

// Fills the screen with the size it needs in place of the views, which
// do not fit.
void TProgram::ShowTooSmallNotice() {
    TPoint mn = MinScreenSize();
    std::string text = "Terminal too small: " + std::to_string(mn.x) + "x" + std::to_string(mn.y) + " needed";
    for (int y = 0; y < screenBuffer.Height(); ++y)
        for (int x = 0; x < screenBuffer.Width(); ++x) screenBuffer.Put(x, y, TCell{' ', 0x07});
    // Word by word over the rows, so the needed size shows even in a
    // terminal narrower than the sentence.
    int x = 0, y = 0;
    std::size_t at = 0;
    while (at < text.size() && y < screenBuffer.Height()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const int len = static_cast<int>(end - at);
        if (x > 0 && x + len > screenBuffer.Width()) {
            x = 0;
            ++y;
            continue;
        }
        for (std::size_t i = at; i < end; ++i, ++x)
            screenBuffer.Put(x, y, TCell{static_cast<std::uint8_t>(text[i]), 0x07});
        ++x;
        at = end + 1;
    }
    screenBuffer.SetCursor({0, 0}, TCursorShape::Hidden);
}

void TProgram::PlaceCursor() {
    TView* leaf = FocusedLeaf();
    // While a menu or another modal view outside the focused chain runs, the
    // cursor belongs to it, not to the view it covers.
    bool insideTop = !theTopView;
    for (TView* v = leaf; v && !insideTop; v = v->owner) insideTop = v == theTopView;
    bool shown = leaf && leaf != this && insideTop && (leaf->state & sfCursorVis) && (leaf->state & sfFocused) &&
                 leaf->IsCellVisible(leaf->cursor.x, leaf->cursor.y);
    if (!shown) {
        screenBuffer.SetCursor(screenBuffer.Cursor(), TCursorShape::Hidden);
        return;
    }
    screenBuffer.SetCursor(leaf->MakeGlobal(leaf->cursor),
                           (leaf->state & sfCursorIns) ? TCursorShape::Block : TCursorShape::Normal);
}

// ---- colours and the terminal

TColorTable TProgram::StandardVgaColors() {
    return {{{0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
             {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
             {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
             {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}}};
}

void TProgram::SetVgaRegisters(const std::array<TRgb, 8>& low) {
    std::copy(low.begin(), low.end(), colors_.begin());
    terminal.SetColors(colors_);
    terminal.Invalidate();
}

void TProgram::Suspend() { terminal.Suspend(); }

void TProgram::Resume() {
    terminal.Resume();
    TakeResize();
}

void TProgram::SuspendToShell() {
    Suspend();
    terminal.StopForShell();
    Resume();
}

void TProgram::SetTitle(const std::string& cp866Title) { terminal.SetTitle(cp866Title); }

void TProgram::Bell() { terminal.Bell(); }

void TProgram::OfferClipboard(const TText& text) { terminal.OfferClipboard(text); }
