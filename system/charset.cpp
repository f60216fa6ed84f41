#include "system/charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "system/cp866.h"
#include "text/unicode.h"

#include "text/strutil.h"

namespace {

const iconv_t NoDescriptor = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t IconvFailed = static_cast<std::size_t>(-1);

// Other names of the sets the program names itself, and GoldED's own names.
constexpr std::pair<const char*, const char*> Aliases[] = {
    {"UTF8", Utf8Charset},  {"IBM866", Cp866Charset}, {"866", Cp866Charset},
    {"ASCII", Cp866Charset}, {"US-ASCII", Cp866Charset}, {"ANSI_X3.4-1968", Cp866Charset},
    {"646", Cp866Charset},   {"IBMPC", "CP437"},
};

// The bytes a set must keep as they are for a file in it to be split into
// lines and its kludges, quotes and tearline to be seen.
constexpr std::string_view AsciiProbe = "\t\n\r\x1A\x01 -*>09AZaz";

std::string CanonicalName(std::string_view name) {
    std::string upper = UpperCase(std::string(name));
    for (const auto& [alias, canonical] : Aliases)
        if (upper == alias) return canonical;
    // GoldED writes "LATIN-1", iconv knows "LATIN1".
    if (upper.starts_with("LATIN-") && upper.size() > 6 && upper.find_first_not_of("0123456789", 6) == std::string::npos)
        upper.erase(5, 1);
    return upper;
}

bool IconvKnows(const std::string& to, const std::string& from) {
    const iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == NoDescriptor) return false;
    iconv_close(cd);
    return true;
}

}  // namespace

std::string CharsetName(std::string_view name) {
    if (name.empty()) return {};
    const std::string canonical = CanonicalName(name);
    // Both are converted in the program itself: nothing to ask iconv (which
    // would load its CP866 module at every start in a UTF-8 locale).
    if (IsCp866(canonical) || canonical == Utf8Charset) return canonical;
    if (!IconvKnows(canonical, Cp866Charset) || !IconvKnows(Cp866Charset, canonical)) return {};
    if (EncodeFromCp866(AsciiProbe, canonical) != AsciiProbe) return {};
    return canonical;
}

std::string LocaleCharset() {
    const char* set = nl_langinfo(CODESET);
    const std::string name = set ? CharsetName(set) : std::string();
    return name.empty() ? std::string(Cp866Charset) : name;
}

void TUtf8Scan::Feed(std::string_view bytes) {
    auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
    std::size_t i = 0;
    while (i < bytes.size() && valid_) {
        if (!decoder_.Pending()) {
            // The bulk of a message: ASCII, and two-byte sequences (Cyrillic,
            // Latin), which are well-formed whenever they are complete.
            bool twoByte = false;
            while (i < bytes.size()) {
                if (at(i) < 0x80) {
                    ++i;
                } else if (i + 1 < bytes.size() && IsTwoByteUtf8(at(i), at(i + 1))) {
                    twoByte = true;
                    i += 2;
                } else {
                    break;
                }
            }
            multiByte_ = multiByte_ || twoByte;
            if (i == bytes.size()) break;
        }
        switch (decoder_.Feed(at(i))) {
        case TUtf8Decoder::TResult::Char:
            if (decoder_.Value() >= 0x80) multiByte_ = true;
            break;
        case TUtf8Decoder::TResult::Pending: break;
        case TUtf8Decoder::TResult::Invalid:
        case TUtf8Decoder::TResult::Cut: valid_ = false; break;
        }
        ++i;
    }
}

std::string ContentCharset(const std::string& chosen, bool forced, const TUtf8Scan& scan) {
    if (forced) return chosen;
    if (scan.Valid() && scan.MultiByte()) return Utf8Charset;
    if (chosen == Utf8Charset && !scan.Valid()) return Cp866Charset;
    return chosen;
}

TCharsetConverter::TCharsetConverter(const std::string& to, const std::string& from) : fromUtf8_(from == Utf8Charset) {
    if (to == from) return;
    const iconv_t cd = iconv_open((to + "//TRANSLIT").c_str(), from.c_str());
    if (cd == NoDescriptor)
        valid_ = false;
    else
        cd_ = cd;
}

