/*
 * Finds the character marked by a tilde in a label and tests whether a key press chooses it, with
 * Alt or alone.
 */
#include "platform/hotkey.h"

#include "text/strutil.h"

namespace {

// Scan codes of A to Z on the US layout.
constexpr std::uint8_t kLetterScans[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

}  // namespace

char HotKey(const std::string& text) {
    auto p = text.find('~');
    // "~S~ave" gives S; a tilde at the end or a doubled one marks nothing.
    if (p == std::string::npos || p + 1 >= text.size() || text[p + 1] == '~') return 0;
    return UpCase(text[p + 1]);
}

TKeyCode GetAltCode(char c) {
    c = UpCase(c);
    // The scan code fills the high byte and the character byte stays 0: A gives 0x1E00.
    if (c >= 'A' && c <= 'Z') return static_cast<TKeyCode>(kLetterScans[c - 'A'] << 8);
    if (c >= '1' && c <= '9') return static_cast<TKeyCode>(kbAlt1 + ((c - '1') << 8));
    if (c == '0') return kbAlt0;
    return 0;
}

bool IsHotKeyPress(const TKeyDownEvent& key, char hot, bool plainToo) {
    if (hot == 0) return false;
    TKeyCode alt = GetAltCode(hot);
    if (alt != 0 && key.keyCode == alt) return true;
    if (!plainToo || (key.controlKeyState & (kbAltShift | kbCtrlShift)) != 0) return false;
    char ch = static_cast<char>(key.charCode());
    // Only the typed character is raised to upper case, so hot must already be.
    return ch != 0 && UpCase(ch) == hot;
}
