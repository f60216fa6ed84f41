/*
 * Gives a group the behaviour of a window: a frame as its rearmost subview, commands to close,
 * zoom and resize, and an active state that follows selection. Events go through the group first,
 * and the window acts on what is left. Zooming and dragging both ask SizeLimits for their range,
 * then change the bounds through Locate or DragView. Selecting the window also switches the
 * commands its flags permit, so flags govern both what is enabled and what HandleEvent carries
 * out.
 */
#include "ui/window.h"

#include <algorithm>

TWindow::TWindow(const TRect& bounds, const std::string& aTitle, int aNumber)
    : TGroup(bounds), number(aNumber), title(aTitle) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect;
    growMode = gfGrowAll | gfGrowRel;
    frame = InitFrame(GetExtent());
    if (frame) Insert(frame);
}

TFrame* TWindow::InitFrame(const TRect& bounds) { return new TFrame(bounds); }

void TWindow::ReplaceFrame(TFrame* newFrame) {
    if (frame) Delete(frame);
    frame = newFrame;
    if (frame) InsertBefore(frame, First());
}

// A negative maxSize gives an empty string, since the length passed to substr is raised to 0.
std::string TWindow::GetTitle(int maxSize) {
    return static_cast<int>(title.size()) > maxSize ? title.substr(0, std::max(maxSize, 0)) : title;
}

void TWindow::Close() {
    if (Valid(cmClose) && owner) owner->Delete(this);
}

void TWindow::Zoom() {
    TPoint mn, mx;
    SizeLimits(mn, mx);
    // Size alone decides the direction. A window at maximum size returns to zoomRect wherever it
    // stands; any other size is saved there first, then the window fills the maximum from the
    // owner's corner.
    if (size != mx) {
        zoomRect = GetBounds();
        Locate(TRect(TPoint{0, 0}, mx));
    } else {
        Locate(zoomRect);
    }
}

void TWindow::DragWindow(TEvent& event, std::uint8_t mode) {
    TPoint mn, mx;
    SizeLimits(mn, mx);
    TRect limits = owner ? owner->GetExtent() : GetBounds();
    DragView(event, dragMode | mode, limits, mn, mx);
}

void TWindow::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.what == evCommand) {
        bool forMe = !event.message.infoPtr || event.message.infoPtr == this;
        switch (event.message.command) {
        case cmResize:
            if ((flags & (wfMove | wfGrow)) && forMe) {
                // A fresh event goes to DragView, which overwrites what it is given while reading
                // keys; the command itself stays intact until it is cleared below.
                TEvent keys;
                DragWindow(keys, ((flags & wfMove) ? dmDragMove : 0) | ((flags & wfGrow) ? dmDragGrow : 0));
                ClearEvent(event);
            }
            break;
        case cmClose:
            if ((flags & wfClose) && forMe) {
                // Cleared before Close, because Close hands this window to owner->Delete and
                // nothing here may use its members afterwards.
                ClearEvent(event);
                if (state & sfModal) {
                    TEvent e;
                    e.what = evCommand;
                    e.message.command = cmCancel;
                    PutEvent(e);
                } else {
                    Close();
                }
            }
            break;
        case cmZoom:
            if ((flags & wfZoom) && forMe) {
                Zoom();
                ClearEvent(event);
            }
            break;
        default:
            break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbTab || event.keyDown.keyCode == kbShiftTab) {
            FocusNext(event.keyDown.keyCode == kbShiftTab);
            ClearEvent(event);
        }
    } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
               event.message.infoLong == number && number != wnNoNumber && (options & ofSelectable)) {
        // Excluding wnNoNumber keeps a broadcast carrying 0 from selecting a window without a
        // number.
        Select();
        ClearEvent(event);
    }
}

void TWindow::SetState(std::uint16_t aState, bool enable) {
    if (aState == sfActive) {
        // Only the selected window of an active owner is active.
        enable = enable && (state & sfSelected);
    }
    // The group must record sfSelected before the nested SetState(sfActive) below, whose first
    // test reads that bit from state.
    TGroup::SetState(aState, enable);
    if (aState & sfSelected) {
        SetState(sfActive, enable && (!owner || (owner->state & sfActive)));
        TCommandSet windowCommands{cmNext, cmPrev};
        if (flags & (wfGrow | wfMove)) windowCommands += cmResize;
        if (flags & wfClose) windowCommands += cmClose;
        if (flags & wfZoom) windowCommands += cmZoom;
        if (enable) EnableCommands(windowCommands);
        else DisableCommands(windowCommands);
    }
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
    TView::SizeLimits(min, max);
    min = kMinWinSize;
}

const TPalette& TWindow::GetPalette() const {
    switch (palette) {
    case TWindowPalette::Cyan: return CyanWindowPalette();
    case TWindowPalette::Gray: return GrayWindowPalette();
    case TWindowPalette::Blue: break;
    }
    return BlueWindowPalette();
}
