#include "terminal/ncursesterminalcaps.h"

#include <cstring>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "terminal/termwriter.h"

namespace {

// tputs hands the bytes to a plain function; this is where they go while
// ExpandedCapability runs.
std::string* sink = nullptr;

int ToSink(int c) {
    sink->push_back(static_cast<char>(c));
    return c;
}

}  // namespace

std::string TerminfoString(const char* name) {
    const char* cap = tigetstr(name);
    if (cap == nullptr || cap == reinterpret_cast<const char*>(-1)) return {};
    return cap;
}

std::string ExpandedCapability(const char* name) {
    const std::string cap = TerminfoString(name);
    std::string out;
    if (cap.empty()) return out;
    sink = &out;
    tputs(cap.c_str(), 1, ToSink);
    sink = nullptr;
    return out;
}

namespace {

std::string PaddedFormat(const std::string& cap, int a, int b) {
    const char* s = tiparm(cap.c_str(), a, b);
    std::string out;
    if (s == nullptr) return out;
    // Only padding needs tputs, and most descriptions have none.
    if (std::strstr(s, "$<") == nullptr) return s;
    sink = &out;
    tputs(s, 1, ToSink);
    sink = nullptr;
    return out;
}

}  // namespace

std::string FormatCapability(const std::string& cap, int a, int b) {
    const char* s = tiparm(cap.c_str(), a, b);
    return s == nullptr ? std::string() : std::string(s);
}

TTermCaps TerminfoCaps() {
    TTermCaps c;
    c.cup = TerminfoString("cup");
    c.hpa = TerminfoString("hpa");
    c.vpa = TerminfoString("vpa");
    c.cud = TerminfoString("cud");
    c.cuu = TerminfoString("cuu");
    c.cuu1 = TerminfoString("cuu1");
    c.cuf = TerminfoString("cuf");
    c.cuf1 = TerminfoString("cuf1");
    c.cub = TerminfoString("cub");
    c.cub1 = TerminfoString("cub1");
    c.csr = TerminfoString("csr");
    c.ind = TerminfoString("ind");
    c.ri = TerminfoString("ri");
    c.indn = TerminfoString("indn");
    c.rin = TerminfoString("rin");
    c.il = TerminfoString("il");
    c.il1 = TerminfoString("il1");
    c.dl = TerminfoString("dl");
    c.dl1 = TerminfoString("dl1");
    c.sgr0 = TerminfoString("sgr0");
    c.op = TerminfoString("op");
    c.bold = TerminfoString("bold");
    // A terminal that cannot underline in colour (ncv has the underline
    // bit, as the Linux console's) counts as one without underline.
    const int noColorVideo = tigetnum("ncv");
    if (noColorVideo < 0 || (noColorVideo & 2) == 0) {
        c.smul = TerminfoString("smul");
        c.rmul = TerminfoString("rmul");
    }
    c.rev = TerminfoString("rev");
    c.smacs = TerminfoString("smacs");
    c.rmacs = TerminfoString("rmacs");
    c.setaf = TerminfoString("setaf");
    c.setab = TerminfoString("setab");
    c.civis = TerminfoString("civis");
    c.cnorm = TerminfoString("cnorm");
    c.ech = TerminfoString("ech");
    c.el = TerminfoString("el");
    c.sc = TerminfoString("sc");
    c.rc = TerminfoString("rc");
    // DECSC keeps the rendition and character sets with the position.
    c.savesRendition = c.sc == "\x1b" "7" && c.rc == "\x1b" "8";
    c.moveInStandout = tigetflag("msgr") > 0;
    c.backColorErase = tigetflag("bce") > 0;
    c.format = PaddedFormat;
    return c;
}
