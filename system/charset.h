#pragma once

// The character sets of message files and of the files inserted into them.
// Inside the program every text is CP866; a file in another set is
// converted on its way in and out with the C library's iconv. Characters
// CP866 has no place for become their closest CP866 form (transliteration:
// "<<" for a guillemet, "?" when there is none) and are counted, so the
// caller can say how many were replaced.

#include <cstddef>
#include <string>
#include <string_view>

#include "system/utf8.h"

// The names sets are known by inside the program (upper case, as iconv
// takes them).
inline constexpr const char* Cp866Charset = "CP866";
inline constexpr const char* Utf8Charset = "UTF-8";

// The program's name for a set as users, GoldED and the C library write it
// (any case; "utf8", GoldED's "LATIN-1" and "IBMPC", the locale's
// "ANSI_X3.4-1968"), or empty when iconv does not know it or the set does
// not keep ASCII as it is (a file in it would have no line ends we could
// find). ASCII counts as CP866, which holds it unchanged.
std::string CharsetName(std::string_view name);

// The set of the current locale (nl_langinfo(CODESET)) by CharsetName; CP866
// when the locale's set is ASCII or unknown. Pre: setlocale has run.
std::string LocaleCharset();

inline bool IsCp866(const std::string& charset) { return charset == Cp866Charset; }

// Watches a file's bytes, fed in pieces, for the UTF-8 content rule.
class TUtf8Scan {
public:
    void Feed(std::string_view bytes);
    // Every byte so far was part of well-formed UTF-8 and nothing is pending.
    bool Valid() const { return valid_ && !decoder_.Pending(); }
    // At least one well-formed sequence of more than one byte was seen.
    bool MultiByte() const { return multiByte_; }
    // The bytes fed were cut from a longer run: a sequence left incomplete
    // at their end does not count against them.
    void DropPending() { decoder_.Reset(); }

private:
    TUtf8Decoder decoder_;
    bool valid_ = true;
    bool multiByte_ = false;
};

// The set a file's bytes are read in: `chosen` always when `forced`; else
// UTF-8 when the bytes are valid UTF-8 holding a multi-byte sequence, CP866
// when UTF-8 was chosen but the bytes are not valid UTF-8, else `chosen`.
std::string ContentCharset(const std::string& chosen, bool forced, const TUtf8Scan& scan);

// One direction of conversion, from one set to another; owns its iconv
// descriptor. Converting a set into itself copies the bytes.
class TCharsetConverter {
public:
    // Pre: both are names CharsetName gave.
    TCharsetConverter(const std::string& to, const std::string& from);
    ~TCharsetConverter();
    TCharsetConverter(const TCharsetConverter&) = delete;
    TCharsetConverter& operator=(const TCharsetConverter&) = delete;

    // False when iconv could not open the pair (no conversion was made).
    bool Valid() const;
    // A set into itself: Convert only copies, so the bytes can be taken as
    // they are.
    bool Copies() const { return valid_ && cd_ == nullptr; }

    // Appends the conversion of `in`, a complete piece of text, to out and
    // returns how many characters had no form in the target set (or were
    // malformed in the source) and were replaced. With `cutShort` the piece
    // was cut from a longer one: a sequence left incomplete at its end is
    // dropped without being counted.
    std::size_t Convert(std::string_view in, std::string& out, bool cutShort = false);

private:
    // The conversion of one run of valid input; the count of replacements.
    std::size_t Run(const char*& in, std::size_t& inLeft, std::string& out, int& error);

    void* cd_ = nullptr;  // iconv_t; null for the copying converter
    std::string buffer_;  // iconv's output, kept from one conversion to the next
    bool valid_ = true;
    bool fromUtf8_ = false;
};

// Whole texts at once: bytes in `charset` to CP866 (the replacements counted
// into replaced), and CP866 to `charset`.
std::string DecodeToCp866(std::string_view bytes, const std::string& charset, std::size_t& replaced);
std::string EncodeFromCp866(std::string_view cp866, const std::string& charset);
// Bytes to CP866 in the set ContentCharset picks for them from `chosen`.
std::string DecodeByContent(std::string_view bytes, const std::string& chosen, bool forced, std::size_t& replaced);
