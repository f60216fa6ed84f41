/*
 * Keeps a list of subviews, back to front, and passes drawing, state, events, modal runs and data
 * records on to them. Keys and commands go to current between a pre-process and a post-process
 * pass, mouse events to the front-most view under the pointer, other events to all that want them.
 * Execute handles events until EndModal sets endState, and Valid can refuse that result and keep
 * the loop going. Event passes that visit several subviews walk a copy of the list, as a handler
 * may change it.
 */
#include "ui/group.h"

#include <algorithm>
#include <array>

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    options |= ofSelectable;
    // Takes every kind of event, so that it can pass on whatever its subviews want.
    eventMask = 0xFFFF;
}

TGroup::~TGroup() {
    current = nullptr;
    std::vector<TView*> kids;
    // With the list swapped out, nothing done while a subview is destroyed can alter the one this
    // loop walks. Each owner is cleared before the delete, so the dying view has no group to go
    // back to.
    kids.swap(children_);
    ++membership_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        (*it)->owner = nullptr;
        delete *it;
    }
}

// The subviews as a pass over them began: a view may insert, remove or
// delete others while it handles an event or draws. Every key passes
// through a few groups, so the usual few pointers stay on the stack.
class TChildren {
public:
    explicit TChildren(const TGroup& g) : group_(g), membership_(g.membership_), size_(g.children_.size()) {
        // Up to 16 pointers fit inline; with 17 the whole list goes to the heap. Data makes the
        // same test to pick the storage.
        if (size_ > inline_.size()) heap_ = g.children_;
        else std::copy(g.children_.begin(), g.children_.end(), inline_.begin());
    }
    TView* const* begin() const { return Data(); }
    TView* const* end() const { return Data() + size_; }
    // Whether v, taken from this list, is still a subview (and so alive).
    bool Still(const TView* v) const { return group_.membership_ == membership_ || group_.IndexOf(v) >= 0; }

private:
    TView* const* Data() const { return size_ > inline_.size() ? heap_.data() : inline_.data(); }

    // The group must outlive this list, because Still reads it.
    const TGroup& group_;
    // The group's change count when the copy was made. While it matches, Still needs no search;
    // after a change it looks the view up by pointer alone, without touching a view that may be
    // deleted.
    std::uint32_t membership_;
    std::size_t size_;
    std::array<TView*, 16> inline_{};
    std::vector<TView*> heap_;
};

namespace {

bool CanTakeFocus(const TView* v) {
    return (v->options & ofSelectable) && (v->state & sfVisible) && !(v->state & sfDisabled);
}

}  // namespace

// ---- membership

int TGroup::IndexOf(const TView* view) const {
    auto it = std::find(children_.begin(), children_.end(), view);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void TGroup::Link(TView* view, int index) {
    // A target that is not a subview arrives as -1 and puts the view at index 0, behind the
    // others.
    index = std::clamp(index, 0, static_cast<int>(children_.size()));
    children_.insert(children_.begin() + index, view);
    // Tells passes already under way that their copy may be out of date.
    ++membership_;
}

void TGroup::Unlink(TView* view) {
    int i = IndexOf(view);
    if (i >= 0) children_.erase(children_.begin() + i);
    ++membership_;
}

void TGroup::Insert(TView* view) { InsertBefore(view, nullptr); }

void TGroup::InsertBefore(TView* view, TView* target) {
    if (!view || view == this) return;
    // Must come before the index is looked up: when the view is already in this group, taking it
    // out shifts the positions.
    if (view->owner) view->owner->Remove(view);
    Link(view, target ? IndexOf(target) : static_cast<int>(children_.size()));
    view->owner = this;
    if (view->options & ofCenterX) view->origin.x = (size.x - view->size.x) / 2;
    if (view->options & ofCenterY) view->origin.y = (size.y - view->size.y) / 2;
    if (state & sfActive) view->SetState(sfActive, true);
    if ((view->state & sfVisible) && (state & sfExposed)) {
        view->SetState(sfExposed, true);
        if (view->state & sfShadow) DrawView();
        else view->DrawView();
    }
    // The first selectable view becomes current by itself; later ones do so only with ofTopSelect.
    bool selectable = (view->options & ofSelectable) && (view->state & sfVisible);
    if (selectable && (!current || (view->options & ofTopSelect))) view->Select();
}

void TGroup::Remove(TView* view) {
    if (!view || view->owner != this) return;
    bool shown = (view->state & sfVisible) && (state & sfExposed);
    // The view gives up focus and selection while it is still linked, and its owner is cleared
    // only after the last state change below.
    if (current == view) SetCurrent(nullptr);
    Unlink(view);
    if (view->state & sfExposed) view->SetState(sfExposed, false);
    if (view->state & sfActive) view->SetState(sfActive, false);
    view->owner = nullptr;
    if (!current) {
        // The front-most selectable view takes over (the next window).
        auto it = std::find_if(children_.rbegin(), children_.rend(), CanTakeFocus);
        if (it != children_.rend()) SetCurrent(*it);
    }
    if (shown) DrawView();
}

void TGroup::Delete(TView* view) {
    if (!view || view->owner != this) return;
    Remove(view);
    delete view;
}

// ---- selection

void TGroup::SetCurrent(TView* view, TSelectMode mode) {
    if (current == view) return;
    TView* old = current;
    if (old) {
        // Focus goes before selection here and comes after it below, so a view has focus only
        // while it is selected.
        if (state & sfFocused) old->SetState(sfFocused, false);
        // Enter and Leave bracket a modal run. The view left behind on Enter, and the one returned
        // to on Leave, have the bit changed directly, so their SetState does not run for it.
        if (mode != TSelectMode::Enter) old->SetState(sfSelected, false);
        else old->state &= static_cast<std::uint16_t>(~sfSelected);
    }
    current = view;
    if (view) {
        if (mode != TSelectMode::Leave) view->SetState(sfSelected, true);
        else view->state |= sfSelected;
        // If the group has no focus now, SetState passes it to current when the group gets it.
        if (state & sfFocused) view->SetState(sfFocused, true);
    }
}

// The next view in Tab order that can take the focus, or nullptr.
static TView* FindNext(const std::vector<TView*>& kids, TView* current, bool backwards) {
    int n = static_cast<int>(kids.size());
    if (n == 0) return nullptr;
    // With no current view, the start is chosen so that the first step lands on an end of the
    // list: index 0 forwards, n - 1 backwards.
    int start = 0;
    auto it = std::find(kids.begin(), kids.end(), current);
    if (it != kids.end()) start = static_cast<int>(it - kids.begin());
    else start = backwards ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        // C++ keeps the sign in %, hence the added n: among 4 views, one step back from 0 gives
        // (-1 % 4 + 4) % 4 = 3.
        int i = ((start + (backwards ? -step : step)) % n + n) % n;
        if (kids[i] != current && CanTakeFocus(kids[i])) return kids[i];
    }
    return nullptr;
}

