#pragma once

// THistoryViewer: the list inside a history window, the texts stored for
// one history id, newest first. It opens on the second entry when there
// are two or more (the first is the text just recorded from the input
// line). Enter or a double click ends the window's modal run with cmOK,
// Esc or cmCancel with cmCancel.
//
// Palette (5 entries, into the history window's): as a list viewer.

#include <string>

#include "ui/historylist.h"
#include "ui/listviewer.h"

class THistoryViewer : public TListViewer {
public:
    THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, THistoryId id);

    TText ItemText(int item, int maxLen) override;
    void SelectItem(int item) override;
    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;

    THistoryId historyId;
};
