/*
 * Shows a row of command items picked by help context and turns keys and clicks on them into
 * commands. FindItems picks one definition and records it in shownCtx and itemsIndex_; drawing,
 * hit testing and key lookup all read it through Items(). Update compares the current context with
 * shownCtx and picks anew when they differ. A click queues a new command event, while a key press
 * is rewritten in place and travels on as the command.
 */
#include "ui/statusline.h"

std::vector<TStatusItem> StandardStatusKeys() {
    return {{"", kbAltX, cmQuit},    {"", kbF10, cmMenu}, {"", kbAltF3, cmClose},
            {"", kbCtrlF5, cmResize}, {"", kbF6, cmNext}, {"", kbShiftF6, cmPrev}};
}

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs) : TView(bounds), defs(std::move(aDefs)) {
    options |= ofPreProcess;
    // TView's default mask leaves broadcasts out, but HandleEvent redraws on cmCommandSetChanged.
    eventMask |= evBroadcast;
    // Top and bottom edges both follow the owner's bottom, so the line keeps its height.
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    FindItems(hcNoContext);
}

const TPalette& TStatusLine::GetPalette() const { return StatusLinePalette(); }

const std::vector<TStatusItem>& TStatusLine::Items() const {
    static const std::vector<TStatusItem> none;
    return itemsIndex_ >= 0 ? defs[itemsIndex_].items : none;
}

void TStatusLine::FindItems(std::uint16_t ctx) {
    shownCtx = ctx;
    itemsIndex_ = -1;
    for (int i = 0; i < static_cast<int>(defs.size()); ++i) {
        // Both ends count and the first match wins, so a narrow range must come before a wider one
        // that contains it.
        if (ctx >= defs[i].min && ctx <= defs[i].max) {
            itemsIndex_ = i;
            return;
        }
    }
}

std::string TStatusLine::Hint(std::uint16_t) { return {}; }

void TStatusLine::Draw() { DrawSelect(-1); }

// Draws the items, `selected` (index into Items(), -1 none) highlighted.
void TStatusLine::DrawSelect(int selected) {
    TDrawBuffer b;
    std::uint8_t normal = MapColor(1);
    b.MoveChar(0, ' ', normal, size.x);
    const auto& items = Items();
    int x = 0;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const TStatusItem& item = items[i];
        if (item.text.empty()) continue;
        int len = CStrLen(item.text);
        // An item is drawn whole or not at all: at x 12 with len 7 it needs 21 columns.
        if (x + len + 2 > size.x) break;
        bool enabled = CommandEnabled(item.command);
        TColorPair c = i == selected ? (enabled ? 0x0604 : 0x0505) : (enabled ? 0x0301 : 0x0202);
        TColorPair colors = GetColor(c);
        b.MoveChar(x, ' ', static_cast<std::uint8_t>(colors & 0xFF), len + 2);
        b.MoveCStr(x + 1, item.text, colors);
        x += len + 2;
    }
    std::string hint = Hint(shownCtx);
    // The bar stands at x and the text starts at x + 2; with x 30 in 80 columns, 48 characters of
    // the hint fit.
    if (!hint.empty() && x + 2 < size.x) {
        b.MoveChar(x, 0xB3, normal, 1);
        b.MoveStr(x + 2, hint.substr(0, static_cast<std::size_t>(size.x - x - 2)), normal);
    }
    WriteLine(0, 0, size.x, 1, b);
}

// Steps through the items with the same skipping and len + 2 widths as DrawSelect; change both
// together.
int TStatusLine::ItemAt(TPoint p) const {
    if (p.y != 0) return -1;
    const auto& items = Items();
    int x = 0;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[i].text.empty()) continue;
        int w = CStrLen(items[i].text) + 2;
        if (p.x >= x && p.x < x + w) return i;
        x += w;
    }
    return -1;
}

void TStatusLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        // ItemAt never returns -2, so the first pass always draws.
        int selected = -2;
        do {
            int i = MouseInView(event.mouse.where) ? ItemAt(MakeLocal(event.mouse.where)) : -1;
            if (i != selected) DrawSelect(selected = i);
        } while (MouseEvent(event, evMouseMove));
        if (selected >= 0 && CommandEnabled(Items()[selected].command)) {
            TEvent e;
            e.what = evCommand;
            e.message.command = Items()[selected].command;
            PutEvent(e);
        }
        ClearEvent(event);
        DrawView();
        break;
    }
    case evKeyDown:
        for (const TStatusItem& item : Items()) {
            // A disabled item doesn't end the search, so a later one with the same key may still
            // answer.
            if (item.keyCode != kbNoKey && item.keyCode == event.keyDown.keyCode && CommandEnabled(item.command)) {
                event.what = evCommand;
                event.message.command = item.command;
                event.message.infoPtr = nullptr;
                return;
            }
        }
        break;
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged) DrawView();
        break;
    default:
        break;
    }
}

void TStatusLine::Update() {
    TView* top = TopView();
    std::uint16_t ctx = top ? top->GetHelpCtx() : std::uint16_t{hcNoContext};
    if (ctx == shownCtx) return;
    FindItems(ctx);
    DrawView();
}