bool TGroup::FocusNext(bool backwards) {
    TView* next = FindNext(children_, current, backwards);
    return next ? next->Focus() : false;
}

void TGroup::SelectNext(bool backwards) {
    if (TView* next = FindNext(children_, current, backwards)) next->Select();
}

void TGroup::ForEach(const std::function<void(TView*)>& f) {
    TChildren kids(*this);
    for (TView* v : kids)
        if (kids.Still(v)) f(v);
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& f) const {
    // This walks the list itself, not a copy, so f must not insert or remove subviews.
    for (TView* v : children_)
        if (f(v)) return v;
    return nullptr;
}

TView* TGroup::FocusedLeaf() {
    // Follows the chain of current views down. A group with no current view is itself the answer,
    // so the result is not null.
    TView* v = this;
    while (TGroup* g = v->AsGroup()) {
        if (!g->current) return g;
        v = g->current;
    }
    return v;
}

// ---- drawing

void TGroup::Lock() { ++lockFlag_; }

void TGroup::Unlock() {
    // Locks nest: only the last Unlock draws, and one without a matching Lock does nothing.
    if (lockFlag_ == 0 || --lockFlag_ > 0) return;
    if (drawPending_) {
        drawPending_ = false;
        DrawView();
    }
}

void TGroup::Redraw() { DrawView(); }

void TGroup::Draw() {
    for (TView* v : TChildren(*this)) v->DrawView();
}

void TGroup::ChangeBounds(const TRect& bounds) {
    // size still holds the old extent here. Going from 80x25 to 100x30 gives (20, 5), from which
    // each subview works out its new bounds; a mere move gives (0, 0) and leaves them alone.
    TPoint delta = (bounds.b - bounds.a) - size;
    Lock();
    SetBounds(bounds);
    if (delta.x != 0 || delta.y != 0) {
        for (TView* v : TChildren(*this)) {
            TRect r;
            v->CalcBounds(r, delta);
            v->ChangeBounds(r);
        }
    }
    DrawView();
    Unlock();
}

// ---- state

void TGroup::SetState(std::uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if (aState & (sfActive | sfDragging)) {
        Lock();
        for (TView* v : TChildren(*this))
            v->SetState(static_cast<std::uint16_t>(aState & (sfActive | sfDragging)), enable);
        Unlock();
    }
    if ((aState & sfFocused) && current) current->SetState(sfFocused, enable);
    // Hidden subviews are not exposed along with the group, but all of them lose the state with
    // it.
    if (aState & sfExposed) {
        for (TView* v : TChildren(*this))
            if (!enable || (v->state & sfVisible)) v->SetState(sfExposed, enable);
    }
}

