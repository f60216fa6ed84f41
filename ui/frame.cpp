#include "ui/frame.h"

#include <algorithm>
#include <string>

#include "ui/window.h"

namespace {

// Box-drawing characters of code page 866.
struct TLines {
    std::uint8_t tl, tr, bl, br, h, v;
};
constexpr TLines kSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr TLines kDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
// Junctions where a framed subview's line meets the frame.
constexpr std::uint8_t kTeeLeft[2] = {0xC3, 0xC7};    // single/double frame, line going right
constexpr std::uint8_t kTeeRight[2] = {0xB4, 0xB6};
constexpr std::uint8_t kTeeTop[2] = {0xC2, 0xD1};
constexpr std::uint8_t kTeeBottom[2] = {0xC1, 0xCF};

const char kCloseIcon[] = "[\xFE]";
const char kZoomIcon[] = "[\x18]";
const char kUnzoomIcon[] = "[\x12]";

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast;
}

TWindow* TFrame::Window() const { return dynamic_cast<TWindow*>(owner); }

const TPalette& TFrame::GetPalette() const { return FramePalette(); }

void TFrame::SetState(std::uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if (aState & (sfActive | sfDragging)) DrawView();
}

// Draws the border, the lines between ofFramed subviews, the title, the
// number and the icons.
void TFrame::Draw() {
    bool active = (state & sfActive) && !(state & sfDragging);
    std::uint8_t frameColor = MapColor(active ? 3 : 1);
    std::uint8_t titleColor = MapColor(active ? 4 : 2);
    std::uint8_t iconColor = MapColor(active ? 5 : 1);
    const TLines& L = active ? kDouble : kSingle;
    int d = active ? 1 : 0;
    int w = size.x, h = size.y;
    if (w <= 0 || h <= 0) return;

    TWindow* win = Window();
    // Each row is built whole, framed subviews' lines cutting in, and
    // written; one buffer's worth of memory, whatever the window's height.
    for (int y = 0; y < h; ++y) {
        TDrawBuffer b;
        if (y == 0 || y == h - 1) {
            b.MoveChar(0, L.h, frameColor, w);
            b.PutChar(0, y == 0 ? L.tl : L.bl);
            b.PutChar(w - 1, y == 0 ? L.tr : L.br);
        } else {
            b.MoveChar(0, ' ', frameColor, w);
            b.PutChar(0, L.v);
            b.PutChar(w - 1, L.v);
        }
        if (win) {
            DrawSubviewLines(*win, y, d, b);
            if (y == 0) DrawTop(*win, active, titleColor, iconColor, b);
            if (y == h - 1 && active && (win->flags & wfGrow)) {
                b.MoveChar(w - 2, 0xC4, iconColor, 1);
                b.PutChar(w - 1, 0xD9);
                b.PutAttribute(w - 1, iconColor);
            }
        }
        WriteLine(0, y, w, 1, b);
    }
}

// Row y's part of the lines above, below and beside the window's framed
// subviews.
void TFrame::DrawSubviewLines(TWindow& win, int y, int d, TDrawBuffer& b) {
    const int w = size.x, h = size.y;
    for (TView* v : win.Children()) {
        if (v == this || !(v->options & ofFramed) || !(v->state & sfVisible)) continue;
        TRect r = v->GetBounds();
        // Horizontal lines above and below the view.
        if ((y == r.a.y - 1 || y == r.b.y) && y > 0 && y < h - 1) {
            for (int x = std::max(r.a.x, 1); x < std::min(r.b.x, w - 1); ++x) b.PutChar(x, 0xC4);
            if (r.a.x == 1) b.PutChar(0, kTeeLeft[d]);
            if (r.b.x == w - 1) b.PutChar(w - 1, kTeeRight[d]);
        }
        // Vertical lines left and right of the view.
        for (int x : {r.a.x - 1, r.b.x}) {
            if (x <= 0 || x >= w - 1) continue;
            if (y >= std::max(r.a.y, 1) && y < std::min(r.b.y, h - 1)) b.PutChar(x, 0xB3);
            if (y == 0 && r.a.y == 1) b.PutChar(x, kTeeTop[d]);
            if (y == h - 1 && r.b.y == h - 1) b.PutChar(x, kTeeBottom[d]);
        }
    }
}

// The title, the window's number and the icons on the top row.
void TFrame::DrawTop(TWindow& win, bool active, std::uint8_t titleColor, std::uint8_t iconColor, TDrawBuffer& top) {
    const int w = size.x;
    int numberWidth = 0;
    if (win.number > 0 && win.number < 10) numberWidth = 3;
    int left = (win.flags & wfClose) && active ? 5 : 1;
    int right = w - 1 - ((win.flags & wfZoom) && active ? 4 : 0) - numberWidth;
    std::string title = win.GetTitle(std::max(0, right - left - 2));
    if (!title.empty() && right - left > 2) {
        int len = std::min(static_cast<int>(title.size()), right - left - 2);
        int x = left + std::max(0, (right - left - len - 2) / 2);
        top.PutChar(x, ' ');
        top.MoveStr(x + 1, title.substr(0, len), titleColor);
        top.PutChar(x + 1 + len, ' ');
    }
    if (numberWidth) {
        top.MoveChar(right, 0, titleColor, 1);
        top.PutChar(right + 1, static_cast<std::uint8_t>('0' + win.number));
        top.PutAttribute(right + 1, titleColor);
    }
    if (active && (win.flags & wfClose) && w >= 6) top.MoveCStr(2, kCloseIcon, iconColor);
    if (active && (win.flags & wfZoom) && w >= 10) {
        TPoint mn, mx;
        win.SizeLimits(mn, mx);
        top.MoveStr(w - 5, win.size == mx ? kUnzoomIcon : kZoomIcon, iconColor);
    }
}

namespace {

// Queues a window command addressed to `win`.
void SendToWindow(TFrame* frame, TWindow* win, std::uint16_t command) {
    TEvent e;
    e.what = evCommand;
    e.message.command = command;
    e.message.infoPtr = win;
    frame->PutEvent(e);
}

}  // namespace

void TFrame::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    TWindow* win = Window();
    if (event.what != evMouseDown || !win) return;
    TPoint m = MakeLocal(event.mouse.where);
    bool active = (state & sfActive) != 0;
    auto onClose = [&](TPoint p) { return p.y == 0 && p.x >= 2 && p.x <= 4; };
    if (m.y == 0) {
        if (active && (win->flags & wfClose) && onClose(m)) {
            // The command goes out when the button is released on the icon.
            while (MouseEvent(event, evMouseMove | evMouseAuto)) {}
            if (MouseInView(event.mouse.where) && onClose(MakeLocal(event.mouse.where)))
                SendToWindow(this, win, cmClose);
        } else if ((win->flags & wfZoom) &&
                   ((active && m.x >= size.x - 5 && m.x <= size.x - 3) || event.mouse.doubleClick)) {
            SendToWindow(this, win, cmZoom);
        } else if (win->flags & wfMove) {
            win->DragWindow(event, dmDragMove);
        }
        ClearEvent(event);
        return;
    }
    if ((win->flags & wfGrow) && m.x >= size.x - 2 && m.y == size.y - 1) {
        win->DragWindow(event, dmDragGrow);
        ClearEvent(event);
    }
}
