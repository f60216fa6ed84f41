#pragma once

// Decoding the bytes of the terminal's character set into Unicode
// characters, one byte at a time, so the key parser reads each character
// whatever set the terminal sends: UTF-8, or a single-byte set
// (KOI8-R, KOI8-U, CP1251, CP866, ISO 8859-5 ...) given as the table of
// its upper half. Pure value code: the locale's decoder is built in
// system/localecharset.h.

#include <array>
#include <cstdint>

#include "system/utf8.h"

class TCharDecoder {
public:
    // The same results as TUtf8Decoder's: Pending, Char (Value() holds the
    // character), Invalid (dropped), Cut (the pending sequence is dropped
    // and the byte must be fed again).
    using TResult = TUtf8Decoder::TResult;

    virtual ~TCharDecoder() = default;
    virtual TResult Feed(std::uint8_t byte) = 0;
    virtual char32_t Value() const = 0;
    // A character is half read.
    virtual bool Pending() const = 0;
    virtual void Reset() = 0;
};

class TUtf8CharDecoder : public TCharDecoder {
public:
    TResult Feed(std::uint8_t byte) override { return utf8_.Feed(byte); }
    char32_t Value() const override { return utf8_.Value(); }
    bool Pending() const override { return utf8_.Pending(); }
    void Reset() override { utf8_.Reset(); }

private:
    TUtf8Decoder utf8_;
};

// A single-byte set: bytes below 80h are ASCII, the others the table's
// characters; a byte whose entry is 0 stands for no character (Invalid).
class TByteTableDecoder : public TCharDecoder {
public:
    using TUpperHalf = std::array<char32_t, 128>;

    explicit TByteTableDecoder(const TUpperHalf& upper) : upper_(upper) {}
    TResult Feed(std::uint8_t byte) override;
    char32_t Value() const override { return value_; }
    bool Pending() const override { return false; }
    void Reset() override {}

private:
    TUpperHalf upper_;
    char32_t value_ = 0;
};
