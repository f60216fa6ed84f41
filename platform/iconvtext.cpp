/*
 * Converts whole texts between CP866 and UTF-8 with iconv, collecting the output through a fixed
 * buffer.
 */
#include "platform/iconvtext.h"

#include <cerrno>
#include <iconv.h>

namespace {

// One iconv conversion descriptor, closed when it goes out of scope.
class TIconv {
public:
    TIconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~TIconv() {
        if (Valid()) iconv_close(cd_);
    }
    // A copy would close the same descriptor a second time.
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return cd_; }

private:
    iconv_t cd_;
};

// The whole of `in` converted; a byte iconv cannot take is skipped.
std::string Convert(const char* to, const char* from, const std::string& in) {
    TIconv cd(to, from);
    // Without a converter the text comes back unchanged.
    if (!cd.Valid()) return in;
    std::string src = in;
    std::string out;
    char* inPtr = src.data();
    std::size_t inLeft = src.size();
    while (inLeft > 0) {
        char buffer[1024];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(cd.Get(), &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        // A full buffer (E2BIG) just needs another round; any other error drops one input byte, so
        // the loop always moves on and ends.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ++inPtr;
            --inLeft;
        }
    }
    return out;
}

}  // namespace

std::string Cp866TextToUtf8(const std::string& cp866) { return Convert("UTF-8", "CP866", cp866); }

// TRANSLIT lets iconv put a similar character in place of one that CP866 lacks.
std::string Utf8TextToCp866(const std::string& utf8) { return Convert("CP866//TRANSLIT", "UTF-8", utf8); }
