#pragma once

// Files the tests read from the source tree (sample palettes and
// configurations). ctest names the tree in PALVOR_SOURCE_DIR; a test run by
// hand without it looks below the current directory.

#include <cstdlib>
#include <string>

// The path of `relative` (e.g. "tests/custom/data/x.pal") in the source tree.
inline std::string SourceFile(const std::string& relative) {
    const char* source = std::getenv("PALVOR_SOURCE_DIR");
    return std::string(source ? source : ".") + "/" + relative;
}
