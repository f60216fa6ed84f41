/*
 * Finds the marked shortcut letter of a text and matches key presses against it, by Alt key code
 * or by character.
 */
#include "ui/hotkey.h"

#include "terminal/keymap.h"
#include "text/strutil.h"

char HotKey(const std::string& text) {
    auto p = text.find('~');
    // A lone '~' at the end or an empty pair "~~" gives no shortcut. "O~K~" finds the mark at 1
    // and returns 'K'.
    if (p == std::string::npos || p + 1 >= text.size() || text[p + 1] == '~') return 0;
    return UpCase(text[p + 1]);
}

TKeyCode GetAltCode(char c) {
    c = UpCase(c);
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return letterOrDigit ? CharKeyEvent(static_cast<std::uint8_t>(c), kbAltShift).keyCode : 0;
}

bool IsHotKeyPress(const TKeyDownEvent& key, char hot, bool plainToo) {
    if (hot == 0) return false;
    TKeyCode alt = GetAltCode(hot);
    if (alt != 0 && key.keyCode == alt) return true;
    // With Alt or Ctrl held, the key is not a plain letter, even if it carries a character.
    if (!plainToo || (key.controlKeyState & (kbAltShift | kbCtrlShift)) != 0) return false;
    char ch = static_cast<char>(key.charCode());
    return ch != 0 && UpCase(ch) == hot;
}
