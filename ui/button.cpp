/*
 * Draws a push button and turns mouse, key and broadcast events into calls of Press, which sends
 * the command to the owner or into the event queue. HandleEvent decides when a press counts, and
 * DrawState paints both the raised and the held look. Buttons of one owner share the default role
 * through broadcasts: a focus change reaches MakeDefault by way of SetState, and the button with
 * bfDefault gives up or takes back amDefault when it hears of it.
 */
#include "ui/button.h"

#include <algorithm>

#include "ui/group.h"
#include "ui/hotkey.h"

namespace {

constexpr std::uint8_t kShadowRight = 0xDC;   // lower half block
constexpr std::uint8_t kShadowBottom = 0xDF;  // upper half block
constexpr std::uint8_t kShadowFull = 0xDB;    // full block

}  // namespace

TButton::TButton(const TRect& bounds, const std::string& aTitle, std::uint16_t aCommand,
                 std::uint8_t aFlags)
    : TView(bounds), title(aTitle), command(aCommand), flags(aFlags),
      amDefault((aFlags & bfDefault) != 0) {
    // Post-processing lets the button see keys the focused view left over; the broadcast mask
    // below lets in cmDefault, the default-role messages and cmCommandSetChanged.
    options |= ofSelectable | ofFirstClick | ofPostProcess;
    eventMask |= evBroadcast;
    if (!CommandEnabled(command)) state |= sfDisabled;
}

const TPalette& TButton::GetPalette() const {
    static const TPalette palette{10, 11, 12, 13, 14, 32, 31, 15};
    return palette;
}

void TButton::Draw() { DrawState(false); }

void TButton::DrawState(bool down) {
    TColorPair colors;
    // The low byte picks the colour of the face and plain text, the high byte that of the shortcut
    // letter: 0x0703 takes palette entries 3 and 7. Disabled wins over focused, and focused over
    // default.
    if (GetState(sfDisabled)) {
        colors = GetColor(0x0404);
    } else if (GetState(sfFocused)) {
        colors = GetColor(0x0703);
    } else if (amDefault) {
        colors = GetColor(0x0602);
    } else {
        colors = GetColor(0x0501);
    }
    const std::uint8_t face = static_cast<std::uint8_t>(colors & 0xFF);
    const std::uint8_t shadow = MapColor(8);
    const int faceWidth = size.x - 1;
    // The last row is shadow only, so the title is centred in the rows above it: height 4 gives
    // row 1, height 2 gives row 0.
    const int textRow = std::max(0, (size.y - 2) / 2);
    const int shift = down ? 1 : 0;
    for (int y = 0; y < size.y - 1; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, ' ', shadow, size.x);
        b.MoveChar(shift, ' ', face, faceWidth);
        if (!down) b.MoveChar(faceWidth, y == 0 ? kShadowRight : kShadowFull, shadow, 1);
        if (y == textRow) {
            int x = (flags & bfLeftJust) != 0 ? 1 : std::max(0, (faceWidth - CStrLen(title)) / 2);
            b.MoveCStr(shift + x, title, colors);
        }
        WriteLine(0, y, size.x, 1, b);
    }
    TDrawBuffer b;
    b.MoveChar(0, ' ', shadow, size.x);
    if (!down) b.MoveChar(1, kShadowBottom, shadow, size.x - 1);
    WriteLine(0, size.y - 1, size.x, 1, b);
}

void TButton::MakeDefault(bool enable) {
    // A bfDefault button announces nothing; its amDefault follows the broadcasts of the other
    // buttons in HandleEvent.
    if ((flags & bfDefault) != 0) return;
    Message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault = enable;
    DrawView();
}

void TButton::SetState(std::uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if ((aState & sfFocused) != 0) MakeDefault(enable);
    if ((aState & (sfSelected | sfActive | sfFocused | sfDisabled)) != 0) DrawView();
}

void TButton::Press() {
    if ((flags & bfBroadcast) != 0) {
        Message(owner, evBroadcast, command, this);
    } else {
        TEvent e;
        e.what = evCommand;
        e.message.command = command;
        e.message.infoPtr = this;
        PutEvent(e);
    }
}

void TButton::HandleEvent(TEvent& event) {
    if (event.what == evMouseDown) {
        if (GetState(sfDisabled)) {
            ClearEvent(event);
            return;
        }
        if ((flags & bfGrabFocus) != 0) TView::HandleEvent(event);
        bool down = false;
        TRect clickRect = GetExtent();
        clickRect.b.x -= 1;  // the shadow is not part of the button
        clickRect.b.y -= 1;
        // The body runs once for the click itself before waiting for more, so down tells whether
        // the pointer was last over the face; letting go outside sends nothing.
        do {
            bool inside = clickRect.Contains(MakeLocal(event.mouse.where));
            if (inside != down) {
                down = inside;
                DrawState(down);
            }
        } while (MouseEvent(event, evMouseMove | evMouseAuto));
        if (down) {
            DrawState(false);
            Press();
        }
        ClearEvent(event);
        return;
    }
    TView::HandleEvent(event);
    switch (event.what) {
    case evKeyDown: {
        if (GetState(sfDisabled)) return;
        // The letter without Alt counts only while focused or in the post-process phase, after the
        // focused view has had its chance at the key.
        bool plain = GetState(sfFocused) || (owner != nullptr && owner->phase == TPhase::PostProcess);
        bool mine = IsHotKeyPress(event.keyDown, HotKey(title), plain);
        if (!mine && GetState(sfFocused) && owner->phase == TPhase::Focused &&
            event.keyDown.charCode() == ' ') {
            mine = true;
        }
        if (mine) {
            Press();
            ClearEvent(event);
        }
        break;
    }
    case evBroadcast:
        switch (event.message.command) {
        case cmDefault:
            if (amDefault && !GetState(sfDisabled)) {
                Press();
                ClearEvent(event);
            }
            break;
        case cmGrabDefault:
        case cmReleaseDefault:
            // A grab by another button takes the role from the bfDefault button, and a release
            // hands it back.
            if ((flags & bfDefault) != 0 && event.message.infoPtr != this) {
                amDefault = event.message.command == cmReleaseDefault;
                DrawView();
            }
            break;
        case cmCommandSetChanged: {
            bool disabled = !CommandEnabled(command);
            if (disabled != GetState(sfDisabled)) SetState(sfDisabled, disabled);
            break;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
}
