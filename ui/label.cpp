/*
 * Draws a caption and passes the focus on to the linked control. Clicks and shortcut keys both go
 * through FocusLink, while focus broadcasts keep `light`, and with it the colours, in step with
 * the link.
 */
#include "ui/label.h"

#include "ui/group.h"
#include "ui/hotkey.h"

TLabel::TLabel(const TRect& bounds, const std::string& aText, TView* aLink)
    : TStaticText(bounds, aText), link(aLink) {
    growMode = 0;
    // Brings the label the keys that the focused view did not use; HandleEvent relies on this pass
    // for plain letters.
    options |= ofPostProcess;
    eventMask |= evBroadcast;
}

const TPalette& TLabel::GetPalette() const {
    static const TPalette palette{7, 8, 9, 9};
    return palette;
}

void TLabel::Draw() {
    // The low byte picks the palette entry for the text and the high byte the one for the
    // shortcut: 0x0402 means entries 2 and 4.
    TColorPair colors = light ? GetColor(0x0402) : GetColor(0x0301);
    TDrawBuffer b;
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(colors & 0xFF), size.x);
    b.MoveCStr(1, text, colors);
    WriteLine(0, 0, size.x, 1, b);
}

void TLabel::FocusLink(TEvent& event) {
    if (link != nullptr && (link->options & ofSelectable) != 0 && !link->GetState(sfDisabled))
        link->Focus();
    // The event is used up even when the link is missing, disabled or not selectable.
    ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
    TStaticText::HandleEvent(event);
    if (event.what == evMouseDown) {
        FocusLink(event);
    } else if (event.what == evKeyDown) {
        // Before the post-process pass a plain letter may still be input for the focused view, so
        // only Alt with the letter counts.
        bool plain = owner != nullptr && owner->phase == TPhase::PostProcess;
        if (IsHotKeyPress(event.keyDown, HotKey(text), plain)) FocusLink(event);
    } else if (event.what == evBroadcast && link != nullptr &&
               (event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus)) {
        // Asks the link for its state instead of looking at the sender, so focus changes between
        // other views cause no redraw.
        bool lit = link->GetState(sfFocused);
        if (lit != light) {
            light = lit;
            DrawView();
        }
    }
}
