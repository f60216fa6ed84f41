#pragma once

// The character sets of message files and of the files inserted into them.
// The message's text is Unicode (text/text.h); TTextCodec reads a file's
// bytes into it and writes it back: UTF-8 directly, CP866 one byte to one
// character, every other set through the C library's iconv, without
// transliteration, so nothing is replaced on the way in. Only on the way
// out can a set lack a character (one typed or pasted into a single-byte
// set); it is then written in its closest form and counted.
//
// TCharsetConverter converts bytes to bytes, for the program's own CP866
// strings (file names, the terminal's output).

#include <cstddef>
#include <string>
#include <string_view>

#include "system/utf8.h"
#include "text/text.h"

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

// Bytes to CP866 (the replacements counted into replaced), and CP866 to
// bytes, through TCharsetConverter.
std::string DecodeToCp866(std::string_view bytes, const std::string& charset, std::size_t& replaced);
std::string EncodeFromCp866(std::string_view cp866, const std::string& charset);

// A text's way into and out of one character set. Built once for a load or
// a save: a single-byte set is read into two tables then, so a text goes
// through it without a call of iconv for each line.
class TTextCodec {
public:
    // Pre: charset is a name CharsetName gave.
    explicit TTextCodec(const std::string& charset);
    ~TTextCodec();
    TTextCodec(const TTextCodec&) = delete;
    TTextCodec& operator=(const TTextCodec&) = delete;

    // Appends the text of bytes to out and returns how many bytes were no
    // character of the set (each became U+FFFD). With `cutShort` the bytes
    // were cut from a longer line: an incomplete last character is dropped
    // without being counted.
    std::size_t Decode(std::string_view bytes, TText& out, bool cutShort = false);

    // Appends text in the set to out and returns how many of its elements
    // the set has no form for; each is written in its closest form (iconv's
    // transliteration: "<<" for a guillemet), "?" when there is none.
    std::size_t Encode(const TText& text, std::string& out);

    // How many elements of text Encode could not write as they are.
    std::size_t Unwritable(const TText& text);

private:
    enum class TKind { Utf8, Cp866, SingleByte, MultiByte };

    // The bytes of one element in the set, appended to out; false (out
    // unchanged) when the set has no form for it.
    bool EncodeElement(char32_t element, std::string& out);
    // The closest form of an element the set lacks.
    void EncodeClosest(char32_t element, std::string& out);
    // A whole line through iconv at once (multi-byte sets); false when some
    // element cannot be written.
    bool EncodeLine(const TText& text, std::string& out);
    void* Descriptor(void*& cd, const char* to, const char* from);

    std::string charset_;
    TKind kind_ = TKind::MultiByte;
    char32_t table_[256] = {};            // SingleByte: each byte's code point, NoChar when undefined
    std::u32string sortedChars_;          // SingleByte: the code points with a byte, sorted,
    std::string sortedBytes_;             //   and those bytes in the same order
    void* decoder_ = nullptr;             // iconv_t: set -> UTF-32, opened when needed
    void* encoder_ = nullptr;             // iconv_t: UTF-32 -> set, strict
    void* closest_ = nullptr;             // iconv_t: UTF-32 -> set with transliteration
};

// The text of bytes in the set ContentCharset picks for them from `chosen`;
// replaced counts the bytes that were no character of it.
TText DecodeByContent(std::string_view bytes, const std::string& chosen, bool forced, std::size_t& replaced);
