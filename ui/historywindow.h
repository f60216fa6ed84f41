#pragma once

// THistoryWindow: the pop-up list of a history button: a window with a
// close icon, no title and no number, filled by a THistoryViewer with a
// horizontal and a vertical scroll bar (both also answer the keyboard).
// A click outside it cancels it.
//
// Palette (8 entries, into the dialog's): frame passive, frame active,
// frame icons, scroll bar page, scroll bar icons, list normal, list
// focused, reserved.

#include <string>

#include "ui/historyviewer.h"
#include "ui/window.h"

class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, THistoryId id);

    // The entry the viewer has focused; empty when the list is empty.
    virtual TText GetSelection();
    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;

    THistoryViewer* viewer;   // owned as a subview
};
