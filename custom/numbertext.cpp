/*
 * Parses a typed number in one pass: blanks, a sign, the base, then digits up to the end of the
 * text. Each failure returns 0, so a caller cannot tell a bad text from a typed zero.
 */
#include "custom/numbertext.h"

#include <cctype>

namespace {

int DigitValue(char c, int base) {
    // The <cctype> functions are defined for unsigned char values and EOF, so a char that may be
    // negative is converted first.
    const unsigned char u = static_cast<unsigned char>(c);
    int d = -1;
    if (std::isdigit(u)) d = c - '0';
    else if (base == 16 && std::isxdigit(u)) d = std::toupper(u) - 'A' + 10;
    return d < base ? d : -1;
}

}  // namespace

std::int32_t NumberValue(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) return 0;
    // Hexadecimal takes any 32-bit pattern ($FFFFFFFF is -1); decimal must
    // stay inside the signed range.
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0) return 0;
        value = value * base + d;
        // Tested after each digit, so value stays far below the 64-bit range however long the text
        // is.
        if (value > limit) return 0;
    }
    if (negative) value = -value;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFFLL));
}
