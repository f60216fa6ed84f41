#pragma once

// The one mapping from a key and its modifiers to the PC key code the
// program works with (scan << 8 | CP866 character, see keys.h), for both
// the named keys of the terminal (function and cursor keys) and typed
// characters. The terminal decoder and the headless terminal both use it.

#include <cstdint>

#include "terminal/event.h"

enum class TNamedKey : std::uint8_t {
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
    Backspace, Tab, Enter, Esc, GrayMinus, GrayPlus,
};

// The key event of a named key with kbShift / kbCtrlShift / kbAltShift bits.
TKeyDownEvent NamedKeyEvent(TNamedKey key, std::uint8_t modifiers);

// The key event of a typed CP866 byte with modifiers. Bytes 00h-1Fh are
// taken as the Ctrl-key that produces them (01h Ctrl-A ... 1Ah Ctrl-Z,
// 09h Tab, 0Dh Enter, 1Bh Esc); 7Fh is Backspace. With Alt, letters, digits
// and symbols give their Alt codes and Cyrillic letters those of the key they
// lie on in the Russian layout. A key that types its character carries it
// as text.
TKeyDownEvent CharKeyEvent(std::uint8_t ch, std::uint8_t modifiers);

// The key event of a typed character of any script: that of its CP866 byte
// where CP866 has one; otherwise key code 0 with the character as text and
// the scan code of its key (the Ukrainian І and Ґ), which also gives the
// Alt and Ctrl codes.
TKeyDownEvent TextKeyEvent(char32_t c, std::uint8_t modifiers);

// The scan code of the key that types `ch` (US layout for Latin letters,
// digits and symbols; the Russian layout for Cyrillic, the Ukrainian and
// Belarusian letters on the keys of the Russian ones); 0 when none does.
std::uint8_t ScanCodeOf(std::uint8_t ch);

// The scan code of a key code as the BIOS reports it: the high byte, with the
// codes of the enhanced keyboard (F11, Alt-digits, Ctrl-cursor ...) taken
// back to their physical keys.
std::uint8_t PhysicalScanOf(TKeyCode code);
