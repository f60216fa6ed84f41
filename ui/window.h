#pragma once

// TWindow: a movable, resizable group with a frame. cmClose closes it
// (ends it with cmCancel when it runs modally), cmZoom toggles between its
// normal bounds and the owner's extent (or its zoom rectangle), cmResize
// starts a keyboard move/resize. Tab and Shift-Tab move the focus between
// its subviews. While it is selected it is active and its window commands
// (cmClose, cmZoom, cmResize, cmNext, cmPrev, by its flags) are enabled.

#include <cstdint>
#include <string>

#include "ui/frame.h"
#include "ui/group.h"

// Window flags (TWindow::flags).
enum : std::uint8_t {
    wfMove = 0x01,
    wfGrow = 0x02,
    wfClose = 0x04,
    wfZoom = 0x08,
};

// Which standard window palette GetPalette returns.
enum class TWindowPalette : std::uint8_t { Blue, Cyan, Gray };

constexpr int wnNoNumber = 0;
// The smallest window the default SizeLimits allows.
constexpr TPoint kMinWinSize{16, 6};

class TWindow : public TGroup {
public:
    // Builds the standard frame. A virtual cannot reach a derived class
    // from here, so a window with its own frame class calls
    // ReplaceFrame(InitFrame(GetExtent())) in its own constructor.
    TWindow(const TRect& bounds, const std::string& title, int number);

    // Builds the frame for `bounds` (the window's extent); the caller owns
    // it. Override to use an own frame class; call
    // ReplaceFrame(InitFrame(GetExtent())) then.
    virtual TFrame* InitFrame(const TRect& bounds);
    // Swaps the frame for `frame` (owned), which goes behind all subviews.
    void ReplaceFrame(TFrame* frame);

    // The text the frame shows, at most maxSize characters.
    virtual std::string GetTitle(int maxSize);
    virtual void Close();
    virtual void Zoom();
    // Moves or resizes the window (DragView `mode` bits added to dragMode)
    // inside its owner, within its size limits.
    void DragWindow(TEvent& event, std::uint8_t mode);

    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t aState, bool enable) override;
    void SizeLimits(TPoint& min, TPoint& max) override;
    const TPalette& GetPalette() const override;

    std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect zoomRect;                  // the bounds to go back to after a zoom
    int number = wnNoNumber;
    std::string title;
    TWindowPalette palette = TWindowPalette::Blue;
    TFrame* frame = nullptr;         // owned as a subview
};
