// The modal loop of an open menu (bar or box): keys and the mouse move the
// highlight, open submenus and choose an item.

#include "ui/group.h"
#include "ui/menubox.h"
#include "ui/menuview.h"
#include "text/strutil.h"

namespace {

// Whether the mouse stands over one of the menus that opened `m`.
bool InParents(const TMenuView* m, TPoint where) {
    // Starts at the parent, so the menu's own area does not count.
    for (const TMenuView* p = m->parentMenu; p; p = p->parentMenu)
        if (p->MouseInView(where)) return true;
    return false;
}

}  // namespace

// Runs the current item's submenu as a nested loop and returns its outcome. The current item must
// have a submenu; both callers check this first.
TMenuView::TResult TMenuView::OpenSubMenu() {
    TMenuItem& item = menu->items[current];
    TRect r = GetItemRect(current);
    // A bar drops the box directly below the name; a box sets the next one 2 columns in and one
    // row below the item. origin turns the item's local position into the owner's coordinates.
    TPoint where = IsBar() ? origin + TPoint{r.a.x, r.b.y} : origin + TPoint{r.a.x + 2, r.b.y};
    TRect limits = owner ? owner->GetExtent() : GetBounds();
    TMenuView* box = NewSubView(TMenuBox::BoxBounds(*item.subMenu, where, limits), item.subMenu.get(), this);
    if (!owner) {
        delete box;
        return {TOutcome::Close, 0};
    }
    // The box goes into the owner, not into this menu, so it can reach past the menu's bounds. It
    // is there only while its Run lasts.
    owner->Insert(box);
    TResult result = box->Run(false);
    owner->Delete(box);
    return result;
}

