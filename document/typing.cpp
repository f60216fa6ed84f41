// Typing: printable characters in insert and overwrite mode with word
// completion, and Tab.

#include <algorithm>
#include <vector>

#include "document/blockfollow.h"
#include "document/charspan.h"
#include "document/columnlimits.h"
#include "document/document.h"
#include "document/messagefile.h"
#include "document/textrules.h"
#include "system/cp866.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/goldedcfg.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"
#include "text/unicode.h"

namespace {

// One completion applied to the working line: `abbrev` ending at the
// cursor became `expansion`, starting at column `at`.
struct TExpansion {
    int At;
    TText Abbrev;
    TText Expansion;
};

// Applies the completion table to w, whose typed character is the one left
// of column x; every entry in order, each on the result of the ones before.
std::vector<TExpansion> ExpandCompletions(TText& w, int& x) {
    std::vector<TExpansion> done;
    for (int k = 0; k < CompletionCount; ++k) {
        const TCompletion& entry = CompletionTable[static_cast<std::size_t>(k)];
        const int n = static_cast<int>(entry.Abbrev.size());
        if (n == 0 || x < n || w.compare(static_cast<std::size_t>(x - n), entry.Abbrev.size(), entry.Abbrev) != 0)
            continue;
        w.replace(static_cast<std::size_t>(x - n), entry.Abbrev.size(), entry.Expansion);
        done.push_back({x - n, entry.Abbrev, entry.Expansion});
        x += static_cast<int>(entry.Expansion.size()) - n;
    }
    return done;
}

int TabSizeNumber() { return std::max<int>(StrToInt(EditorOptions.TabSize.Get()), 0); }

// The Auto TAB size width: up to the start of the previous line's next word
// after the cursor, or one column past that line's end.
int AutoTabWidth(const TText& previous, int x, int fallback) {
    const int length = static_cast<int>(previous.size());
    if (length <= x) return fallback;
    for (int pos = x + 1; pos < length; ++pos) {  // 0-based, so 1-based > x + 1
        if (previous[static_cast<std::size_t>(pos)] != ' ') continue;
        int j = pos;
        while (j < length && previous[static_cast<std::size_t>(j)] == ' ') ++j;
        return j - x;
    }
    return length - x + 1;
}

// A combining mark (or what a zero-width joiner joins) goes into the
// character before the cursor, as one replacement of that character.
// False when c joins nothing there.
bool JoinTypedMark(TDocument& doc, char32_t c) {
    const TText& line = Lines.LineRef(doc.CurY);
    const int x = doc.CurX;
    if (x == 0 || x > static_cast<int>(line.size()) || CodePointWidth(c) != 0) return false;
    const int p = CharStartAt(line, x - 1);
    const TText before = line.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(x - p));
    TText joined = before;
    AppendCodePoint(joined, c);
    if (joined.size() > before.size() || joined == before) return false;
    doc.EndTypingGroup();
    doc.Modified = true;
    JournalCursor(TPoint{doc.CurX, doc.CurY});
    RecordDeletion(doc.CurY, p, before, true);
    RecordInsertion(TPoint{p, doc.CurY}, static_cast<int>(joined.size()), true);
    doc.LastUndoKind = tkNone;
    TText w = line;
    w.replace(static_cast<std::size_t>(p), before.size(), joined);
    doc.CurX = static_cast<int>(p + static_cast<int>(joined.size()));
    Lines.SetLine(doc.CurY, w);
    WorkLine = w;
    return true;
}

}  // namespace

std::uint8_t TDocument::TypeChar(char32_t c) {
    TText w = PadRight(RTrim(Lines.GetLine(CurY)), CurX);
    // 255 is the CP866 no-break blank, which DOS never typed.
    if (c < 32 || (c == Cp866TextChar(255) && Cp866Rules()) || static_cast<int>(w.size()) >= TypingLimit)
        return ufLine;
    // In CP866 the byte of "Н" is FidoNet's soft line end; in another set
    // the letter is a letter.
    if (c == Cp866TextChar(141) && Cp866Rules()) c = U'H';
    if (CurY <= Lines.Count() && JoinTypedMark(*this, c)) return ufLine;

    // Work out the whole keystroke first, so one that would not fit the
    // line store is refused before anything changes.
    const int x = CurX;
    const TText put = CharElements(c);
    w = PadRight(w, x + static_cast<int>(put.size()));
    TText replaced;
    if (Overwrite) {
        int end = 0;
        const TText over = Overwritten(w, x, put, &end);
        replaced = w.substr(static_cast<std::size_t>(x), static_cast<std::size_t>(end - x));
        w.replace(static_cast<std::size_t>(x), replaced.size(), over);
    } else {
        w.insert(static_cast<std::size_t>(x), put);
    }
    int newX = x + static_cast<int>(put.size());
    const std::vector<TExpansion> expansions = ExpandCompletions(w, newX);
    if (static_cast<int>(w.size()) > TLineStore::MaxLineLength || newX > MaxCursorColumn) {
        RefuseEdit();
        return ufLine;
    }

    Modified = true;
    if (Overwrite)
        RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkOverwriteChar, replaced);
    else
        RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkInsertChar, put);
    if (!Overwrite && !ColumnBlock) FollowColumns(Block, CurY, x, static_cast<int>(put.size()));
    for (const TExpansion& e : expansions) {
        RecordDeletion(CurY, e.At, e.Abbrev, false);
        RecordInsertion(TPoint{e.At, CurY}, static_cast<int>(e.Expansion.size()), true);
        LastUndoKind = tkNone;
        if (!ColumnBlock)
            FollowColumns(Block, CurY, e.At + static_cast<int>(e.Abbrev.size()) - 1,
                          static_cast<int>(e.Expansion.size()) - static_cast<int>(e.Abbrev.size()));
    }
    CurX = static_cast<int>(newX);
    Lines.SetLine(CurY, w);
    WorkLine = w;

    std::uint8_t flags = ufLine;
    if (EditorOptions.AutoWrap) {
        // The wrap is undone apart from the typing that caused it.
        SealUndoStep();
        flags |= WrapStep();
    }
    return (flags & ufView) ? flags & (ufView | ufLeftEdge) : ufLine;
}

std::uint8_t TDocument::InsertTab() {
    if (CurX >= TabLimit) return ufUpdate;
    TText w = PadRight(Lines.GetLine(CurY), CurX);
    int n = TabSizeNumber();
    if (EditorOptions.EditorFlags & efAutoTabSize)
        n = AutoTabWidth(CurY > 1 ? RTrim(Lines.GetLine(CurY - 1)) : TText(), CurX, n);
    if (n <= 0) {
        Modified = true;
        LastUndoKind = tkNone;
        return ufLine;
    }
    if (static_cast<int>(w.size()) + n > TLineStore::MaxLineLength || CurX + n > MaxCursorColumn) {
        RefuseEdit();
        return ufLine;
    }
    Modified = true;
    EndTypingGroup();
    LastUndoKind = tkNone;
    RecordInsertion(TPoint{CurX, CurY}, n, false);
    if (!Overwrite) FollowColumns(Block, CurY, CurX, n);
    w.insert(static_cast<std::size_t>(CurX), static_cast<std::size_t>(n), U' ');
    CurX = static_cast<int>(CurX + n);
    Lines.SetLine(CurY, w);
    WorkLine = w;
    return ufLine;
}