std::uint16_t TGroup::GetHelpCtx() {
    std::uint16_t h = current ? current->GetHelpCtx() : std::uint16_t{hcNoContext};
    return h != hcNoContext ? h : TView::GetHelpCtx();
}

bool TGroup::Valid(std::uint16_t command) {
    // Releasing the focus concerns only the current view, and only if it has ofValidate. Other
    // commands ask the subviews in turn until one refuses.
    if (command == cmReleasedFocus)
        return !current || !(current->options & ofValidate) || current->Valid(command);
    return !FirstThat([command](TView* v) { return !v->Valid(command); });
}

// ---- events

namespace {

void Deliver(TView* v, TEvent& event) {
    if (!v || event.what == evNothing) return;
    // Broadcasts still reach a disabled view.
    if ((v->state & sfDisabled) && (event.what & (evMouse | evKeyboard | evCommand))) return;
    if (event.what & v->eventMask) v->HandleEvent(event);
}

}  // namespace

void TGroup::RouteFocused(TEvent& event) {
    const TChildren kids(*this);
    phase = TPhase::PreProcess;
    for (TView* v : kids)
        if (kids.Still(v) && (v->options & ofPreProcess)) Deliver(v, event);
    phase = TPhase::Focused;
    // current is read afresh, as the first pass may have changed it. One with ofPreProcess has had
    // its turn there.
    if (current && !(current->options & ofPreProcess)) Deliver(current, event);
    phase = TPhase::PostProcess;
    for (TView* v : kids)
        if (kids.Still(v) && (v->options & ofPostProcess) && v != current) Deliver(v, event);
    phase = TPhase::Focused;
}

void TGroup::RoutePositional(TEvent& event) {
    // Front to back, the reverse of drawing order. The search ends at the first view under the
    // pointer, even if it ignores the event, and returning at once means the iterator is not used
    // after a handler may have changed the list.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if ((*it)->ContainsMouse(event)) {
            Deliver(*it, event);
            return;
        }
    }
}

void TGroup::RouteToAll(TEvent& event) {
    const TChildren kids(*this);
    for (TView* v : kids) {
        if (event.what == evNothing) return;
        if (kids.Still(v) && (event.what & v->eventMask)) v->HandleEvent(event);
    }
}

void TGroup::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evNothing) return;
    if (event.what & (evKeyboard | evCommand)) RouteFocused(event);
    else if (event.what & evMouse) RoutePositional(event);
    else RouteToAll(event);
}

// ---- modal runs

std::uint16_t TGroup::ExecView(TView* view) {
    if (!view) return cmCancel;
    TGroup* savedOwner = view->owner;
    TView* savedTop = theTopView;
    TView* savedCurrent = current;
    TCommandSet savedCommands;
    GetCommands(savedCommands);

    theTopView = view;
    view->SetState(sfModal, true);
    // A view without an owner is a guest for the run: it is removed afterwards but not deleted, so
    // it stays with the caller.
    if (!savedOwner) Insert(view);
    SetCurrent(view, TSelectMode::Enter);
    std::uint16_t result = view->Execute();
    if (!savedOwner) Remove(view);
    // Remove may have made another view current. The earlier one returns only if it is still in
    // the list, since the run may have deleted it.
    if (savedCurrent && IndexOf(savedCurrent) >= 0) SetCurrent(savedCurrent, TSelectMode::Leave);
    view->SetState(sfModal, false);
    // Undoes changes made to the command set during the run.
    SetCommands(savedCommands);
    theTopView = savedTop;
    return result;
}

std::uint16_t TGroup::Execute() {
    for (;;) {
        // Zero means still running, so a command of 0 cannot end the loop. After a refusal by
        // Valid the reset lets the run continue.
        endState = 0;
        while (endState == 0) {
            TEvent event;
            GetEvent(event);
            HandleEvent(event);
            // An abort ends the run without asking Valid, but a result already set by the handler
            // goes first.
            if (endState == 0 && ModalAborted()) return owner ? cmCancel : cmQuit;
        }
        if (Valid(endState)) return endState;
    }
}

void TGroup::EndModal(std::uint16_t command) {
    if (state & sfModal) endState = command;
    else TView::EndModal(command);
}

// ---- data records

std::size_t TGroup::DataSize() {
    // Fields lie end to end with no alignment, unlike in TDialog: a 1-byte field and a 2-byte one
    // take 3 bytes, the second at offset 1.
    std::size_t n = 0;
    for (TView* v : children_) n += v->DataSize();
    return n;
}

void TGroup::GetData(void* rec) {
    auto* p = static_cast<unsigned char*>(rec);
    for (TView* v : children_) {
        v->GetData(p);
        p += v->DataSize();
    }
}

void TGroup::SetData(const void* rec) {
    auto* p = static_cast<const unsigned char*>(rec);
    // Has to keep the order and steps of GetData, or fields would reach the wrong views.
    for (TView* v : children_) {
        v->SetData(p);
        p += v->DataSize();
    }
}
