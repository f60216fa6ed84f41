/*
 * Keeps a view's place, state and path to events, mostly by walking up the owner chain:
 * coordinates, clipping, focus, events and modal aborts are settled there. Locate clamps the size,
 * then goes through ChangeBounds to SetBounds. SetState turns flag changes into redraws, exposure
 * and focus broadcasts. The enabled commands and theTopView are shared by the whole program, and a
 * changed command set raises commandSetChanged instead of telling the views at once.
 */
#include "ui/view.h"

#include <algorithm>
#include <climits>

#include "ui/group.h"

TView* TView::theTopView = nullptr;
bool TView::commandSetChanged = false;

namespace {

// The program-wide enabled commands: everything except the window commands,
// which a selected window enables by its flags.
TCommandSet& CurCommands() {
    static TCommandSet set = [] {
        TCommandSet s;
        s.EnableAll();
        for (std::uint16_t c : {cmZoom, cmClose, cmResize, cmNext, cmPrev}) s.DisableCmd(c);
        return s;
    }();
    return set;
}

}  // namespace

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
    // TopView returns this pointer unchecked, so it must not outlive the view.
    if (theTopView == this) theTopView = nullptr;
    if (owner) owner->Remove(this);
}

// ---- geometry

TRect TView::GetBounds() const { return TRect(origin, origin + size); }

TRect TView::GetExtent() const { return TRect(0, 0, size.x, size.y); }

TRect TView::GetClipRect() const {
    TRect clip = GetBounds();
    if (owner) clip.Intersect(owner->GetClipRect());
    // The intersection was made in the owner's coordinates. Bounds (5,2)-(15,6) under an owner
    // clip of (0,0)-(12,20) become (5,2)-(12,6), then (0,0)-(7,4) here.
    clip.Move(-origin.x, -origin.y);
    return clip;
}

void TView::SetBounds(const TRect& bounds) {
    origin = bounds.a;
    size = bounds.b - bounds.a;
}

void TView::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    DrawView();
}

void TView::CalcBounds(TRect& bounds, TPoint delta) {
    bounds = GetBounds();
    // The owner must already have its new size; grow recovers the old one as newSize - d.
    TPoint s = owner ? owner->size : size;
    auto grow = [this](int& v, int newSize, int d) {
        if (growMode & gfGrowRel) {
            int old = newSize - d;
            // Adding old / 2 rounds to the nearest cell: edge 23, with the owner going from 80 to
            // 100, gives (2300 + 40) / 80 = 29.
            if (old > 0) v = (v * newSize + old / 2) / old;
        } else {
            v += d;
        }
    };
    if (growMode & gfGrowLoX) grow(bounds.a.x, s.x, delta.x);
    if (growMode & gfGrowHiX) grow(bounds.b.x, s.x, delta.x);
    if (growMode & gfGrowLoY) grow(bounds.a.y, s.y, delta.y);
    if (growMode & gfGrowHiY) grow(bounds.b.y, s.y, delta.y);
    ClampToSizeLimits(bounds);
}

void TView::ClampToSizeLimits(TRect& bounds) {
    TPoint mn, mx;
    SizeLimits(mn, mx);
    // std::clamp needs low <= high, so a minimum above the maximum wins.
    bounds.b.x = bounds.a.x + std::clamp(bounds.Width(), mn.x, std::max(mn.x, mx.x));
    bounds.b.y = bounds.a.y + std::clamp(bounds.Height(), mn.y, std::max(mn.y, mx.y));
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
    min = {0, 0};
    max = owner ? owner->size : TPoint{INT_MAX / 4, INT_MAX / 4};
}

void TView::Locate(TRect bounds) {
    ClampToSizeLimits(bounds);
    if (bounds == GetBounds()) return;
    if (!owner || !(state & sfVisible)) {
        ChangeBounds(bounds);
        return;
    }
    // The old place must be painted again too: redraw the owner once.
    owner->Lock();
    ChangeBounds(bounds);
    owner->DrawView();
    owner->Unlock();
}

void TView::MoveTo(int x, int y) { Locate(TRect(TPoint{x, y}, TPoint{x, y} + size)); }

void TView::GrowTo(int x, int y) { Locate(TRect(origin, origin + TPoint{x, y})); }

TPoint TView::MakeGlobal(TPoint local) const {
    for (const TView* v = this; v; v = v->owner) local = local + v->origin;
    return local;
}

TPoint TView::MakeLocal(TPoint global) const {
    for (const TView* v = this; v; v = v->owner) global = global - v->origin;
    return global;
}

bool TView::MouseInView(TPoint globalWhere) const { return GetExtent().Contains(MakeLocal(globalWhere)); }

bool TView::ContainsMouse(const TEvent& event) const {
    return (state & sfVisible) && MouseInView(event.mouse.where);
}

// ---- events

void TView::HandleEvent(TEvent& event) {
    if (event.what == evMouseDown && (options & ofSelectable) && !(state & (sfSelected | sfDisabled))) {
        bool focused = Focus();
        // A derived HandleEvent that calls this first then sees evNothing, so the selecting click
        // does nothing more.
        if (!focused || !(options & ofFirstClick)) ClearEvent(event);
    }
}

void TView::GetEvent(TEvent& event) {
    if (owner) owner->GetEvent(event);
    else event.what = evNothing;
}

void TView::PutEvent(const TEvent& event) {
    if (owner) owner->PutEvent(event);
}

void TView::ClearEvent(TEvent& event) {
    event.what = evNothing;
    // Message returns this pointer to its caller as the view that handled the event.
    event.message.infoPtr = this;
}

bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
    // Events outside the mask are taken and dropped while waiting.
    do {
        GetEvent(event);
        if (ModalAborted()) {
            event.what = evMouseUp;   // the program is ending: let go
            return false;
        }
    } while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

