// The character-set decoding of message files: any bytes, read in one of
// the sets users name, are sniffed by the UTF-8 rule and decoded to CP866,
// whole and in two pieces cut anywhere. What is decoded goes to UTF-8 and
// back unchanged, with nothing replaced. The first byte picks the set and
// whether it is forced, the second where the bytes are cut; the name a
// user could type is fuzzed too (the first line of the rest).

#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzztarget.h"
#include "system/charset.h"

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

    std::size_t replaced = 0;
    const std::string whole = DecodeToCp866(bytes, set, replaced);
    TCharsetConverter pieces(Cp866Charset, set);
    if (!pieces.Valid()) std::abort();
    std::string split;
    pieces.Convert(bytes.substr(0, cut), split, true);
    pieces.Convert(bytes.substr(cut), split);

    std::size_t again = 0;
    if (DecodeToCp866(EncodeFromCp866(whole, Utf8Charset), Utf8Charset, again) != whole || again != 0) std::abort();
    return 0;
}