TCharsetConverter::~TCharsetConverter() {
    if (cd_) iconv_close(static_cast<iconv_t>(cd_));
}

bool TCharsetConverter::Valid() const { return valid_; }

// iconv counts the characters it had to replace only in a call that ends
// well, so the output buffer is made large enough for the whole run, and
// a run stopped by a bad character is converted again up to that point.
std::size_t TCharsetConverter::Run(const char*& in, std::size_t& inLeft, std::string& out, int& error) {
    const auto cd = static_cast<iconv_t>(cd_);
    std::string& buffer = buffer_;
    if (buffer.size() < inLeft * 8 + 64) buffer.resize(inLeft * 8 + 64);
    while (true) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        std::size_t srcLeft = inLeft;
        char* dst = buffer.data();
        std::size_t dstLeft = buffer.size();
        std::size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (result == IconvFailed && errno == E2BIG) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        error = result == IconvFailed ? errno : 0;
        if (error == 0) {
            iconv(cd, nullptr, nullptr, &dst, &dstLeft);  // back to the initial shift state
            out.append(buffer.data(), static_cast<std::size_t>(dst - buffer.data()));
        } else if (src != in) {
            const char* prefix = in;
            std::size_t prefixLeft = static_cast<std::size_t>(src - in);
            int prefixError = 0;
            result = Run(prefix, prefixLeft, out, prefixError);
        } else {
            result = 0;
        }
        in = src;
        inLeft = srcLeft;
        return result;
    }
}

std::size_t TCharsetConverter::Convert(std::string_view in, std::string& out, bool cutShort) {
    if (!valid_) return 0;
    if (!cd_) {
        out.append(in);
        return 0;
    }
    const char* next = in.data();
    std::size_t left = in.size();
    std::size_t replaced = 0;
    while (left > 0) {
        int error = 0;
        replaced += Run(next, left, out, error);
        if (error == 0) break;
        if (error == EINVAL && cutShort) break;
        // A malformed sequence or a byte the source set leaves undefined:
        // one character, shown as the transliteration's last resort.
        out += '?';
        ++replaced;
        std::size_t skip = 1;
        if (fromUtf8_)
            while (skip < left && (static_cast<unsigned char>(next[skip]) & 0xC0) == 0x80) ++skip;
        if (error == EINVAL) skip = left;
        next += skip;
        left -= skip;
    }
    return replaced;
}

std::string DecodeToCp866(std::string_view bytes, const std::string& charset, std::size_t& replaced) {
    TCharsetConverter converter(Cp866Charset, charset);
    std::string out;
    replaced = converter.Convert(bytes, out);
    return out;
}

std::string EncodeFromCp866(std::string_view cp866, const std::string& charset) {
    TCharsetConverter converter(charset, Cp866Charset);
    std::string out;
    converter.Convert(cp866, out);
    return out;
}

namespace {

constexpr char32_t NoChar = 0xFFFFFFFF;
constexpr char32_t Replacement = 0xFFFD;
constexpr const char* Utf32 = "UTF-32LE";

void AppendUtf32(std::string& out, char32_t cp) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(cp >> shift & 0xFF);
}

std::string Utf32Of(const std::u32string& cps) {
    std::string out;
    out.reserve(cps.size() * 4);
    for (char32_t cp : cps) AppendUtf32(out, cp);
    return out;
}

// The code point of one UTF-32LE character.
char32_t Utf32CodePoint(std::string_view utf32) {
    char32_t cp = 0;
    for (int k = 3; k >= 0; --k) cp = cp << 8 | static_cast<unsigned char>(utf32[static_cast<std::size_t>(k)]);
    return cp;
}

// The code points of UTF-32LE bytes, appended to out as text elements.
void AppendUtf32Text(std::string_view utf32, TText& out) {
    for (std::size_t i = 0; i + 4 <= utf32.size(); i += 4) AppendCodePoint(out, Utf32CodePoint(utf32.substr(i, 4)));
}

