// Typing: printable characters in insert and overwrite mode with word
// completion, and Tab.

#include <algorithm>
#include <vector>

#include "document/document.h"
#include "document/messagefile.h"
#include "document/blockfollow.h"
#include "system/charset.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/goldedcfg.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

// A typed line never grows past this by typing (the trailing blank of
// insert mode still fits the line store).
constexpr std::size_t kTypingLimit = 253;
// Tab acts only left of this column.
constexpr int kTabLimit = 245;

// One completion applied to the working line: `abbrev` ending at the
// cursor became `expansion`, starting at column `at`.
struct TExpansion {
    int At;
    std::string Abbrev;
    std::string Expansion;
};

// Applies the completion table to w, whose typed character is the one left
// of column x; every entry in order, each on the result of the ones before.
std::vector<TExpansion> ExpandCompletions(std::string& w, int& x) {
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
int AutoTabWidth(const std::string& previous, int x, int fallback) {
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

}  // namespace

std::uint8_t TDocument::TypeChar(char c) {
    const auto code = static_cast<unsigned char>(c);
    std::string w = PadRight(RTrim(Lines.GetLine(CurY)), CurX);
    if (code < 32 || code == 255 || w.size() >= kTypingLimit) return ufLine;
    // In CP866 the byte of "Н" is FidoNet's soft line end; in another set
    // the letter is a letter.
    if (code == 141 && IsCp866(MessageCharset)) c = 'H';

    // Work out the whole keystroke first, so one that would not fit the
    // line store is refused before anything changes.
    const int x = CurX;
    w = PadRight(w, x + 1);
    const char replaced = w[static_cast<std::size_t>(x)];
    if (Overwrite)
        w[static_cast<std::size_t>(x)] = c;
    else
        w.insert(static_cast<std::size_t>(x), 1, c);
    int newX = x + 1;
    const std::vector<TExpansion> expansions = ExpandCompletions(w, newX);
    if (w.size() > TLineStore::MaxLineLength || newX > 255) {
        RefuseEdit();
        return ufLine;
    }

    Modified = true;
    RecordTyping(LastUndoKind, TPoint{CurX, CurY}, Overwrite ? tkOverwriteChar : tkInsertChar, replaced);
    if (!Overwrite && !ColumnBlock) FollowColumns(Block, CurY, x, 1);
    for (const TExpansion& e : expansions) {
        RecordDeletion(CurY, e.At, e.Abbrev, false);
        RecordInsertion(TPoint{e.At, CurY}, static_cast<int>(e.Expansion.size()), true);
        LastUndoKind = tkNone;
        if (!ColumnBlock)
            FollowColumns(Block, CurY, e.At + static_cast<int>(e.Abbrev.size()) - 1,
                          static_cast<int>(e.Expansion.size()) - static_cast<int>(e.Abbrev.size()));
    }
    CurX = static_cast<std::int16_t>(newX);
    Lines.SetLine(CurY, w);
    WorkLine = w;

    std::uint8_t flags = ufLine;
    if (EditorOptions.AutoWrap) flags |= WrapStep();
    return (flags & ufView) ? flags & (ufView | ufLeftEdge) : ufLine;
}

std::uint8_t TDocument::InsertTab() {
    if (CurX >= kTabLimit) return ufUpdate;
    std::string w = PadRight(Lines.GetLine(CurY), CurX);
    int n = TabSizeNumber();
    if (EditorOptions.EditorFlags & efAutoTabSize)
        n = AutoTabWidth(CurY > 1 ? RTrim(Lines.GetLine(CurY - 1)) : std::string(), CurX, n);
    if (n <= 0) {
        Modified = true;
        LastUndoKind = tkNone;
        return ufLine;
    }
    if (w.size() + static_cast<std::size_t>(n) > TLineStore::MaxLineLength || CurX + n > 255) {
        RefuseEdit();
        return ufLine;
    }
    Modified = true;
    EndTypingGroup();
    LastUndoKind = tkNone;
    RecordInsertion(TPoint{CurX, CurY}, n, false);
    if (!Overwrite) FollowColumns(Block, CurY, CurX, n);
    w.insert(static_cast<std::size_t>(CurX), static_cast<std::size_t>(n), ' ');
    CurX = static_cast<std::int16_t>(CurX + n);
    Lines.SetLine(CurY, w);
    WorkLine = w;
    return ufLine;
}
