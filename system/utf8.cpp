/*
 * Decodes UTF-8 byte by byte and encodes code points back. Feed hands a byte to Start when no
 * sequence is open; otherwise it folds the byte in and judges the value once need_ reaches zero.
 */
#include "system/utf8.h"

TUtf8Decoder::TResult TUtf8Decoder::Start(std::uint8_t byte) {
    if (byte < 0x80) { value_ = byte; return TResult::Char; }
    if (byte >= 0xC2 && byte <= 0xDF) { need_ = length_ = 1; value_ = byte & 0x1F; }
    else if (byte >= 0xE0 && byte <= 0xEF) { need_ = length_ = 2; value_ = byte & 0x0F; }
    else if (byte >= 0xF0 && byte <= 0xF4) { need_ = length_ = 3; value_ = byte & 0x07; }
    else return TResult::Invalid;   // stray continuation byte, C0/C1 overlong lead, F5-FF
    // Until here length_ counts continuation bytes only; the lead byte makes it the total that
    // Feed tests.
    ++length_;
    return TResult::Pending;
}

TUtf8Decoder::TResult TUtf8Decoder::Feed(std::uint8_t byte) {
    if (need_ == 0) return Start(byte);
    if ((byte & 0xC0) != 0x80) {
        // Closing the sequence lets the same byte, fed again, reach Start as a lead.
        need_ = 0;
        return TResult::Cut;
    }
    value_ = (value_ << 6) | (byte & 0x3F);
    if (--need_ > 0) return TResult::Pending;
    // Reject overlong forms, surrogates and values past the Unicode range.
    const char32_t v = value_;
    // Two-byte overlongs never get here, since Start refuses C0 and C1. E0 80 AF gives 2Fh, below
    // 800h, and is refused.
    const bool overlong = (length_ == 3 && v < 0x800) || (length_ == 4 && v < 0x10000);
    if (overlong || (v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF) return TResult::Invalid;
    return TResult::Char;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        if (c >= 0xD800 && c <= 0xDFFF) return;
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