// Converts as much of in through cd as goes, appended to out; in loses what
// was converted. The errno that stopped it, 0 when all of in went through
// (the shift state then ended too).
int IconvAppend(void* descriptor, std::string_view& in, std::string& out) {
    const auto cd = static_cast<iconv_t>(descriptor);
    char buffer[4096];
    while (true) {
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t result = iconv(cd, in.empty() ? nullptr : &src, &srcLeft, &dst, &dstLeft);
        const int error = result == IconvFailed ? errno : 0;
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        in.remove_prefix(in.size() - srcLeft);
        if (error == E2BIG) continue;
        if (error != 0) return error;
        if (in.empty()) {
            dst = buffer;
            dstLeft = sizeof buffer;
            iconv(cd, nullptr, nullptr, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            return 0;
        }
    }
}

// Strict conversion of all of in; false (out unchanged) when some of it
// does not go.
bool IconvWhole(void* descriptor, std::string_view in, std::string& out) {
    iconv(static_cast<iconv_t>(descriptor), nullptr, nullptr, nullptr, nullptr);
    std::string converted;
    if (IconvAppend(descriptor, in, converted) != 0) return false;
    out += converted;
    return true;
}

// The length of utf8 without an incomplete sequence at its end.
std::size_t CompleteUtf8Length(std::string_view utf8) {
    std::size_t start = utf8.size();
    for (std::size_t back = 0; back < 4 && start > 0; ++back) {
        const auto byte = static_cast<unsigned char>(utf8[start - 1]);
        if ((byte & 0xC0) != 0x80) {
            const std::size_t need = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return utf8.size() - (start - 1) < need ? start - 1 : utf8.size();
        }
        --start;
    }
    return utf8.size();
}

}  // namespace

TTextCodec::TTextCodec(const std::string& charset) : charset_(charset) {
    if (charset == Utf8Charset) {
        kind_ = TKind::Utf8;
        return;
    }
    if (IsCp866(charset)) {
        kind_ = TKind::Cp866;
        return;
    }
    // A set whose every byte reads as one character on its own goes by
    // tables; any other (a lead byte waits for more) through iconv.
    void* cd = Descriptor(decoder_, Utf32, charset.c_str());
    if (!cd) {
        // A set iconv cannot open (never one CharsetName gave): byte for
        // byte, so that nothing is lost either way.
        kind_ = TKind::Cp866;
        return;
    }
    kind_ = TKind::SingleByte;
    std::vector<std::pair<char32_t, char>> chars;
    for (int b = 0; b < 256 && kind_ == TKind::SingleByte; ++b) {
        const char byte = static_cast<char>(b);
        std::string_view in(&byte, 1);
        std::string out;
        iconv(static_cast<iconv_t>(cd), nullptr, nullptr, nullptr, nullptr);
        const int error = IconvAppend(cd, in, out);
        if (error == EILSEQ) {
            table_[b] = NoChar;
        } else if (error != 0 || out.size() != 4) {
            kind_ = TKind::MultiByte;
        } else {
            table_[b] = Utf32CodePoint(out);
            chars.emplace_back(table_[b], byte);
        }
    }
    // The lower byte wins where two bytes read as the same character.
    std::stable_sort(chars.begin(), chars.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [cp, byte] : chars) {
        if (!sortedChars_.empty() && sortedChars_.back() == cp) continue;
        sortedChars_ += cp;
        sortedBytes_ += byte;
    }
}

TTextCodec::~TTextCodec() {
    for (void* cd : {decoder_, encoder_, closest_})
        if (cd) iconv_close(static_cast<iconv_t>(cd));
}

void* TTextCodec::Descriptor(void*& cd, const char* to, const char* from) {
    if (!cd) {
        const iconv_t opened = iconv_open(to, from);
        if (opened != NoDescriptor) cd = opened;
    }
    return cd;
}

