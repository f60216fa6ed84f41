/*
 * Chooses by the locale's codeset how terminal bytes become characters: a UTF-8 decoder, a
 * stateful one over mbrtowc, or a byte table filled once here. The mbrtowc decoder consults
 * LC_CTYPE again at each byte fed, so the locale must not change while it is in use.
 */
#include "system/localecharset.h"

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <langinfo.h>
#include <memory>
#include <string>

namespace {

// A multibyte set other than UTF-8 (EUC-JP, GB18030 ...), read through the
// C library, which knows them all. wchar_t is UCS-4 with glibc.
class TMultibyteDecoder : public TCharDecoder {
public:
    TResult Feed(std::uint8_t byte) override {
        const char c = static_cast<char>(byte);
        wchar_t wc = 0;
        // Fed one byte at a time, mbrtowc keeps a started character in state_ and answers -2 until
        // its last byte arrives.
        const std::size_t n = std::mbrtowc(&wc, &c, 1, &state_);
        if (n == static_cast<std::size_t>(-2)) {
            pending_ = true;
            return TResult::Pending;
        }
        const bool wasPending = pending_;
        pending_ = false;
        if (n == static_cast<std::size_t>(-1)) {
            // After an error the conversion state is unspecified, so it is cleared before another
            // byte is read.
            state_ = std::mbstate_t{};
            // A byte that broke a started character may begin the next one.
            return wasPending ? TResult::Cut : TResult::Invalid;
        }
        value_ = static_cast<char32_t>(wc);
        return TResult::Char;
    }
    char32_t Value() const override { return value_; }
    bool Pending() const override { return pending_; }
    void Reset() override {
        state_ = std::mbstate_t{};
        pending_ = false;
    }

private:
    std::mbstate_t state_{};
    bool pending_ = false;
    char32_t value_ = 0;
};

}  // namespace

std::unique_ptr<TCharDecoder> LocaleInputDecoder() {
    const std::string codeset = nl_langinfo(CODESET);
    if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968" || codeset.empty())
        return std::make_unique<TUtf8CharDecoder>();
    if (MB_CUR_MAX > 1) return std::make_unique<TMultibyteDecoder>();
    TByteTableDecoder::TUpperHalf upper{};
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char c = static_cast<char>(b);
        wchar_t wc = 0;
        std::mbstate_t state{};
        // A byte the set does not define keeps its initial zero entry; 0x80 fills entry 0 and 0xFF
        // entry 127.
        if (std::mbrtowc(&wc, &c, 1, &state) == 1) upper[static_cast<std::size_t>(b - 0x80)] = static_cast<char32_t>(wc);
    }
    return std::make_unique<TByteTableDecoder>(upper);
}
