/*
 * Copies ordinary characters and spells out control characters as backslash sequences.
 * EscapeControls picks the path by the locale: UTF-8 text is decoded character by character, other
 * text is examined byte by byte. Both paths write through AppendControl, so a control character
 * looks the same from either.
 */
#include "system/controlescape.h"

#include <langinfo.h>

#include <cstdint>

#include "system/utf8.h"

namespace {

// Writes exactly two digits from the low eight bits, so value must be a byte or a control
// character: 9Bh gives "\x9b".
void AppendHex(std::string& out, unsigned value) {
    static constexpr char Digits[] = "0123456789abcdef";
    out += "\\x";
    out += Digits[(value >> 4) & 0xF];
    out += Digits[value & 0xF];
}

void AppendControl(std::string& out, unsigned value) {
    if (value == 0x1B)
        out += "\\e";
    else
        AppendHex(out, value);
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool LocaleIsUtf8() {
    // The answer follows the locale set with setlocale; until that is called the process is in the
    // C locale.
    const char* set = nl_langinfo(CODESET);
    const std::string_view name = set ? set : "";
    // The plain C locale's terminal is almost always UTF-8 as well.
    return name == "UTF-8" || name == "utf8" || name == "ANSI_X3.4-1968" || name == "ASCII" || name.empty();
}

std::string EscapeBytes(std::string_view local) {
    std::string out;
    for (char c : local) {
        // Without the cast a signed char such as 9Bh would turn into a huge char32_t and slip past
        // IsControl.
        const auto b = static_cast<std::uint8_t>(c);
        if (IsControl(b))
            AppendControl(out, b);
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string EscapeControls(std::string_view local) {
    return LocaleIsUtf8() ? EscapeControlsUtf8(local) : EscapeBytes(local);
}

std::string EscapeControlsUtf8(std::string_view local) {
    std::string out;
    out.reserve(local.size());
    TUtf8Decoder decoder;
    std::size_t start = 0;
    const auto escapeRun = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) AppendHex(out, static_cast<std::uint8_t>(local[k]));
    };
    for (std::size_t i = 0; i < local.size(); ++i) {
        // Outside a sequence this byte begins a new one; start then stays on it until the sequence
        // ends, so the whole sequence can be copied or escaped.
        if (!decoder.Pending()) start = i;
        switch (decoder.Feed(static_cast<std::uint8_t>(local[i]))) {
        case TUtf8Decoder::TResult::Char:
            if (IsControl(decoder.Value()))
                AppendControl(out, static_cast<unsigned>(decoder.Value()));
            else
                out.append(local.substr(start, i + 1 - start));
            break;
        case TUtf8Decoder::TResult::Invalid: escapeRun(start, i + 1); break;
        case TUtf8Decoder::TResult::Cut:
            // Only the bytes before this one belong to the broken sequence. D0h followed by "A"
            // gives "\xd0", then "A" is decoded afresh.
            escapeRun(start, i);
            decoder.Reset();
            --i;  // the byte starts a character of its own
            break;
        case TUtf8Decoder::TResult::Pending: break;
        }
    }
    // Text ending in the middle of a character still has its last bytes written out.
    if (decoder.Pending()) escapeRun(start, local.size());
    return out;
}