std::size_t TTextCodec::Decode(std::string_view bytes, TText& out, bool cutShort) {
    std::size_t bad = 0;
    switch (kind_) {
    case TKind::Utf8:
        if (cutShort) bytes = bytes.substr(0, CompleteUtf8Length(bytes));
        if (out.empty())
            out = TextFromUtf8(bytes, &bad);
        else
            out += TextFromUtf8(bytes, &bad);
        return bad;
    case TKind::Cp866: {
        // Sized once and filled in place: this is the bulk of loading a message.
        const std::size_t at = out.size();
        out.resize(at + bytes.size());
        Cp866BytesToText(bytes, out.data() + at);
        return 0;
    }
    case TKind::SingleByte:
        out.reserve(out.size() + bytes.size());
        for (char byte : bytes) {
            char32_t cp = table_[static_cast<std::uint8_t>(byte)];
            if (cp == NoChar) {
                cp = Replacement;
                ++bad;
            }
            AppendCodePoint(out, cp);
        }
        return bad;
    case TKind::MultiByte: break;
    }
    void* cd = decoder_;
    if (!cd) return 0;
    iconv(static_cast<iconv_t>(cd), nullptr, nullptr, nullptr, nullptr);
    std::string utf32;
    while (true) {
        const int error = IconvAppend(cd, bytes, utf32);
        if (error == 0 || (error == EINVAL && cutShort)) break;
        // A byte the set leaves undefined, or a character cut off at the
        // end: one replacement each.
        AppendUtf32(utf32, Replacement);
        ++bad;
        bytes.remove_prefix(error == EINVAL ? bytes.size() : 1);
        iconv(static_cast<iconv_t>(cd), nullptr, nullptr, nullptr, nullptr);
        if (bytes.empty()) break;
    }
    AppendUtf32Text(utf32, out);
    return bad;
}

bool TTextCodec::EncodeElement(char32_t element, std::string& out) {
    switch (kind_) {
    case TKind::Utf8:
        out += Utf8FromText(TText(1, element));
        return true;
    case TKind::Cp866: {
        const int byte = Cp866ByteOf(element);
        if (byte < 0) return false;
        out += static_cast<char>(byte);
        return true;
    }
    case TKind::SingleByte: {
        const std::size_t start = out.size();
        for (char32_t cp : CodePointsOf(element)) {
            const auto at = std::lower_bound(sortedChars_.begin(), sortedChars_.end(), cp);
            if (at == sortedChars_.end() || *at != cp) {
                out.resize(start);
                return false;
            }
            out += sortedBytes_[static_cast<std::size_t>(at - sortedChars_.begin())];
        }
        return true;
    }
    case TKind::MultiByte: break;
    }
    void* cd = Descriptor(encoder_, charset_.c_str(), Utf32);
    return cd && IconvWhole(cd, Utf32Of(CodePointsOf(element)), out);
}

void TTextCodec::EncodeClosest(char32_t element, std::string& out) {
    const std::string target = charset_ + "//TRANSLIT";
    void* cd = Descriptor(closest_, target.c_str(), Utf32);
    if (!cd || !IconvWhole(cd, Utf32Of(CodePointsOf(element)), out)) out += '?';
}

bool TTextCodec::EncodeLine(const TText& text, std::string& out) {
    void* cd = Descriptor(encoder_, charset_.c_str(), Utf32);
    return cd && IconvWhole(cd, Utf32Of(CodePointsOfText(text)), out);
}

std::size_t TTextCodec::Encode(const TText& text, std::string& out) {
    if (kind_ == TKind::Utf8) {
        out += Utf8FromText(text);
        return 0;
    }
    // Most lines of a multi-byte set go through whole; only a line with a
    // character the set lacks is taken apart.
    if (kind_ == TKind::MultiByte && EncodeLine(text, out)) return 0;
    std::size_t unwritable = 0;
    for (char32_t element : text) {
        if (element == WideTail || EncodeElement(element, out)) continue;
        ++unwritable;
        EncodeClosest(element, out);
    }
    return unwritable;
}

std::size_t TTextCodec::Unwritable(const TText& text) {
    if (kind_ == TKind::Utf8) return 0;
    std::string scratch;
    if (kind_ == TKind::MultiByte && EncodeLine(text, scratch)) return 0;
    std::size_t unwritable = 0;
    for (char32_t element : text) {
        scratch.clear();
        if (element != WideTail && !EncodeElement(element, scratch)) ++unwritable;
    }
    return unwritable;
}

TText DecodeByContent(std::string_view bytes, const std::string& chosen, bool forced, std::size_t& replaced) {
    TUtf8Scan scan;
    scan.Feed(bytes);
    TTextCodec codec(ContentCharset(chosen, forced, scan));
    TText text;
    replaced = codec.Decode(bytes, text);
    return text;
}
