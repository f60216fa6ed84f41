#include "platform/ncursesterminalcaps.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace {

// tputs hands the bytes to a plain function; this is where they go while
// ExpandedCapability runs.
std::string* sink = nullptr;

int ToSink(int c) {
    sink->push_back(static_cast<char>(c));
    return c;
}

}  // namespace

std::string ExpandedCapability(const char* name) {
    const char* cap = tigetstr(name);
    std::string out;
    if (cap == nullptr || cap == reinterpret_cast<const char*>(-1) || *cap == '\0') return out;
    sink = &out;
    tputs(cap, 1, ToSink);
    sink = nullptr;
    return out;
}
