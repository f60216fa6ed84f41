#include "controls/cp866inputline.h"

#include <cstdio>

#include "system/cp866.h"
#include "text/unicode.h"
#include "ui/msgbox.h"

int FirstNonCp866(const TText& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != WideTail && Cp866ByteOf(text[i]) < 0) return static_cast<int>(i);
    return -1;
}

std::string NonCp866Message(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return CentredLines(std::string("This text is kept in code page 866,\nwhich has no character ") + code + ".");
}

TCp866InputLine::TCp866InputLine(const TRect& bounds, int maxLen) : TClipInputLine(bounds, maxLen) {}

bool TCp866InputLine::Valid(std::uint16_t command) {
    if (command != cmOK) return TClipInputLine::Valid(command);
    const int at = FirstNonCp866(Data);
    if (at < 0) return true;
    MessageBox(NonCp866Message(BaseOf(Data[static_cast<std::size_t>(at)])), mfError | mfOKButton);
    // Selecting the field selects all of it; the character alone is what
    // has to go.
    Select();
    CurPos = at;
    Anchor = at + CharColumnsAt(Data, at);
    ExtendSelection = true;
    FinishKey();
    ExtendSelection = false;
    return false;
}
