// The character-set decoding of message files: any bytes, read in one of
// the sets users name, are sniffed by the UTF-8 rule and decoded into
// text, whole and in two pieces cut anywhere. What is decoded without a
// bad byte is written back without a character lost. The first byte picks the set and
// whether it is forced, the second where the bytes are cut; the name a
// user could type is fuzzed too (the first line of the rest).

#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzztarget.h"
#include "system/charset.h"
#include "text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static const char* const sets[] = {"CP866", "UTF-8", "KOI8-R", "KOI8-U", "CP1251", "ISO-8859-5", "CP437", "LATIN-1"};
    const std::string chosen = CharsetName(sets[data[0] % 8]);
    const bool forced = data[0] & 0x80;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t cut = bytes.empty() ? 0 : data[1] % (bytes.size() + 1);

    [[maybe_unused]] const std::string typed = CharsetName(bytes.substr(0, bytes.find('\n')));

    TUtf8Scan scan;
    scan.Feed(bytes.substr(0, cut));
    scan.Feed(bytes.substr(cut));
    const std::string set = ContentCharset(chosen, forced, scan);
    if (set.empty()) std::abort();

    // Whole, and in two pieces as a line cut short and the rest.
    TTextCodec codec(set);
    TText whole;
    const std::size_t bad = codec.Decode(bytes, whole);
    TText split;
    codec.Decode(bytes.substr(0, cut), split, true);
    codec.Decode(bytes.substr(cut), split);

    // What was read can be written back, and for UTF-8 and CP866 into the
    // very bytes it came from.
    std::string written;
    const std::size_t unwritable = codec.Encode(whole, written);
    if (bad == 0 && unwritable != 0) std::abort();
    if (bad == 0 && (set == Utf8Charset || IsCp866(set)) && written != bytes) std::abort();
    if (codec.Unwritable(whole) != unwritable) std::abort();
    return 0;
}
