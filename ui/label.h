#pragma once

// TLabel: the caption of a control (its link). A click on it, Alt with its
// ~shortcut~ letter, or the plain letter when the focused control leaves
// the key alone, moves the focus to the link. It is drawn bright while the
// link has the focus.
//
// Palette (4 entries): normal, focused link, shortcut, shortcut with the
// link focused.

#include <string>

#include "ui/statictext.h"

class TLabel : public TStaticText {
public:
    // Pre: link (when not nullptr) is a view of the same owner; the label
    // does not own it.
    TLabel(const TRect& bounds, const std::string& text, TView* link);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;

    TView* link;
    bool light = false;

private:
    void FocusLink(TEvent& event);
};
