/*
 * Holds what a menu bar and a menu box share, and turns events that reach a closed menu into
 * commands. HandleEvent starts Run for a press on the bar, a submenu's key or cmMenu, and a chosen
 * command goes back into the event queue instead of being carried out here. The index current, -1
 * for none, is shared by drawing, the help context and Run. Each item's disabled flag is a copy of
 * CommandEnabled that UpdateMenu has to refresh.
 */
#include "ui/menuview.h"

#include "ui/group.h"
#include "ui/menubox.h"
#include "text/strutil.h"

TMenuView::TMenuView(const TRect& bounds, TMenu* aMenu, TMenuView* aParent)
    : TView(bounds), menu(aMenu), parentMenu(aParent) {
    eventMask |= evBroadcast;
}

// A box asks its parent, so a whole chain of open menus takes its colours from the outermost one.
const TPalette& TMenuView::GetPalette() const { return parentMenu ? parentMenu->GetPalette() : MenuPalette(); }

std::uint16_t TMenuView::GetHelpCtx() {
    if (menu && current >= 0 && current < static_cast<int>(menu->items.size())) return menu->items[current].helpCtx;
    return helpCtx;
}

std::uint16_t TMenuView::Execute() {
    // Closing without a choice gives 0.
    TResult r = Run(false);
    return r.outcome == TOutcome::Command ? r.command : 0;
}

namespace {

// Depth first: a menu's own items before those of its submenus. Runs for
// every key, so the key code is compared first.
TMenuItem* FindHotKey(TMenu& m, TKeyCode keyCode) {
    for (TMenuItem& item : m.items)
        if (item.keyCode == keyCode && !item.IsLine() && !item.IsSubMenu()) return &item;
    for (TMenuItem& item : m.items)
        if (item.IsSubMenu())
            if (TMenuItem* found = FindHotKey(*item.subMenu, keyCode)) return found;
    return nullptr;
}

}  // namespace

TMenuItem* TMenuView::HotKey(TKeyCode keyCode) {
    // Items without a key hold kbNoKey, so looking that up would match the first of them.
    if (!menu || keyCode == kbNoKey) return nullptr;
    return FindHotKey(*menu, keyCode);
}

TMenuItem* TMenuView::FindItem(std::uint8_t ch) {
    if (!menu || ch == 0) return nullptr;
    std::uint8_t up = static_cast<std::uint8_t>(UpCase(static_cast<char>(ch)));
    for (TMenuItem& item : menu->items)
        if (!item.IsLine() && HotLetter(item.name) == up) return &item;
    return nullptr;
}

bool TMenuView::UpdateMenu(TMenu* m) {
    if (!m) return false;
    bool changed = false;
    for (TMenuItem& item : m->items) {
        if (item.IsSubMenu()) {
            // The recursive call stands first: with changed on the left, || would skip the
            // remaining submenus after the first change.
            changed = UpdateMenu(item.subMenu.get()) || changed;
        } else if (!item.IsLine()) {
            bool dis = !CommandEnabled(item.command);
            if (dis != item.disabled) {
                item.disabled = dis;
                changed = true;
            }
        }
    }
    return changed;
}

// The caller takes over the box: OpenSubMenu either inserts it in the owner or deletes it.
TMenuView* TMenuView::NewSubView(const TRect& bounds, TMenu* subMenu, TMenuView* parent) {
    return new TMenuBox(bounds, subMenu, parent);
}

int TMenuView::ItemAt(TPoint global) const {
    if (!menu || !MouseInView(global)) return -1;
    TPoint p = MakeLocal(global);
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i)
        if (GetItemRect(i).Contains(p)) return i;
    return -1;
}

bool TMenuView::Selectable(int index) const {
    return menu && index >= 0 && index < static_cast<int>(menu->items.size()) && !menu->items[index].IsLine();
}

void TMenuView::NextItem(int step) {
    int n = menu ? static_cast<int>(menu->items.size()) : 0;
    for (int i = 1; i <= n; ++i) {
        // Wraps both ways, as % can give a negative result: from 0 with step -1 and 5 items, (-1 %
        // 5 + 5) % 5 = 4. The last try is the starting item itself, and if nothing can be
        // selected, current stays as it was.
        int k = ((current + step * i) % n + n) % n;
        if (Selectable(k)) {
            current = k;
            break;
        }
    }
    DrawView();
}

TColorPair TMenuView::ItemColors(int index) const {
    bool sel = index == current;
    bool dis = menu->items[index].disabled;
    // Picks palette entries, not colours: the low byte is for the text and the high byte for the
    // shortcut letter. A disabled item uses one entry for both, so its letter does not stand out.
    std::uint8_t normal = sel ? (dis ? 5 : 4) : (dis ? 2 : 1);
    std::uint8_t hot = sel ? (dis ? 5 : 6) : (dis ? 2 : 3);
    return GetColor(static_cast<TColorPair>(hot << 8 | normal));
}

void TMenuView::RefreshCommands() {
    // Goes to the outermost owner, so the request is not limited to the menu's own group.
    TView* root = this;
    while (root->owner) root = root->owner;
    Message(root, evBroadcast, cmRefreshCommands, nullptr);
}

void TMenuView::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!menu) return;
    // A chosen command starts again at the top of the program, so every
    // view on the focused chain sees it, also the owners that routed the
    // key or the mouse press here.
    auto putCommand = [&](std::uint16_t command) {
        ClearEvent(event);
        // Asked again here, as the item's disabled flag may be older than the current command
        // state.
        if (!CommandEnabled(command)) return;
        TEvent e;
        e.what = evCommand;
        e.message.command = command;
        PutEvent(e);
    };
    auto choose = [&](TResult r) {
        if (r.outcome == TOutcome::Command) putCommand(r.command);
        else ClearEvent(event);
    };
    switch (event.what) {
    case evMouseDown:
        if (IsBar()) {
            current = ItemAt(event.mouse.where);
            // Run(true) opens the pressed item's box straight away. A press on the bar beside the
            // names is used up without opening anything.
            if (current >= 0) choose(Run(true));
            else ClearEvent(event);
        }
        break;
    case evKeyDown:
        if (IsBar()) {
            for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
                const TMenuItem& item = menu->items[i];
                if (item.IsSubMenu() && item.keyCode != kbNoKey && item.keyCode == event.keyDown.keyCode) {
                    current = i;
                    choose(Run(true));
                    return;
                }
            }
        }
        if (TMenuItem* item = HotKey(event.keyDown.keyCode)) {
            // Lets the command states be brought up to date before the test. If the command is
            // still disabled, the key event is not cleared.
            RefreshCommands();
            if (CommandEnabled(item->command)) putCommand(item->command);
        }
        break;
    case evCommand:
        if (IsBar() && event.message.command == cmMenu) {
            current = -1;
            NextItem(1);
            choose(Run(false));
        }
        break;
    case evBroadcast:
        // Redraws only if some item's flag really changed; the broadcast is left uncleared.
        if (event.message.command == cmCommandSetChanged && UpdateMenu(menu)) DrawView();
        break;
    default:
        break;
    }
}
