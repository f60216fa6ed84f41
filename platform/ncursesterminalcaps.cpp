/*
 * Reads the current terminal's terminfo entry through ncurses, which must have set the terminal up
 * before. Strings with parameters are fetched raw and filled in later by a format function, while
 * ExpandedCapability gives a string ready to send. Whatever passes through tputs is gathered by
 * way of the shared sink, which is set only for the length of that call.
 */
#include "platform/ncursesterminalcaps.h"

// Must stand before curses.h, which reads it to declare the wide-character functions.
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "platform/termwriter.h"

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
    // tigetstr returns null for a capability the terminal lacks and -1 for a name that is no
    // string capability.
    if (cap == nullptr || cap == reinterpret_cast<const char*>(-1) || *cap == '\0') return out;
    sink = &out;
    tputs(cap, 1, ToSink);
    sink = nullptr;
    return out;
}

namespace {

std::string Str(const char* name) {
    const char* cap = tigetstr(name);
    if (cap == nullptr || cap == reinterpret_cast<const char*>(-1)) return {};
    return cap;
}

// Unlike FormatCapability, this sends the filled-in string through tputs, which takes out padding
// marks such as $<5>.
std::string PaddedFormat(const std::string& cap, int a, int b) {
    const char* s = tiparm(cap.c_str(), a, b);
    std::string out;
    if (s == nullptr) return out;
    sink = &out;
    tputs(s, 1, ToSink);
    sink = nullptr;
    return out;
}

}  // namespace

std::string FormatCapability(const std::string& cap, int a, int b) {
    const char* s = tiparm(cap.c_str(), a, b);
    // Copied because tiparm's result lies in a buffer that its next call reuses.
    return s == nullptr ? std::string() : std::string(s);
}

TTermCaps TerminfoCaps() {
    TTermCaps c;
    c.cup = Str("cup");
    c.hpa = Str("hpa");
    c.vpa = Str("vpa");
    c.cud = Str("cud");
    c.cuu = Str("cuu");
    c.cuu1 = Str("cuu1");
    c.cuf = Str("cuf");
    c.cuf1 = Str("cuf1");
    c.cub = Str("cub");
    c.cub1 = Str("cub1");
    c.csr = Str("csr");
    c.ind = Str("ind");
    c.ri = Str("ri");
    c.indn = Str("indn");
    c.rin = Str("rin");
    c.il = Str("il");
    c.il1 = Str("il1");
    c.dl = Str("dl");
    c.dl1 = Str("dl1");
    c.sgr0 = Str("sgr0");
    c.op = Str("op");
    c.bold = Str("bold");
    c.rev = Str("rev");
    c.smacs = Str("smacs");
    c.rmacs = Str("rmacs");
    c.setaf = Str("setaf");
    c.setab = Str("setab");
    c.civis = Str("civis");
    c.cnorm = Str("cnorm");
    c.ech = Str("ech");
    c.el = Str("el");
    c.sc = Str("sc");
    c.rc = Str("rc");
    // DECSC keeps the rendition and character sets with the position.
    c.savesRendition = c.sc == "\x1b" "7" && c.rc == "\x1b" "8";
    // tigetflag gives -1 for a name that is no flag, so only a positive value counts as yes.
    c.moveInStandout = tigetflag("msgr") > 0;
    c.backColorErase = tigetflag("bce") > 0;
    c.format = PaddedFormat;
    return c;
}
