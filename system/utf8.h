#pragma once

// UTF-8, one code point at a time. The keyboard parser and the string
// converters share this decoder so that both treat malformed input alike.

#include <cstdint>
#include <string>

class TUtf8Decoder {
public:
    // Pending: more bytes needed. Char: `Value()` holds the code point.
    // Invalid: the byte (and the sequence it ended) is dropped. Cut: the
    // pending sequence was cut short by this byte and is dropped; the byte
    // itself was not consumed and must be fed again.
    enum class TResult { Pending, Char, Invalid, Cut };

    TResult Feed(std::uint8_t byte);

    char32_t Value() const { return value_; }
    bool Pending() const { return need_ > 0; }
    void Reset() { need_ = 0; value_ = 0; }

private:
    TResult Start(std::uint8_t byte);

    int need_ = 0;        // continuation bytes still expected
    int length_ = 0;      // total length of the pending sequence
    char32_t value_ = 0;
};

// Appends the UTF-8 form of `c` (nothing for values past U+10FFFF or surrogates).
void AppendUtf8(std::string& out, char32_t c);
