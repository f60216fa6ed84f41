// GoldED's configuration text: any bytes are read line by line into the
// completions and import templates, which stay within their bounds. The
// first byte chooses whether Search Cuts is on and the set it is read in.

#include <cstdlib>
#include <string>

#include "state/globals.h"
#include "state/goldedcfg.h"
#include "system/charset.h"
#include "fuzz/fuzztarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool searchCuts = data[0] & 1;
    static const char* const sets[] = {"CP866", "UTF-8", "KOI8-U", "CP1251"};
    const std::string charset = CharsetName(sets[data[0] >> 1 & 3]);
    CompletionCount = 0;
    CompletionTable = {};
    ImportBegin.clear();
    ImportEnd.clear();
    ApplyGoldedCfgText(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), charset, searchCuts);
    if (CompletionCount < 0 || CompletionCount > MaxCompletions) std::abort();
    for (const TCompletion& c : CompletionTable)
        if (c.Abbrev.size() > MaxCompletionLength || c.Expansion.size() > MaxCompletionLength) std::abort();
    return 0;
}
