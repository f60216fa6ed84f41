#pragma once

// TStatusLine: the bottom row. It shows the items of the definition whose
// help-context range holds the current help context; items without text
// are keys only. A key or a click on an item sends its command (when
// enabled); disabled items are drawn in the disabled colour. The program
// lets it see key presses before anything else, also during modal runs.
//
// Palette (6 entries): normal, disabled, shortcut, selected, selected
// disabled, shortcut selected.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/view.h"

struct TStatusItem {
    std::string text;            // "~F2~ Save"; empty: a key without text
    TKeyCode keyCode = kbNoKey;
    std::uint16_t command = 0;
};

struct TStatusDef {
    std::uint16_t min = 0;
    std::uint16_t max = 0xFFFF;
    std::vector<TStatusItem> items;
};

// Alt-X cmQuit, F10 cmMenu, Alt-F3 cmClose, Ctrl-F5 cmResize, F6 cmNext,
// Shift-F6 cmPrev, all without text.
std::vector<TStatusItem> StandardStatusKeys();

class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;

    // Takes the help context of the view running modally (its focused
    // chain) and redraws when it changed. Called from the idle step.
    void Update();
    // A text shown right of the items for a help context (none by default).
    virtual std::string Hint(std::uint16_t helpCtx);

    // The items shown now.
    const std::vector<TStatusItem>& Items() const;

    std::vector<TStatusDef> defs;
    std::uint16_t shownCtx = 0xFFFF;   // help context the items were picked for

private:
    void FindItems(std::uint16_t ctx);
    int ItemAt(TPoint local) const;
    void DrawSelect(int selected);
    int itemsIndex_ = -1;   // index into defs, -1 none
};
