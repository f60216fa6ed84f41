/*
 * Draws a scroll bar and turns mouse and key input into a value within a range. Every change of
 * value, range or steps goes through SetParams, which clamps, stores, redraws if the thumb changes
 * cell and tells the owner by broadcast if the value changed. Drawing and hit testing both take
 * the thumb's cell from ThumbPos, so a click is judged against the bar as it is drawn.
 */
#include "ui/scrollbar.h"

#include <algorithm>

#include "ui/group.h"

namespace {

// Order matters to Draw: start arrow, end arrow, page area, thumb.
constexpr std::array<std::uint8_t, 4> kVChars{0x1E, 0x1F, 0xB1, 0xFE};
constexpr std::array<std::uint8_t, 4> kHChars{0x11, 0x10, 0xB1, 0xFE};

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    if (Vertical()) {
        growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
        chars = kVChars;
    } else {
        growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
        chars = kHChars;
    }
}

const TPalette& TScrollBar::GetPalette() const { return ScrollBarPalette(); }

// The cells between the two arrows; zero or negative when the bar is too short to have any.
int TScrollBar::Length() const { return (Vertical() ? size.y : size.x) - 2; }

int TScrollBar::ThumbPos() const {
    int len = Length();
    if (len <= 1 || maxVal <= minVal) return 1;
    long span = static_cast<long>(maxVal) - minVal;
    // Adding half the span rounds to the nearest cell. With value 25 in 0..100 and 10 cells, (25 *
    // 9 + 50) / 100 = 2, so the thumb is at 3; the minimum gives 1 and the maximum gives 10.
    return 1 + static_cast<int>(((static_cast<long>(value) - minVal) * (len - 1) + span / 2) / span);
}

void TScrollBar::Draw() {
    int total = Vertical() ? size.y : size.x;
    if (total <= 0) return;
    TDrawBuffer b;
    b.MoveChar(0, chars[0], MapColor(2), 1);
    b.MoveChar(1, chars[2], MapColor(1), std::max(total - 2, 0));
    if (total > 2) b.MoveChar(ThumbPos(), chars[3], MapColor(3), 1);
    // In a one-cell bar this overwrites the first arrow.
    b.MoveChar(total - 1, chars[1], MapColor(2), 1);
    if (Vertical()) {
        // The row is built across and written one cell per line.
        for (int y = 0; y < total; ++y) WriteBuf(0, y, 1, 1, &b[y]);
    } else {
        WriteLine(0, 0, total, 1, b);
    }
}

void TScrollBar::SetParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
    // An inverted range collapses to aMin, because std::clamp needs its low bound not above its
    // high one.
    aMax = std::max(aMax, aMin);
    aValue = std::clamp(aValue, aMin, aMax);
    bool changed = aValue != value;
    // The bar shows only where its thumb is: a new value or range that
    // leaves the thumb in its cell draws nothing new.
    const int thumb = ThumbPos();
    value = aValue;
    minVal = aMin;
    maxVal = aMax;
    pgStep = aPgStep;
    arStep = aArStep;
    if (ThumbPos() != thumb) DrawView();
    // Sent last, so the owner reads the new state. Shrinking 0..100 to 0..30 with value 50 stores
    // 30 and broadcasts; a new range that leaves the value alone does not.
    if (changed) ScrollDraw();
}

void TScrollBar::SetValue(int aValue) { SetParams(aValue, minVal, maxVal, pgStep, arStep); }
void TScrollBar::SetRange(int aMin, int aMax) { SetParams(value, aMin, aMax, pgStep, arStep); }
void TScrollBar::SetStep(int aPgStep, int aArStep) { SetParams(value, minVal, maxVal, aPgStep, aArStep); }

void TScrollBar::ScrollDraw() { Message(owner, evBroadcast, cmScrollBarChanged, this); }

int TScrollBar::ScrollStep(int part) {
    // Bit 1 chooses the page step over the arrow step and bit 0 the direction, matching the
    // offsets 0-3 that PartAt adds. This needs both base codes to have those two bits clear.
    int step = (part & 2) ? pgStep : arStep;
    return (part & 1) ? step : -step;
}

// The part of the bar at a local position: arrows, page areas or the thumb.
int TScrollBar::PartAt(TPoint p) const {
    int pos = Vertical() ? p.y : p.x;
    int total = Vertical() ? size.y : size.x;
    int base = Vertical() ? sbUpArrow : sbLeftArrow;
    // Positions beyond either end also count as arrows, which is why HandleEvent checks
    // MouseInView as well.
    if (pos <= 0) return base + 0;
    if (pos >= total - 1) return base + 1;
    int thumb = ThumbPos();
    if (pos == thumb) return sbIndicator;
    return base + (pos < thumb ? 2 : 3);
}

void TScrollBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        Message(owner, evBroadcast, cmScrollBarClicked, this);
        int part = PartAt(MakeLocal(event.mouse.where));
        if (part != sbIndicator) {
            // Steps once per press and again on each auto-repeat while the
            // mouse stays on the same part.
            do {
                // The part is worked out afresh each time, so paging stops once the thumb reaches
                // the pointer.
                if (MouseInView(event.mouse.where) && PartAt(MakeLocal(event.mouse.where)) == part)
                    SetValue(value + ScrollStep(part));
            } while (MouseEvent(event, evMouseAuto));
        } else {
            int len = Length();
            do {
                TPoint p = MakeLocal(event.mouse.where);
                int pos = std::clamp(Vertical() ? p.y : p.x, 1, std::max(len, 1));
                // The inverse of ThumbPos, also rounded: cell 3 of 10 in 0..100 gives (2 * 100 +
                // 4) / 9 = 22, which ThumbPos puts back in cell 3. A single cell would divide by
                // zero.
                if (len > 1)
                    SetValue(minVal + static_cast<int>((static_cast<long>(pos - 1) * (maxVal - minVal) +
                                                        (len - 1) / 2) / (len - 1)));
            } while (MouseEvent(event, evMouseMove));
        }
        ClearEvent(event);
        return;
    }
    if (event.what != evKeyDown || !(state & sfVisible)) return;
    int v = value;
    TKeyCode k = event.keyDown.keyCode;
    if (Vertical()) {
        switch (k) {
        case kbUp: v -= arStep; break;
        case kbDown: v += arStep; break;
        case kbPgUp: v -= pgStep; break;
        case kbPgDn: v += pgStep; break;
        case kbCtrlPgUp: v = minVal; break;
        case kbCtrlPgDn: v = maxVal; break;
        // Returning without ClearEvent leaves other keys for other views.
        default: return;
        }
    } else {
        switch (k) {
        case kbLeft: v -= arStep; break;
        case kbRight: v += arStep; break;
        case kbCtrlLeft: v -= pgStep; break;
        case kbCtrlRight: v += pgStep; break;
        case kbHome: v = minVal; break;
        case kbEnd: v = maxVal; break;
        default: return;
        }
    }
    // The steps above may overshoot the range, as SetParams clamps the result; the key is used up
    // even when the value stays at its limit.
    SetValue(v);
    ClearEvent(event);
}
