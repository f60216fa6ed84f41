#pragma once

// An input line's text, cursor and selection as one value, so a table of
// key cases can give them before and after and a failure prints them.

#include <ostream>
#include <string>

#include "text/text.h"
#include "text/unicode.h"
#include "ui/inputline.h"

struct TLineState {
    TText text;
    int cur = 0;
    int selStart = 0;
    int selEnd = 0;
};

// Puts `s` into the line, scrolled to its start.
inline void SetLineState(TInputLine& line, const TLineState& s) {
    line.Data = s.text;
    line.CurPos = s.cur;
    line.SelStart = s.selStart;
    line.SelEnd = s.selEnd;
    line.FirstPos = 0;
}

inline TLineState LineState(const TInputLine& line) { return {line.Data, line.CurPos, line.SelStart, line.SelEnd}; }

inline bool operator==(const TLineState& a, const TLineState& b) {
    return a.text == b.text && a.cur == b.cur && a.selStart == b.selStart && a.selEnd == b.selEnd;
}

inline std::ostream& operator<<(std::ostream& out, const TLineState& s) {
    return out << '"' << Utf8FromText(s.text) << "\" cur " << s.cur << " sel " << s.selStart << ".." << s.selEnd;
}
