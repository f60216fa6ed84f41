// The key decoder: any byte stream, with pauses, becomes events and never
// leaves a sequence (or a paste) pending once a long pause has passed; no
// typed or pasted text carries a control character other than the line
// ends and the tab of a paste, or anything that is no character.
// Bytes after a FFh byte are pause lengths in milliseconds (FFh is never
// sent by a UTF-8 terminal, so the rest of the stream stays realistic).

#include <chrono>
#include <cstdlib>

#include "fuzz/fuzztarget.h"
#include "terminal/keys.h"
#include "terminal/keyparser.h"
#include "text/text.h"

namespace {

bool IsTextChar(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000) && c <= 0x10FFFF;
}

void Check(const TEvent& e) {
    if (e.what == evKeyDown && e.keyDown.text != 0 && !IsTextChar(e.keyDown.text)) std::abort();
    if (e.what == evPaste)
        for (const char32_t c : e.paste.text)
            if (c != '\r' && c != '\n' && c != '\t' && c != WideTail && c < ClusterBase && !IsTextChar(c)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A terminfo entry's keys take precedence over the built-in forms.
    static const std::vector<TKeySequence> terminfo = {
        {"\x1bOH", TNamedKey::Home, 0}, {"\x1b[1;5A", TNamedKey::Up, kbCtrlShift}, {"\x1b[[A", TNamedKey::F1, 0}};
    TKeyParser parser(terminfo);
    TEvent event;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 1 < size) {
            parser.Timeout(std::chrono::milliseconds(data[++i]));
        } else {
            parser.Add(data[i]);
        }
        while (parser.Next(event)) Check(event);
    }
    // Longer than every timeout of the parser, a lost paste end's included.
    parser.Timeout(std::chrono::seconds(10));
    while (parser.Next(event)) Check(event);
    if (parser.PendingTimeout() != std::chrono::milliseconds::zero()) std::abort();
    return 0;
}
