#pragma once

// THistory: the small button right of an input line (its link) that opens
// the list of texts used before in fields with the same history id. A
// click on it, or Down while the link has the focus, records the link's
// text, opens a THistoryWindow over the link and, when an entry is chosen,
// puts it into the link (cut to its MaxLen, all selected). The link's text
// is also recorded when the link loses the focus and on cmRecordHistory.
//
// Palette (2 entries): arrow, sides.

#include <string>

#include "ui/historylist.h"
#include "ui/inputline.h"

class THistoryWindow;

class THistory : public TView {
public:
    // Pre: link belongs to the same owner; the button does not own it.
    THistory(const TRect& bounds, TInputLine* link, THistoryId id);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;

    // Builds the pop-up for `bounds` (the owner's coordinates); the caller
    // owns it.
    virtual THistoryWindow* InitHistoryWindow(const TRect& bounds);
    virtual void RecordHistory(const TText& text);

    TInputLine* link;
    THistoryId historyId;

private:
    void OpenList();
};