void TView::KeyEvent(TEvent& event) {
    do {
        GetEvent(event);
        if (ModalAborted()) {
            event = TEvent{};         // the program is ending: as if Esc
            event.what = evKeyDown;
            event.keyDown.keyCode = kbEsc;
            return;
        }
    } while (event.what != evKeyDown);
}

// ---- state

void TView::SetState(std::uint16_t aState, bool enable) {
    if (enable) state |= aState;
    else state &= static_cast<std::uint16_t>(~aState);
    if (!owner) return;
    if (aState & sfVisible) {
        // A view shown inside an unexposed owner stays unexposed. The nested call is virtual, so
        // an override sees the exposure change too.
        if (owner->state & sfExposed) SetState(sfExposed, enable);
        if (enable) {
            // The shadow lies outside the view's own cells, so the owner has to paint it.
            if (state & sfShadow) owner->DrawView();
            else DrawView();
        } else {
            owner->DrawView();
        }
        // A hidden view must not stay current. If SelectNext leaves it current, the next line
        // leaves the owner with no current view.
        if (!enable && owner->current == this) owner->SelectNext(false);
        if (!enable && owner->current == this) owner->SetCurrent(nullptr);
    }
    if (aState & sfShadow) owner->DrawView();
    if (aState & sfFocused)
        Message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
}

// Doesn't ask the current view whether it may be left; Focus does that first.
void TView::Select() {
    if (!(options & ofSelectable) || !owner) return;
    if (options & ofTopSelect) MakeFirst();
    owner->SetCurrent(this, TSelectMode::Normal);
}

bool TView::Focus() {
    // Stopping at a modal view keeps the walk up the owners from moving the focus outside it.
    if (state & (sfSelected | sfModal)) return true;
    if (!owner) return true;
    // Owners come first, so a refusal further out stops the move before this level changes.
    if (!owner->Focus()) return false;
    TView* cur = owner->current;
    if (cur && cur != this && !cur->Valid(cmReleasedFocus)) return false;
    Select();
    // Select does nothing for a view without ofSelectable, so the flag is read back rather than
    // assumed.
    return (state & sfSelected) != 0;
}

void TView::Show() {
    if (!(state & sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
    if (state & sfVisible) SetState(sfVisible, false);
}

void TView::MakeFirst() {
    if (!owner || owner->Last() == this) return;
    PutInFrontOf(owner->Last());
}

void TView::PutInFrontOf(TView* target) {
    if (!owner || target == this) return;
    TGroup* g = owner;
    g->Unlink(this);
    // Look the target up after Unlink, since removal shifts indices. Moving A in front of B in A B
    // C: B is now at 0, so A goes to 1, giving B A C.
    int index = target ? g->IndexOf(target) + 1 : 0;
    g->Link(this, index);
    if (state & sfShadow) g->DrawView();
    else DrawView();
}

std::uint16_t TView::GetHelpCtx() { return (state & sfDragging) ? std::uint16_t{hcDragging} : helpCtx; }

bool TView::Valid(std::uint16_t) { return true; }

// ---- modal execution

std::uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(std::uint16_t command) {
    TView* top = TopView();
    // When this view is itself the top one, nothing happens here; a view that runs a modal loop
    // must override this to end it.
    if (top && top != this) top->EndModal(command);
}

TView* TView::TopView() {
    if (theTopView) return theTopView;
    TView* v = this;
    while (v->owner && !(v->state & sfModal)) v = v->owner;
    return v;
}

bool TView::ModalAborted() const { return owner ? owner->ModalAborted() : false; }

// ---- data

std::size_t TView::DataSize() { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

// ---- commands

bool TView::CommandEnabled(std::uint16_t command) { return CurCommands().Has(command); }

void TView::EnableCommand(std::uint16_t command) {
    // Returning early keeps commandSetChanged from being raised when nothing changed.
    if (CurCommands().Has(command)) return;
    CurCommands().EnableCmd(command);
    commandSetChanged = true;
}

void TView::DisableCommand(std::uint16_t command) {
    if (!CurCommands().Has(command)) return;
    CurCommands().DisableCmd(command);
    commandSetChanged = true;
}

void TView::EnableCommands(const TCommandSet& commands) { SetCmdState(commands, true); }
void TView::DisableCommands(const TCommandSet& commands) { SetCmdState(commands, false); }

void TView::GetCommands(TCommandSet& commands) { commands = CurCommands(); }

void TView::SetCommands(const TCommandSet& commands) {
    if (CurCommands() == commands) return;
    CurCommands() = commands;
    commandSetChanged = true;
}

void TView::SetCmdState(const TCommandSet& commands, bool enable) {
    // Works on a copy so that SetCommands can compare it with the current set and flag only a real
    // difference.
    TCommandSet s = CurCommands();
    if (enable) s.EnableCmd(commands);
    else s.DisableCmd(commands);
    SetCommands(s);
}

TView* TView::NextView() const {
    if (!owner) return nullptr;
    int i = owner->IndexOf(this);
    const auto& c = owner->Children();
    return i + 1 < static_cast<int>(c.size()) ? c[i + 1] : nullptr;
}

TView* TView::PrevView() const {
    if (!owner) return nullptr;
    int i = owner->IndexOf(this);
    return i > 0 ? owner->Children()[i - 1] : nullptr;
}

TView* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr) {
    if (!receiver) return nullptr;
    TEvent event;
    event.what = what;
    event.message.command = command;
    event.message.infoPtr = infoPtr;
    receiver->HandleEvent(event);
    // Handlers must use ClearEvent: setting what to evNothing alone would leave the caller's
    // infoPtr here, to be returned as if it were a view.
    return event.what == evNothing ? static_cast<TView*>(event.message.infoPtr) : nullptr;
}
