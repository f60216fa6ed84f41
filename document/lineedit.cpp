// Line editing: Del, Backspace and Ctrl-Backspace (joining lines and
// dropping the joined line's quote prefix), Enter with indentation and
// quote continuation, and deleting and restoring whole lines.

#include <algorithm>

#include "document/blockfollow.h"
#include "document/columnlimits.h"
#include "document/document.h"
#include "document/highlight.h"
#include "document/textrules.h"
#include "system/cp866.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"
#include "text/unicode.h"

namespace {

// The deleted-lines stack keeps at most this many lines.
constexpr int kDeletedLinesKept = 99;

// How many characters of a joined line go as its quote prefix: up to the
// end of its first run of ">" (initials before it go too). 0 when the line
// is not a quote or the line it joins holds no ">".
std::size_t QuotePrefixLength(const TText& joined, const TText& target) {
    return target.find(U'>') == TText::npos ? 0 : QuoteMarkEnd(joined);
}

std::size_t LeadingBlanks(const TText& s) {
    const std::size_t n = s.find_first_not_of(U' ');
    return n == TText::npos ? s.size() : n;
}

TText LTrim(const TText& s) { return s.substr(LeadingBlanks(s)); }

// A word character of Ctrl-Backspace: in a CP866 message the bytes 21h to
// EFh, else anything but a blank (a wide character's tail is its
// character's).
bool IsWordLeftChar(char32_t c) {
    const int byte = Cp866Rules() ? Cp866ByteOf(c) : -1;
    if (byte >= 0) return byte >= 33 && byte <= 239;
    return c > 32 && c != 0xA0;
}

char32_t At(const TText& s, int x) {
    return x >= 0 && x < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(x)] : U' ';
}

// Journals a join of line y + 1 onto line y at column x, whose first
// `prefix` characters were dropped: undone by pasting back a line break and
// the prefix. The cursor record lets the undo end where the key was pressed.
void JournalJoin(TPoint cursor, int x, int y, const TText& prefix) {
    JournalCursor(cursor);
    JournalLine(TText());
    JournalLine(prefix);
    JournalDeleted(TPoint{x, y}, 2, true);
}

}  // namespace

std::uint8_t TDocument::DeleteChar() {
    TText w = PadRight(RTrim(Lines.GetLine(CurY)), CurX);
    const int x = CurX;
    if (CurY >= Lines.Count() && static_cast<int>(w.size()) == x) {
        Modified = true;
        return ufLine;
    }
    if (static_cast<int>(w.size()) > x) {
        // The whole character under the cursor, both columns of a wide one.
        const auto n = static_cast<std::size_t>(CharColumnsAt(w, x));
        Modified = true;
        RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkDeleteChar, w.substr(static_cast<std::size_t>(x), n));
        FollowColumns(Block, CurY, x, -static_cast<int>(n));
        w.erase(static_cast<std::size_t>(x), n);
        Lines.SetLine(CurY, w);
        WorkLine = w;
        return ufLine;
    }

    const TText next = Lines.GetLine(CurY + 1);
    const std::size_t cut = QuotePrefixLength(next, w);
    const TText joined = w + next.substr(cut);
    if (joined.size() > TLineStore::MaxLineLength) {
        RefuseEdit();
        return ufLine;
    }
    Modified = true;
    JournalJoin(TPoint{CurX, CurY}, x, CurY, next.substr(0, cut));
    LastUndoKind = tkNone;
    FollowJoin(Block, CurY + 1, x, static_cast<int>(cut));
    Lines.SetLine(CurY, joined);
    Lines.DeleteLine(CurY + 1);
    WorkLine = joined;
    return ufLine | ufView;
}

std::uint8_t TDocument::Backspace() {
    TText w = Lines.GetLine(CurY);
    Modified = true;
    if (CurX > 0) {
        // The whole character before the cursor; past the line's end the
        // cursor only steps back over the blank there.
        const bool inLine = CurX - 1 < static_cast<int>(w.size());
        const int x = inLine ? CharStartAt(w, CurX - 1) : CurX - 1;
        const TText gone = inLine ? w.substr(static_cast<std::size_t>(x), static_cast<std::size_t>(CurX - x)) : U" ";
        RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkBackspace, gone);
        FollowColumns(Block, CurY, x, x - CurX);
        if (inLine) w.erase(static_cast<std::size_t>(x), gone.size());
        CurX = static_cast<int>(x);
        Lines.SetLine(CurY, w);
        WorkLine = w;
        return ufLine;
    }
    if (CurY <= 1) return ufLine;

    const TText previous = RTrim(Lines.GetLine(CurY - 1));
    const std::size_t cut = QuotePrefixLength(w, previous);
    const TText joined = previous + w.substr(cut);
    if (joined.size() > TLineStore::MaxLineLength) {
        RefuseEdit();
        return ufLine;
    }
    const int x = static_cast<int>(previous.size());
    JournalJoin(TPoint{CurX, CurY}, x, CurY - 1, w.substr(0, cut));
    LastUndoKind = tkNone;
    FollowJoin(Block, CurY, x, static_cast<int>(cut));
    Lines.SetLine(CurY - 1, joined);
    Lines.DeleteLine(CurY);
    CurY = static_cast<int>(CurY - 1);
    CurX = static_cast<int>(x);
    WorkLine = joined;
    return ufLine | ufView;
}