// Each open menu has its own Run, nested in that of its parent, and the outcome tells the parent
// what to do next. Command and CloseAll unwind every level, Close ends one, Left and Right travel
// up to the bar, and Parent means an event was put back for the parent to read.
TMenuView::TResult TMenuView::Run(bool openCurrent) {
    TView* savedTop = theTopView;
    theTopView = this;
    // Only the outermost menu refreshes the disabled flags. UpdateMenu covers the submenus too, so
    // nested boxes find them up to date.
    if (!parentMenu) {
        RefreshCommands();
        UpdateMenu(menu);
    }
    if (!Selectable(current)) {
        // Starts one before the default so that NextItem lands on it: default 2 sets current to 1
        // and steps to 2. If the default cannot be selected, the search starts from the first
        // item.
        current = Selectable(menu->defaultIndex) ? menu->defaultIndex - 1 : -1;
        NextItem(1);
    }
    DrawView();
    bool autoOpen = openCurrent;
    bool dragging = false;   // a button went down inside the menus
    TResult result{TOutcome::Close, 0};

    auto chooseCurrent = [&]() -> bool {   // true when the run ends
        const TMenuItem& item = menu->items[current];
        if (item.IsSubMenu()) {
            // The bar only sets the flag and lets the loop below open the box, so Left and Right
            // from that box are handled in one place.
            if (IsBar()) {
                autoOpen = true;
                return false;
            }
            TResult r = OpenSubMenu();
            if (r.outcome == TOutcome::Close || r.outcome == TOutcome::Left || r.outcome == TOutcome::Parent)
                return false;   // back in this box (a Parent event waits in the queue)
            result = r;
            return true;
        }
        // A disabled item can be highlighted, but choosing it leaves the menu open.
        if (item.disabled) return false;
        result = {TOutcome::Command, item.command};
        return true;
    };

    // A mouse event over a parent menu is its business, except on the
    // parent's own item, whose box this is.
    auto giveToParent = [&](const TEvent& e) -> bool {   // true when the run ends
        // Staying on the parent's current item keeps this box open, so releasing the button on the
        // bar name just pressed does not close what it opened. For a menu further up, each level
        // in turn puts the event back and ends.
        int pi = parentMenu->ItemAt(e.mouse.where);
        if (parentMenu->MouseInView(e.mouse.where) && pi == parentMenu->current) return false;
        PutEvent(e);
        result = {TOutcome::Parent, 0};
        return true;
    };

    for (;;) {
        if (IsBar() && autoOpen && Selectable(current) && menu->items[current].IsSubMenu()) {
            TResult r = OpenSubMenu();
            if (r.outcome == TOutcome::Command || r.outcome == TOutcome::CloseAll) { result = r; break; }
            // The box is closed but the bar keeps running with its item highlighted.
            if (r.outcome == TOutcome::Close) { autoOpen = false; DrawView(); continue; }
            if (r.outcome == TOutcome::Left || r.outcome == TOutcome::Right) {
                // autoOpen stays set, so the next pass opens the neighbour's box at once.
                NextItem(r.outcome == TOutcome::Left ? -1 : 1);
                continue;
            }
            autoOpen = false;   // Parent: the event waits in the queue for us
        }
        TEvent e;
        GetEvent(e);
        if (ModalAborted()) { result = {TOutcome::CloseAll, 0}; break; }
        bool done = false;
        if (e.what == evKeyDown) {
            TKeyCode k = e.keyDown.keyCode;
            int prev = IsBar() ? kbLeft : kbUp, next = IsBar() ? kbRight : kbDown;
            if (k == prev) NextItem(-1);
            else if (k == next) NextItem(1);
            else if (k == kbEsc) { result = {TOutcome::Close, 0}; done = true; }
            else if (k == kbEnter || (IsBar() && k == kbDown)) {
                if (Selectable(current)) done = chooseCurrent();
            } else if (!IsBar() && (k == kbLeft || k == kbRight)) {
                if (k == kbRight && Selectable(current) && menu->items[current].IsSubMenu()) {
                    done = chooseCurrent();
                } else if (parentMenu) {
                    // Left closes a nested box; next to the bar both keys move along it.
                    if (k == kbRight) result = {TOutcome::Right, 0};
                    else result = {parentMenu->IsBar() ? TOutcome::Left : TOutcome::Close, 0};
                    done = true;
                }
            } else if (!IsBar() && (k == kbHome || k == kbEnd)) {
                // Starts just outside the list and steps inwards, which skips separators at the
                // ends: for End with 5 items, 5 steps back to 4.
                current = k == kbHome ? -1 : static_cast<int>(menu->items.size());
                NextItem(k == kbHome ? 1 : -1);
            } else if (TMenuItem* item = FindItem(e.keyDown.charCode())) {
                // FindItem returns a pointer into menu->items, so the difference is the index.
                current = static_cast<int>(item - menu->items.data());
                DrawView();
                done = chooseCurrent();
            } else if (parentMenu && (e.keyDown.controlKeyState & kbAltShift || e.keyDown.charCode() == 0)) {
                // Alt-letters and function keys belong to the bar.
                PutEvent(e);
                result = {TOutcome::Parent, 0};
                done = true;
            } else if (IsBar()) {
                for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
                    if (menu->items[i].keyCode == k && menu->items[i].IsSubMenu()) {
                        current = i;
                        autoOpen = true;
                        DrawView();
                    }
                }
                // HotKey searches the whole tree, so a command's key works without its box being
                // open. With autoOpen set, the key is not looked up, as the loop is about to open
                // a submenu instead.
                if (TMenuItem* item = HotKey(k); item && !autoOpen && !item->disabled) {
                    result = {TOutcome::Command, item->command};
                    done = true;
                }
            }
        } else if (e.what & (evMouseDown | evMouseMove | evMouseAuto)) {
            // Moving without a button does not shift the highlight, unless a press inside this
            // menu began a drag.
            if (e.what == evMouseMove && !e.mouse.buttons && !dragging) continue;
            if (MouseInView(e.mouse.where)) {
                if (e.what == evMouseDown) dragging = true;
                int i = ItemAt(e.mouse.where);
                if (i != current && Selectable(i)) {
                    current = i;
                    DrawView();
                    if (IsBar()) autoOpen = true;
                }
                // A press on the item that is already current opens it too, which the test above
                // does not cover.
                if (e.what == evMouseDown && IsBar()) autoOpen = true;
            } else if (InParents(this, e.mouse.where)) {
                done = giveToParent(e);
            } else if (e.what == evMouseDown) {
                // A press outside all the open menus closes every level.
                result = {TOutcome::CloseAll, 0};
                done = true;
            }
        } else if (e.what == evMouseUp) {
            if (MouseInView(e.mouse.where)) {
                int i = ItemAt(e.mouse.where);
                if (Selectable(i)) {
                    current = i;
                    DrawView();
                    // In a box the release makes the choice; in the bar it sets autoOpen, so a
                    // plain click leaves the submenu open.
                    done = chooseCurrent();
                }
            } else if (InParents(this, e.mouse.where)) {
                done = giveToParent(e);
            } else if (dragging || parentMenu) {
                result = {TOutcome::CloseAll, 0};
                done = true;
            }
            dragging = false;
        }
        if (done) break;
    }
    // Every way out of the loop is a break, so the previous top view is put back here, innermost
    // menu first.
    theTopView = savedTop;
    if (IsBar()) current = -1;
    DrawView();
    return result;
}
