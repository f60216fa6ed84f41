// A message file as the mail reader hands it over: its lines are loaded,
// the tearline replaced, the header block taken out, every row
// highlighted, and the text turned back into the bytes it is saved as.

#include <array>
#include <cstdint>
#include <string>

#include "document/headerblock.h"
#include "document/messagefile.h"
#include "document/highlight.h"
#include "fuzz/fuzztarget.h"
#include "state/globals.h"
#include "text/linestore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the switches and the horizontal scroll.
    WriteTearline = data[0] & 1;
    const int deltaX = data[0] >> 1;
    Lines.Clear();
    ClearHeaderValues();
    LoadLines(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (WriteTearline) ReplaceTearline();
    ReadHeaderBlock();
    std::array<std::uint8_t, 80> cells{};
    for (int y = 1; y <= Lines.Count(); ++y) {
        cells.fill(NormalTextEntry);
        HighlightRow(Lines.GetLine(y), deltaX, y, Lines.Count(), cells);
    }
    [[maybe_unused]] const std::size_t unwritable = UnwritableCharacters();
    [[maybe_unused]] const std::string saved = MessageFileBytes();
    return 0;
}
