/*
 * Presents a stored history list in reverse and turns the user's choice into the end of a modal
 * run. Rows are not copied: ItemText asks the history list each time it is called. The constructor
 * sets the ranges from the number and length of the entries, and the handler takes Enter, Esc and
 * cmCancel before the list viewer sees them.
 */
#include "ui/historyviewer.h"

#include <algorithm>

#include "text/unicode.h"

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                               THistoryId id)
    : TListViewer(bounds, 1, aHScrollBar, aVScrollBar), historyId(id) {
    int count = static_cast<int>(HistoryCount(id));
    SetRange(count);
    if (count > 1) FocusItem(1);
    if (hScrollBar != nullptr) {
        int longest = 0;
        for (int i = 0; i < count; ++i) longest = std::max(longest, static_cast<int>(ItemText(i, static_cast<int>(HistoryMaxLength)).size()));
        // The upper limit grows with the columns that do not fit: longest 40 in a width of 20
        // gives 1 to 23. If all texts fit, it stays 1 and there is nothing to scroll.
        hScrollBar->SetRange(1, std::max(1, longest - size.x + 3));
    }
}

const TPalette& THistoryViewer::GetPalette() const {
    static const TPalette palette{6, 6, 7, 6, 6};
    return palette;
}

TText THistoryViewer::ItemText(int item, int maxLen) {
    int count = static_cast<int>(HistoryCount(historyId));
    if (item < 0 || item >= count) return {};
    // Row 0 is the newest text, which is stored last: with 5 entries, row 0 reads index 4 and row
    // 4 reads index 0.
    return TextPrefix(HistoryStr(historyId, static_cast<std::size_t>(count - 1 - item)),
                      static_cast<std::size_t>(std::max(0, maxLen)));
}

void THistoryViewer::SelectItem(int) { EndModal(cmOK); }

void THistoryViewer::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && (event.keyDown.keyCode == kbEnter || event.keyDown.keyCode == kbEsc)) {
        EndModal(event.keyDown.keyCode == kbEnter ? cmOK : cmCancel);
        ClearEvent(event);
        return;
    }
    if (event.what == evCommand && event.message.command == cmCancel) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    TListViewer::HandleEvent(event);
}
