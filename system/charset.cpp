#include "system/charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <utility>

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
    if (IsCp866(canonical)) return canonical;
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
    for (std::size_t i = 0; i < bytes.size() && valid_; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (!decoder_.Pending()) {
            // The bulk of a message: ASCII, and two-byte sequences (Cyrillic,
            // Latin), which are well-formed whenever they are complete.
            if (byte < 0x80) continue;
            if (byte >= 0xC2 && byte <= 0xDF && i + 1 < bytes.size() &&
                (static_cast<std::uint8_t>(bytes[i + 1]) & 0xC0) == 0x80) {
                multiByte_ = true;
                ++i;
                continue;
            }
        }
        switch (decoder_.Feed(byte)) {
        case TUtf8Decoder::TResult::Char:
            if (decoder_.Value() >= 0x80) multiByte_ = true;
            break;
        case TUtf8Decoder::TResult::Pending: break;
        case TUtf8Decoder::TResult::Invalid:
        case TUtf8Decoder::TResult::Cut: valid_ = false; break;
        }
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

std::string DecodeByContent(std::string_view bytes, const std::string& chosen, bool forced, std::size_t& replaced) {
    TUtf8Scan scan;
    scan.Feed(bytes);
    return DecodeToCp866(bytes, ContentCharset(chosen, forced, scan), replaced);
}
