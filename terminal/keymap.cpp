#include "terminal/keymap.h"

#include <array>

#include "system/cp866.h"

namespace {

// One row per named key: its physical scan code and the PC codes with no
// modifier, Shift, Ctrl and Alt (the enhanced keyboard's codes). Shift with
// a cursor key keeps the plain code; the Shift state travels beside it.
struct TNamedKeyRow {
    TNamedKey key;
    std::uint8_t scan;
    TKeyCode plain, shift, ctrl, alt;
};

constexpr TNamedKeyRow kNamedKeys[] = {
    {TNamedKey::F1, 0x3B, kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {TNamedKey::F2, 0x3C, kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {TNamedKey::F3, 0x3D, kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {TNamedKey::F4, 0x3E, kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {TNamedKey::F5, 0x3F, kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {TNamedKey::F6, 0x40, kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {TNamedKey::F7, 0x41, kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {TNamedKey::F8, 0x42, kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {TNamedKey::F9, 0x43, kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {TNamedKey::F10, 0x44, kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {TNamedKey::F11, 0x57, kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {TNamedKey::F12, 0x58, kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
    {TNamedKey::Up, 0x48, kbUp, kbUp, kbCtrlUp, 0x9800},
    {TNamedKey::Down, 0x50, kbDown, kbDown, kbCtrlDown, 0xA000},
    {TNamedKey::Left, 0x4B, kbLeft, kbLeft, kbCtrlLeft, 0x9B00},
    {TNamedKey::Right, 0x4D, kbRight, kbRight, kbCtrlRight, 0x9D00},
    {TNamedKey::Home, 0x47, kbHome, kbHome, kbCtrlHome, 0x9700},
    {TNamedKey::End, 0x4F, kbEnd, kbEnd, kbCtrlEnd, 0x9F00},
    {TNamedKey::PgUp, 0x49, kbPgUp, kbPgUp, kbCtrlPgUp, 0x9900},
    {TNamedKey::PgDn, 0x51, kbPgDn, kbPgDn, kbCtrlPgDn, 0xA100},
    {TNamedKey::Ins, 0x52, kbIns, kbShiftIns, kbCtrlIns, 0xA200},
    {TNamedKey::Del, 0x53, kbDel, kbShiftDel, kbCtrlDel, 0xA300},
    {TNamedKey::Backspace, 0x0E, kbBack, kbBack, kbCtrlBack, kbAltBack},
    {TNamedKey::Tab, 0x0F, kbTab, kbShiftTab, 0x9400, 0xA500},
    {TNamedKey::Enter, 0x1C, kbEnter, kbEnter, kbCtrlEnter, 0x1C00},
    {TNamedKey::Esc, 0x01, kbEsc, kbEsc, kbEsc, 0x0100},
    {TNamedKey::GrayMinus, 0x4A, kbGrayMinus, kbGrayMinus, 0x8E00, 0x4A00},
    {TNamedKey::GrayPlus, 0x4E, kbGrayPlus, kbGrayPlus, 0x9000, 0x4E00},
};

// Scan codes of the printable ASCII characters, 20h-7Eh (US layout; shifted
// symbols keep the scan code of their key).
constexpr std::uint8_t kAsciiScan[95] = {
    //  sp    !     "     #     $     %     &     '     (     )     *     +     ,     -     .     /
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    //  0     1     2     3     4     5     6     7     8     9     :     ;     <     =     >     ?
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    //  @     A     B     C     D     E     F     G     H     I     J     K     L     M     N     O
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    //  P     Q     R     S     T     U     V     W     X     Y     Z     [     \     ]     ^     _
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    //  `     a ... z (same keys as the capitals)                                            {     |     }     ~
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,
};

// The Latin letter or symbol on the key of each Cyrillic capital А-Я
// (CP866 80h-9Fh) in the Russian ЙЦУКЕН layout.
constexpr char kCyrillicKey[32] = {
    'F', ',', 'D', 'U', 'L', 'T', ';', 'P', 'B', 'Q', 'R', 'K', 'V', 'Y', 'J', 'G',
    'H', 'C', 'N', 'E', 'A', '[', 'W', 'X', 'I', 'O', ']', 'S', 'M', '\'', '.', 'Z',
};

// The Latin key a CP866 Cyrillic letter lies on, or 0: the Russian layout,
// and the Ukrainian and Belarusian letters of F2h-F7h on the keys of the
// Russian ones they stand for (Є on Э, Ї on Ъ, Ў on Щ).
char LatinKeyOf(std::uint8_t ch) {
    if (ch >= 0x80 && ch <= 0x9F) return kCyrillicKey[ch - 0x80];
    if (ch >= 0xA0 && ch <= 0xAF) return kCyrillicKey[ch - 0xA0];
    if (ch >= 0xE0 && ch <= 0xEF) return kCyrillicKey[ch - 0xE0 + 16];
    switch (ch) {
    case 0xF0: case 0xF1: return '`';    // Ё ё
    case 0xF2: case 0xF3: return '\'';  // Є є
    case 0xF4: case 0xF5: return ']';    // Ї ї
    case 0xF6: case 0xF7: return 'O';    // Ў ў
    default: return 0;
    }
}

// The Latin key of a letter CP866 lacks, in the Ukrainian layout: І on Ы,
// Ґ on the backslash key.
char LatinKeyOfUnicode(char32_t c) {
    switch (c) {
    case U'І': case U'і': return 'S';
    case U'Ґ': case U'ґ': return '\\';
    default: return 0;
    }
}

static_assert(sizeof(kNamedKeys) / sizeof(kNamedKeys[0]) == static_cast<int>(TNamedKey::GrayPlus) + 1,
              "one row per named key, in the order of TNamedKey");

const TNamedKeyRow& RowOf(TNamedKey key) { return kNamedKeys[static_cast<int>(key)]; }

TKeyDownEvent Make(TKeyCode code, std::uint8_t modifiers, std::uint8_t scan, char32_t text = 0) {
    return TKeyDownEvent{code, modifiers, scan, text};
}

// The Alt code of the key with US-layout character `latin` (its unshifted
// or shifted form); 0 when the BIOS has none.
TKeyCode AltCodeOf(char latin, std::uint8_t scan) {
    if (scan >= 0x02 && scan <= 0x0D) return static_cast<TKeyCode>((scan - 0x02 + 0x78) << 8);  // digits, - =
    if (latin == ' ') return kbAltSpace;
    return static_cast<TKeyCode>(scan << 8);
}

// Ctrl with a letter or one of @ [ \ ] ^ _ : the byte is the key's
// character minus 40h, the scan code that of the key.
TKeyDownEvent ControlKeyEvent(std::uint8_t ctrlByte, std::uint8_t modifiers) {
    const std::uint8_t scan = kAsciiScan[ctrlByte + 0x40 - 0x20];
    modifiers |= kbCtrlShift;
    if (modifiers & kbAltShift) return Make(static_cast<TKeyCode>(scan << 8), modifiers, scan);
    return Make(static_cast<TKeyCode>(scan << 8 | ctrlByte), modifiers, scan);
}

// A printable character: `cp866` its byte (0 when CP866 has none), `latin`
// the US-layout character of the key it lies on (0 when none), `text` the
// character itself.
TKeyDownEvent PrintableKeyEvent(std::uint8_t cp866, char latin, char32_t text, std::uint8_t modifiers) {
    const std::uint8_t scan = latin != 0 ? kAsciiScan[latin - 0x20] : 0;
    if ((modifiers & kbAltShift) && scan != 0) {
        if (latin >= 'A' && latin <= 'Z' && cp866 >= 0x20 && cp866 < 0x80) modifiers |= kbLeftShift;
        return Make(AltCodeOf(latin, scan), modifiers, scan);
    }
    if ((modifiers & kbCtrlShift) && latin != 0) {
        // Ctrl with a letter reported as such (extended keyboard protocols):
        // the same code as the control byte, also for a Cyrillic letter.
        char upper = (latin >= 'a' && latin <= 'z') ? static_cast<char>(latin - 32) : latin;
        if (upper >= '@' && upper <= '_') return ControlKeyEvent(static_cast<std::uint8_t>(upper - 0x40), modifiers);
    }
    // A character CP866 lacks has no key code: scan << 8 alone would be
    // that key with Alt.
    return Make(cp866 != 0 ? static_cast<TKeyCode>(scan << 8 | cp866) : TKeyCode{0}, modifiers, scan, text);
}

}  // namespace

TKeyDownEvent NamedKeyEvent(TNamedKey key, std::uint8_t modifiers) {
    const TNamedKeyRow& row = RowOf(key);
    TKeyCode code = row.plain;
    if (modifiers & kbAltShift) code = row.alt;
    else if (modifiers & kbCtrlShift) code = row.ctrl;
    else if (modifiers & kbShift) code = row.shift;
    return Make(code, modifiers, row.scan);
}

std::uint8_t ScanCodeOf(std::uint8_t ch) {
    if (ch >= 0x20 && ch <= 0x7E) return kAsciiScan[ch - 0x20];
    if (char latin = LatinKeyOf(ch)) return kAsciiScan[latin - 0x20];
    return 0;
}

TKeyDownEvent CharKeyEvent(std::uint8_t ch, std::uint8_t modifiers) {
    switch (ch) {
    case 0x09: return NamedKeyEvent(TNamedKey::Tab, modifiers);
    case 0x0D: return NamedKeyEvent(TNamedKey::Enter, modifiers);
    case 0x1B: return NamedKeyEvent(TNamedKey::Esc, modifiers);
    case 0x7F: return NamedKeyEvent(TNamedKey::Backspace, modifiers);
    case 0x00: return Make(0x0300, modifiers | kbCtrlShift, 0x03);   // Ctrl-@ / Ctrl-Space
    default: break;
    }
    if (ch < 0x20) return ControlKeyEvent(ch, modifiers);
    return PrintableKeyEvent(ch, ch < 0x80 ? static_cast<char>(ch) : LatinKeyOf(ch), Cp866TextChar(ch), modifiers);
}

TKeyDownEvent TextKeyEvent(char32_t c, std::uint8_t modifiers) {
    const int cp866 = Cp866ByteOf(c);
    if (cp866 >= 0) return CharKeyEvent(static_cast<std::uint8_t>(cp866), modifiers);
    return PrintableKeyEvent(0, LatinKeyOfUnicode(c), c, modifiers);
}

std::uint8_t PhysicalScanOf(TKeyCode code) {
    for (const TNamedKeyRow& row : kNamedKeys)
        if (code == row.plain || code == row.shift || code == row.ctrl || code == row.alt) return row.scan;
    const std::uint8_t high = static_cast<std::uint8_t>(code >> 8);
    if (high >= 0x78 && high <= 0x83) return static_cast<std::uint8_t>(high - 0x78 + 0x02);  // Alt-digits
    if (code == kbAltSpace) return 0x39;
    if (code == 0x0300) return 0x03;
    return high;
}
