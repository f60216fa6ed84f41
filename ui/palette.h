#pragma once

// A palette is a string of bytes numbered from 1. A view's palette entry k
// holds the number of an entry in its owner's palette; the palette at the
// top of the owner chain (the application's) holds attribute bytes. A view
// with an empty palette passes its colour numbers through unchanged.

#include <cstdint>
#include <initializer_list>
#include <string>

class TPalette {
public:
    TPalette() = default;
    TPalette(std::initializer_list<std::uint8_t> entries) : data_(entries.begin(), entries.end()) {}
    explicit TPalette(std::string bytes) : data_(std::move(bytes)) {}

    int Size() const { return static_cast<int>(data_.size()); }
    bool Empty() const { return data_.empty(); }
    // Pre: 1 <= index <= Size().
    std::uint8_t operator[](int index) const { return static_cast<std::uint8_t>(data_[index - 1]); }
    void Set(int index, std::uint8_t value) { data_[index - 1] = static_cast<char>(value); }
    // The bytes, entry 1 first (the form saved in the configuration record).
    const std::string& Bytes() const { return data_; }

    friend bool operator==(const TPalette&, const TPalette&) = default;

private:
    std::string data_;
};

// Number of entries of the application palette.
constexpr int kAppPaletteSize = 100;

// The built-in application palette, entry 1 first. Entries 1 (background and
// clock), 2-7 (status line and top menus), 8-15, 16-23, 24-31 (blue, cyan and
// gray windows), 32-63 (gray dialogs), 64-100 (the editor window and text).
const TPalette& DefaultAppPalette();
// The built-in application palette with its first entries replaced by
// `bytes` (a saved palette may be shorter; entries beyond 100 are ignored).
TPalette AppPaletteFrom(const std::string& bytes);

// The standard view palettes, mapping into their usual owners.
const TPalette& BackgroundPalette();  // 1 entry: pattern
const TPalette& MenuPalette();        // 6: normal, disabled, shortcut, selected,
                                      //    selected disabled, shortcut selected
const TPalette& StatusLinePalette();  // the same six roles
const TPalette& BlueWindowPalette();  // 8: frame passive, frame active, frame icons,
const TPalette& CyanWindowPalette();  //    scroll bar page, scroll bar icons,
const TPalette& GrayWindowPalette();  //    text normal, text selected, reserved
const TPalette& DialogPalette();      // 32 entries, app entries 32-63
const TPalette& FramePalette();       // 5: passive frame, passive title, active frame,
                                      //    active title, icons
const TPalette& ScrollBarPalette();   // 3: page, arrows, thumb

// The attribute shown when a colour number falls outside a palette: loud, so
// a wrong mapping is seen at once.
constexpr std::uint8_t kErrorAttr = 0xCF;
