#pragma once

// TCp866InputLine: a clipboard input line for a text that is stored in
// code page 866 (the macro texts and the cut strings of Palvor.cfg, the
// DOS record). Its owner's OK is refused while the text holds a character
// that CP866 lacks: a message names the character's code point, and the
// field takes the focus with that character selected to be typed over, so
// nothing is stored as "?".

#include <string>

#include "controls/clipinputline.h"
#include "text/text.h"

// The column of the first character of text that CP866 lacks, -1 when
// every one has a CP866 byte.
int FirstNonCp866(const TText& text);

// The message box text for such a character c.
std::string NonCp866Message(char32_t c);

class TCp866InputLine : public TClipInputLine {
public:
    // Pre: maxLen >= 0.
    TCp866InputLine(const TRect& bounds, int maxLen);

    bool Valid(std::uint16_t command) override;
};