std::uint8_t TDocument::DeleteWordLeft() {
    if (CurX > 0) {
        TText w = Lines.GetLine(CurY);
        int p = CurX;
        while (p > 0 && At(w, p - 1) == U' ') --p;
        while (p > 0 && IsWordLeftChar(At(w, p - 1))) --p;
        const int end = std::min<int>(CurX, static_cast<int>(w.size()));
        if (p < end) {
            JournalCursor(TPoint{CurX, CurY});
            RecordDeletion(CurY, p, w.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(end - p)), true);
            w.erase(static_cast<std::size_t>(p), static_cast<std::size_t>(end - p));
        }
        LastUndoKind = tkNone;
        FollowColumns(Block, CurY, p, p - CurX);
        CurX = static_cast<int>(p);
        Modified = true;
        Lines.SetLine(CurY, w);
        WorkLine = w;
        return ufLine;
    }
    if (CurY > 1) {
        EndTypingGroup();
        CurY = static_cast<int>(CurY - 1);
        CurX = static_cast<int>(std::min<int>(static_cast<int>(Lines.GetLine(CurY).size()), MaxCursorColumn));
        Modified = true;
        WorkLine = Lines.GetLine(CurY);
    }
    return ufUpdate;
}

std::uint8_t TDocument::SplitLine() {
    const TText stored = Lines.GetLine(CurY);
    const TText w = PadRight(RTrim(stored), CurX);
    const int x = CurX;
    if (BlockMarked()) OrderBlock();

    if (Overwrite) {
        if (CurY >= Lines.Count() && Lines.Full()) {
            RefuseEdit();
            return ufUpdate;
        }
        EndTypingGroup();
        Lines.SetLine(CurY, w);
        CurY = static_cast<int>(CurY + 1);
        CurX = 0;
        if (CurY > Lines.Count()) Lines.SetLine(CurY, U" ");
        WorkLine = Lines.GetLine(CurY);
        return ufView;
    }

    // The new line, worked out whole before anything changes.
    const TText rest = RTrim(w.substr(static_cast<std::size_t>(x)));
    const int previousKind = LastUndoKind;
    std::size_t indent = LeadingBlanks(stored);
    if (indent == stored.size() && previousKind != tkSplitLine) indent = 0;
    indent = std::min<std::size_t>(indent, static_cast<std::size_t>(x));

    TText r = rest;
    std::size_t dropped = 0;
    bool quoted = false;
    const std::size_t lastQuote = w.rfind(U'>');
    if (lastQuote != TText::npos && x > static_cast<int>(lastQuote) + 1 && x < static_cast<int>(w.size())) {
        dropped = LeadingBlanks(rest);
        r = LTrim(w.substr(0, lastQuote + 1) + U" " + LTrim(rest));
        quoted = true;
    }
    int newX = 0;
    if (quoted || (EditorOptions.EditorFlags & efAutoIndent)) {
        r = TText(indent, U' ') + r;
        newX = static_cast<int>(LeadingBlanks(r));
    }
    if (Lines.Full() || r.size() > TLineStore::MaxLineLength) {
        RefuseEdit();
        return ufUpdate;
    }

    Modified = true;
    RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkSplitLine);
    // What was put in front of the carried text must go again on undo, and
    // blanks taken from its front must come back.
    const int added = static_cast<int>(r.size() - (rest.size() - dropped));
    if (added != 0 || dropped != 0) {
        UndoLog.DeleteLine(UndoLog.Count());
        if (dropped != 0) RecordDeletion(CurY, x, TText(dropped, U' '), false);
        JournalInserted(TPoint{x, CurY}, TPoint{added, CurY + 1}, dropped != 0);
    }
    FollowSplit(Block, CurY, x, added, static_cast<int>(dropped));

    Lines.SetLine(CurY, w.substr(0, static_cast<std::size_t>(x)));
    CurY = static_cast<int>(CurY + 1);
    Lines.InsertLine(CurY, r);
    CurX = static_cast<int>(newX);
    WorkLine = r;
    return ufView;
}

std::uint8_t TDocument::DeleteLine() {
    const TText line = Lines.GetLine(CurY);
    // The last line leaves an empty one behind: only its text goes.
    const bool last = CurY >= Lines.Count();
    JournalCursor(TPoint{CurX, CurY});
    JournalLine(line);
    if (!last) JournalLine(TText());
    JournalDeleted(TPoint{0, CurY}, last ? 1 : 2, true);
    LastUndoKind = tkNone;

    if (DeletedLines.Count() >= kDeletedLinesKept) DeletedLines.DeleteLine(1);
    DeletedLines.SetLine(DeletedLines.Count() + 1, line);
    Lines.DeleteLine(CurY);
    FollowLineRemoved(Block, CurY);
    if (CurY > Lines.Count()) Lines.SetLine(Lines.Count() + 1, TText());
    Modified = true;
    CurX = 0;
    WorkLine = Lines.GetLine(CurY);
    return ufView | ufLeftEdge;
}

std::uint8_t TDocument::RestoreLine() {
    if (DeletedLines.Count() == 0) return ufView;
    if (Lines.Full()) {
        RefuseEdit();
        return ufView;
    }
    const TText line = DeletedLines.GetLine(DeletedLines.Count());
    DeletedLines.DeleteLine(DeletedLines.Count());
    JournalInserted(TPoint{0, CurY}, TPoint{0, CurY + 1});
    LastUndoKind = tkNone;
    Lines.InsertLine(CurY, line);
    FollowLineInserted(Block, CurY);
    Modified = true;
    WorkLine = line;
    return ufView;
}
