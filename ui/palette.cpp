/*
 * Holds the built-in application attributes and the small tables that lead view colour numbers to
 * them. A colour is found by going up the owner chain: each view palette turns an entry number
 * into one of its owner's, until the application palette gives the attribute. Each table is a
 * function-local static, built on first use and returned by reference, so callers share one
 * constant copy.
 */
#include "ui/palette.h"

#include <algorithm>

namespace {

// Builds a palette of consecutive entry numbers first..last.
TPalette Range(int first, int last) {
    std::string s;
    // Both ends are included: Range(2, 7) holds six bytes, so a view's entry 1 leads to its
    // owner's entry 2.
    for (int i = first; i <= last; ++i) s.push_back(static_cast<char>(i));
    return TPalette(s);
}

}  // namespace

const TPalette& DefaultAppPalette() {
    static const TPalette p{
        0x1B,                                                  // 1 background, clock
        0x30, 0x38, 0x3E, 0x0F, 0x08, 0x0E,                    // 2-7 status line, menus
        0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70, 0x7F, 0x7E,        // 8-15 blue window
        0x3F, 0x70, 0x7F, 0x02, 0x13, 0x13, 0x3E, 0x21,        // 16-23 cyan window
        0x3F, 0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70, 0x7F,        // 24-31 gray window
        0x4E, 0x70, 0x70, 0x13, 0x13, 0x70, 0x70, 0x7F,        // 32-63 dialogs
        0x7E, 0x07, 0x0B, 0x30, 0x08, 0x0E, 0x78, 0x30,
        0x3F, 0x3E, 0x30, 0x03, 0x30, 0x0F, 0x70, 0x31,
        0x31, 0x30, 0x03, 0x31, 0x31, 0x03, 0x3E, 0x0F,
        0x30, 0x38, 0x3E, 0x0F, 0x08, 0x0E,                    // 64-69 window menus
        0x17, 0x1B, 0x1E, 0x1F, 0x1B, 0x1F,                    // 70-75 editor frame, bars
        0x1F, 0x30, 0x1F, 0x3F, 0x03,                          // 76-80 text, header
        0x1A, 0x12, 0x1E, 0x1C, 0x1B, 0x18, 0x19, 0x1A,        // 81-94 highlighting
        0x1B, 0x1C, 0x1D, 0x1E, 0x4F, 0x3F,
        0x1B, 0x1B, 0x30, 0x1E, 0x3E, 0x17,                    // 95-100 reserved
    };
    return p;
}

TPalette AppPaletteFrom(const std::string& bytes) {
    // The result has the full built-in length whatever is passed: 3 bytes replace entries 1-3 and
    // keep the rest, while of 120 bytes only the first 100 count.
    std::string all = DefaultAppPalette().Bytes();
    all.replace(0, std::min(bytes.size(), all.size()), bytes.substr(0, all.size()));
    return TPalette(all);
}

const TPalette& BackgroundPalette() { static const TPalette p{1}; return p; }
const TPalette& MenuPalette() { static const TPalette p = Range(2, 7); return p; }
const TPalette& StatusLinePalette() { static const TPalette p = Range(2, 7); return p; }
const TPalette& BlueWindowPalette() { static const TPalette p = Range(8, 15); return p; }
const TPalette& CyanWindowPalette() { static const TPalette p = Range(16, 23); return p; }
const TPalette& GrayWindowPalette() { static const TPalette p = Range(24, 31); return p; }
const TPalette& DialogPalette() { static const TPalette p = Range(32, 63); return p; }
// These numbers index the owning window's palette, not the application's: in a blue window, frame
// entry 5 leads to window entry 3, then application entry 10, which is 0x7A by default.
const TPalette& FramePalette() { static const TPalette p{1, 1, 2, 2, 3}; return p; }
const TPalette& ScrollBarPalette() { static const TPalette p{4, 5, 5}; return p; }
