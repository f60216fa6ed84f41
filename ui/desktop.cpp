/*
 * Answers the two window-switching commands, once the group's own routing has given the subviews
 * their chance to take the event.
 */
#include "ui/desktop.h"

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    background = InitBackground(GetExtent());
    if (background) Insert(background);
}

TBackground* TDesktop::InitBackground(const TRect& bounds) { return new TBackground(bounds, kDesktopPattern); }

void TDesktop::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmNext:
        // The window behind the front one comes to the front.
        if (current && Children().size() > 1) {
            TView* first = nullptr;
            for (TView* v : Children())
                if (v != current && (v->options & ofSelectable) && (v->state & sfVisible)) { first = v; break; }
            if (first) first->Select();
        }
        // Cleared even when there was no other window to go to, so the command ends here either
        // way.
        ClearEvent(event);
        break;
    case cmPrev:
        if (current) {
            TView* old = current;
            // SelectNext searches from the current view's place in the list, so the move has to
            // come first.
            old->PutInFrontOf(background);
            SelectNext(true);
        }
        ClearEvent(event);
        break;
    default:
        break;
    }
}
