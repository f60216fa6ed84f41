#pragma once

// TCp866InputLine: a clipboard input line for a text that is stored in
// code page 866 (the macro texts and the cut strings of Palvor.cfg, the
// DOS record). Its owner's OK is refused while the text holds a character
// that CP866 lacks: a message names the character's code point and the
// field takes the focus, so nothing is stored as "?".

#include <string>

#include "controls/clipinputline.h"
#include "text/text.h"

// The first character of text that CP866 lacks (its code point, the base
// of a cluster), 0 when every one has a CP866 byte.
char32_t FirstNonCp866(const TText& text);

// The message box text for such a character c.
std::string NonCp866Message(char32_t c);

class TCp866InputLine : public TClipInputLine {
public:
    // Pre: maxLen >= 0.
    TCp866InputLine(const TRect& bounds, int maxLen);

    bool Valid(std::uint16_t command) override;
};
