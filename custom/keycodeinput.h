#pragma once

// TKeyCodeInput: the key field of a macro's edit row. A key pressed in it
// is not typed: the field shows the key's code in decimal (F5 gives 16128)
// and the focus goes on to the next field. Enter, Tab, Shift-Tab, Esc and
// the arrow keys keep their usual meaning; a key without a code (a
// character CP866 lacks) is ignored. While the field has the focus
// the status line offers no keys (help context hcMacroKey), so keys such
// as Alt-X reach the field instead of becoming commands.

#include <cstdint>

#include "controls/clipinputline.h"

// The help context of the key field; no status-line definition covers it.
inline constexpr std::uint16_t hcMacroKey = 0xF100;

class TKeyCodeInput : public TClipInputLine {
public:
    // Pre: maxLen >= 0.
    TKeyCodeInput(const TRect& bounds, int maxLen);

    void HandleEvent(TEvent& event) override;
    // Gaining and losing the focus renews the status line.
    void SetState(std::uint16_t aState, bool enable) override;
};
