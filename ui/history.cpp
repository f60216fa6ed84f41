/*
 * Ties an input line to a shared history list through a small button. The link's text is stored
 * under historyId when the link loses the focus or cmRecordHistory is broadcast. A click or Down
 * stores it too, runs a THistoryWindow modally in the owner and copies the chosen entry back.
 */
#include "ui/history.h"

#include <memory>

#include "ui/group.h"
#include "ui/historywindow.h"

THistory::THistory(const TRect& bounds, TInputLine* aLink, THistoryId id)
    : TView(bounds), link(aLink), historyId(id) {
    options |= ofPostProcess;
    eventMask |= evBroadcast;
}

const TPalette& THistory::GetPalette() const {
    static const TPalette palette{22, 23};
    return palette;
}

void THistory::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, 0xDE, MapColor(2), 1);  // right half block
    b.MoveChar(1, 0x19, MapColor(1), 1);  // down arrow
    b.MoveChar(2, 0xDD, MapColor(2), 1);  // left half block
    WriteLine(0, 0, size.x, size.y, b);
}

THistoryWindow* THistory::InitHistoryWindow(const TRect& bounds) {
    return new THistoryWindow(bounds, historyId);
}

void THistory::RecordHistory(const TText& text) { HistoryAdd(historyId, text); }

// Shows the list over the link: the link's width plus a column each side,
// from the row above it to six rows below, inside the owner.
void THistory::OpenList() {
    if (owner == nullptr || link == nullptr || !link->Focus()) return;
    // Stored before the window is built, because the viewer reads the number of entries in its
    // constructor.
    RecordHistory(link->Data);
    TRect r = link->GetBounds();
    r.a.x -= 1;
    r.b.x += 1;
    r.a.y -= 1;
    r.b.y += 7;
    r.Intersect(owner->GetExtent());
    // Taken off after clipping, so a list that reaches the owner's bottom leaves its last row
    // free. A link on row 5 gives rows 4 to 11 when there is room.
    r.b.y -= 1;
    // The window belongs to this scope, not to the owner, so GetSelection can still read its
    // viewer after ExecView returns.
    std::unique_ptr<THistoryWindow> window(InitHistoryWindow(r));
    if (owner->ExecView(window.get()) == cmOK) {
        link->SetText(window->GetSelection());
        link->DrawView();
    }
}

void THistory::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (link == nullptr) return;
    if (event.what == evMouseDown ||
        (event.what == evKeyDown && CtrlToArrow(event.keyDown.keyCode) == kbDown &&
         link->GetState(sfFocused))) {
        OpenList();
        ClearEvent(event);
    } else if (event.what == evBroadcast) {
        // cmReleasedFocus counts only from this link; cmRecordHistory counts from any sender.
        if ((event.message.command == cmReleasedFocus && event.message.infoPtr == link) ||
            event.message.command == cmRecordHistory)
            RecordHistory(link->Data);
    }
}
