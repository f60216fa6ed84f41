#pragma once

// TStaticText: text shown in a dialog, broken into lines that fit its
// width. A CR (0Dh, an LF after it is skipped) or an LF starts a new line;
// a line that begins with the centring mark 03h is centred, and so are the
// lines its words wrap onto. Words wrap at blanks; a word longer than the
// width is cut. Rows beyond the text stay blank.
//
// Palette (1 entry): the text.

#include <string>
#include <vector>

#include "ui/view.h"

// The centring mark at the start of a line.
constexpr char kCenterMark = '\x03';

// The rows `text` shows as in a view `width` columns wide (centring blanks
// included, trailing blanks not).
std::vector<std::string> LayoutStaticText(const std::string& text, int width);

class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, const std::string& text);

    void Draw() override;
    const TPalette& GetPalette() const override;
    // The text drawn; override to show a text kept elsewhere.
    virtual std::string GetText() const { return text; }

    std::string text;
};
