#pragma once

// TPromptLine: the row above the status line showing a shell-style prompt,
// the directory last reported by the file dialog followed by ">". It never
// changes the current directory itself. A note (which spelling
// dictionaries are missing) takes the prompt's place until the next key.

#include <cstdint>
#include <string>

#include "ui/view.h"

class TPromptLine : public TView {
public:
    TPromptLine(const TRect& bounds, const std::string& dir);

    // Blanks in 01h, then Dir and ">" in 0Fh: fixed attributes, not colours
    // of a palette.
    void Draw() override;
    // Takes a directory (cut to MaxDirLength, one trailing "/" removed, the
    // root kept as "/") and redraws.
    void SetDir(const std::string& dir);
    // Shows a note (CP866) in place of the prompt; an empty one gives the
    // prompt back. Redraws when it changed.
    void SetNote(const std::string& note);

    std::string Dir;
    std::string Note;

    static constexpr std::size_t MaxDirLength = 80;
    static constexpr std::uint8_t FillAttr = 0x01;
    static constexpr std::uint8_t TextAttr = 0x0F;
};
