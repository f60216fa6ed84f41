/*
 * Prefers the event's own text, else its CP866 character, and filters control codes.
 */
#include "ui/typedchar.h"

#include "system/cp866.h"

char32_t TypedCharacter(const TKeyDownEvent& key) {
    const char32_t c = key.text != 0 ? key.text : Cp866TextChar(key.charCode());
    const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
    return control ? 0 : c;
}
