#include "controls/cp866inputline.h"

#include <cstdio>

#include "system/cp866.h"
#include "text/unicode.h"
#include "ui/msgbox.h"

char32_t FirstNonCp866(const TText& text) {
    for (char32_t element : text)
        if (element != WideTail && Cp866ByteOf(element) < 0) return BaseOf(element);
    return 0;
}

std::string NonCp866Message(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return CentredLines(std::string("This text is kept in code page 866,\nwhich has no character ") + code + ".");
}

TCp866InputLine::TCp866InputLine(const TRect& bounds, int maxLen) : TClipInputLine(bounds, maxLen) {}

bool TCp866InputLine::Valid(std::uint16_t command) {
    if (command != cmOK) return TClipInputLine::Valid(command);
    const char32_t c = FirstNonCp866(Data);
    if (c == 0) return true;
    MessageBox(NonCp866Message(c), mfError | mfOKButton);
    Select();
    return false;
}
