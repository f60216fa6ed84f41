#include "system/localnames.h"

#include <langinfo.h>

#include "system/charset.h"
#include "system/cp866.h"
#include "system/utf8.h"

namespace {

// The locale's character set when it is not UTF-8 (or plain ASCII, which we
// treat as UTF-8 so that the C locale still gives readable names); empty
// when names on disk are UTF-8.
std::string ForeignCodeset() {
    const char* set = nl_langinfo(CODESET);
    if (!set) return {};
    const std::string name = set;
    if (name == "UTF-8" || name == "utf8" || name == "ANSI_X3.4-1968" || name == "ASCII" || name.empty()) return {};
    return name;
}

// Converts between UTF-8 and the locale's set; false when some character
// has no exact form in the target set.
bool Recode(const std::string& from, const std::string& to, const std::string& in, std::string& out) {
    out.clear();
    TCharsetConverter converter(to, from);
    if (!converter.Valid()) {
        out = in;
        return false;
    }
    return converter.Convert(in, out) == 0;
}

// The CP866 form of a local name that cannot be spelled in CP866 as a
// whole: every byte outside printable ASCII kept behind the mark. ASCII
// reads the same in every locale's set.
std::string KeptBytes(const std::string& local) {
    std::string out;
    for (char c : local) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 || b < 0x20) out += KeptByteMark;
        out += c;
    }
    return out;
}

// A UTF-8 name in CP866, character by character; a character with no exact
// CP866 form (or a malformed byte) keeps its bytes behind the mark. True
// when nothing had to be kept.
bool FromUtf8Name(const std::string& utf8, std::string& out) {
    out.clear();
    bool exact = true;
    const auto keep = [&](std::size_t from, std::size_t to) {
        exact = false;
        for (std::size_t k = from; k < to; ++k) {
            out += KeptByteMark;
            out += utf8[k];
        }
    };
    TUtf8Decoder decoder;
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!decoder.Pending()) start = i;
        switch (decoder.Feed(static_cast<std::uint8_t>(utf8[i]))) {
        case TUtf8Decoder::TResult::Char: {
            const char32_t c = decoder.Value();
            const int b = UnicodeToCp866(c);
            if (c != 0 && b >= 0 && Cp866ToUnicode(static_cast<std::uint8_t>(b)) == c) {
                out += static_cast<char>(b);
            } else {
                keep(start, i + 1);
            }
            break;
        }
        case TUtf8Decoder::TResult::Invalid: keep(start, i + 1); break;
        case TUtf8Decoder::TResult::Cut:
            keep(start, i);
            --i;  // the byte starts a character of its own
            break;
        case TUtf8Decoder::TResult::Pending: break;
        }
    }
    if (decoder.Pending()) keep(start, utf8.size());
    return exact;
}

}  // namespace

std::string NameToLocale(const std::string& cp866Name) {
    const std::string codeset = ForeignCodeset();
    std::string out, run;
    bool exact = true;
    const auto flush = [&] {
        if (run.empty()) return;
        const std::string utf8 = Cp866ToUtf8(run);
        std::string local = utf8;
        if (!codeset.empty()) exact = Recode("UTF-8", codeset, utf8, local) && exact;
        out += local;
        run.clear();
    };
    for (std::size_t i = 0; i < cp866Name.size(); ++i) {
        if (cp866Name[i] != KeptByteMark) {
            run += cp866Name[i];
            continue;
        }
        flush();
        if (i + 1 == cp866Name.size()) return {};
        out += cp866Name[++i];
    }
    flush();
    // A character the locale cannot spell gives no name at all, so nothing
    // is ever opened under a spelling the user did not choose.
    return exact ? out : std::string();
}

bool NameFromLocale(const std::string& localName, std::string& cp866Name) {
    const std::string codeset = ForeignCodeset();
    if (codeset.empty()) return FromUtf8Name(localName, cp866Name);
    std::string utf8;
    if (Recode(codeset, "UTF-8", localName, utf8) && FromUtf8Name(utf8, cp866Name)) return true;
    // The UTF-8 walk cannot stand for bytes of another set: keep those.
    cp866Name = KeptBytes(localName);
    return false;
}

std::string NameFromLocale(const std::string& localName) {
    std::string name;
    NameFromLocale(localName, name);
    return name;
}

bool HasCp866Form(const std::string& cp866Name) { return cp866Name.find(KeptByteMark) == std::string::npos; }
