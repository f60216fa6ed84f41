// The configuration record (Palvor.cfg): any bytes parse, and what they
// parse to is written and read back to the same record and macros.

#include <cstdlib>
#include <string>

#include "fuzz/fuzztarget.h"
#include "state/config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TEditorOptions options = DefaultEditorOptions();
    TMacroTable macros{};
    ParseConfig(bytes, options, macros);
    const std::string written = FormatConfig(options, macros);

    TEditorOptions again = DefaultEditorOptions();
    TMacroTable againMacros{};
    ParseConfig(written, again, againMacros);
    if (FormatConfig(again, againMacros) != written) std::abort();
    return 0;
}
