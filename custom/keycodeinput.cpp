#include "custom/keycodeinput.h"

#include "ui/group.h"
#include "ui/program.h"
#include "system/cp866.h"
#include "text/strutil.h"

namespace {

// The keys that move through the row or end it instead of being captured.
bool PassesThrough(TKeyCode key) {
    switch (key) {
    case kbEnter:
    case kbTab:
    case kbShiftTab:
    case kbEsc:
    case kbUp:
    case kbDown:
    case kbLeft:
    case kbRight:
        return true;
    default:
        return false;
    }
}

}  // namespace

TKeyCodeInput::TKeyCodeInput(const TRect& bounds, int maxLen) : TClipInputLine(bounds, maxLen) {
    helpCtx = hcMacroKey;
}

void TKeyCodeInput::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && GetState(sfFocused) && !PassesThrough(event.keyDown.keyCode)) {
        // A character CP866 lacks comes without a key code: no key to bind.
        if (event.keyDown.keyCode == 0) {
            ClearEvent(event);
            return;
        }
        SetText(TextFromCp866(IntToStr(event.keyDown.keyCode)));
        ClearEvent(event);
        if (owner) owner->FocusNext(false);
        return;
    }
    TClipInputLine::HandleEvent(event);
}

void TKeyCodeInput::SetState(std::uint16_t aState, bool enable) {
    TClipInputLine::SetState(aState, enable);
    // Comes after the inherited call, when the focus state has already changed, so the status line
    // is renewed for the new state.
    if ((aState & sfFocused) && Application && Application->statusLine) Application->statusLine->Update();
}
