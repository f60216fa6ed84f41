// Line editing: Del, Backspace and Ctrl-Backspace (joining lines and
// dropping the joined line's quote prefix), Enter with indentation and
// quote continuation, and deleting and restoring whole lines.

#include <algorithm>

#include "document/document.h"
#include "document/blockfollow.h"
#include "document/highlight.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

// The deleted-lines stack keeps at most this many lines.
constexpr int kDeletedLinesKept = 99;

// How many characters of a joined line go as its quote prefix: up to the
// end of its first run of ">" (initials before it go too). 0 when the line
// is not a quote or the line it joins holds no ">".
std::size_t QuotePrefixLength(const std::string& joined, const std::string& target) {
    return target.find('>') == std::string::npos ? 0 : QuoteMarkEnd(joined);
}

std::size_t LeadingBlanks(const std::string& s) {
    const std::size_t n = s.find_first_not_of(' ');
    return n == std::string::npos ? s.size() : n;
}

std::string LTrim(const std::string& s) { return s.substr(LeadingBlanks(s)); }

// A word character of Ctrl-Backspace.
bool IsWordLeftChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 33 && u <= 239;
}

char At(const std::string& s, int x) {
    return x >= 0 && x < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(x)] : ' ';
}

// Journals a join of line y + 1 onto line y at column x, whose first
// `prefix` characters were dropped: undone by pasting back a line break and
// the prefix. The cursor record lets the undo end where the key was pressed.
void JournalJoin(TPoint cursor, int x, int y, const std::string& prefix) {
    JournalCursor(cursor);
    JournalLine("");
    JournalLine(prefix);
    JournalDeleted(TPoint{x, y}, 2, true);
}

}  // namespace

std::uint8_t TDocument::DeleteChar() {
    std::string w = PadRight(RTrim(Lines.GetLine(CurY)), CurX);
    const int x = CurX;
    if (CurY >= Lines.Count() && static_cast<int>(w.size()) == x) {
        Modified = true;
        return ufLine;
    }
    if (static_cast<int>(w.size()) > x) {
        Modified = true;
        RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkDeleteChar, w[static_cast<std::size_t>(x)]);
        FollowColumns(Block, CurY, x, -1);
        w.erase(static_cast<std::size_t>(x), 1);
        Lines.SetLine(CurY, w);
        WorkLine = w;
        return ufLine;
    }

    const std::string next = Lines.GetLine(CurY + 1);
    const std::size_t cut = QuotePrefixLength(next, w);
    const std::string joined = w + next.substr(cut);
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
    std::string w = Lines.GetLine(CurY);
    Modified = true;
    if (CurX > 0) {
        const int x = CurX - 1;
        RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkBackspace, At(w, x));
        FollowColumns(Block, CurY, x, -1);
        if (x < static_cast<int>(w.size())) w.erase(static_cast<std::size_t>(x), 1);
        CurX = static_cast<std::int16_t>(x);
        Lines.SetLine(CurY, w);
        WorkLine = w;
        return ufLine;
    }
    if (CurY <= 1) return ufLine;

    const std::string previous = RTrim(Lines.GetLine(CurY - 1));
    const std::size_t cut = QuotePrefixLength(w, previous);
    const std::string joined = previous + w.substr(cut);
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
    CurY = static_cast<std::int16_t>(CurY - 1);
    CurX = static_cast<std::int16_t>(x);
    WorkLine = joined;
    return ufLine | ufView;
}

std::uint8_t TDocument::DeleteWordLeft() {
    if (CurX > 0) {
        std::string w = Lines.GetLine(CurY);
        int p = CurX;
        while (p > 0 && At(w, p - 1) == ' ') --p;
        while (p > 0 && IsWordLeftChar(At(w, p - 1))) --p;
        const int end = std::min<int>(CurX, static_cast<int>(w.size()));
        if (p < end) {
            JournalCursor(TPoint{CurX, CurY});
            RecordDeletion(CurY, p, w.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(end - p)), true);
            w.erase(static_cast<std::size_t>(p), static_cast<std::size_t>(end - p));
        }
        LastUndoKind = tkNone;
        FollowColumns(Block, CurY, p, p - CurX);
        CurX = static_cast<std::int16_t>(p);
        Modified = true;
        Lines.SetLine(CurY, w);
        WorkLine = w;
        return ufLine;
    }
    if (CurY > 1) {
        EndTypingGroup();
        CurY = static_cast<std::int16_t>(CurY - 1);
        CurX = static_cast<std::int16_t>(std::min<std::size_t>(Lines.GetLine(CurY).size(), 255));
        Modified = true;
        WorkLine = Lines.GetLine(CurY);
    }
    return ufUpdate;
}

std::uint8_t TDocument::SplitLine() {
    const std::string stored = Lines.GetLine(CurY);
    const std::string w = PadRight(RTrim(stored), CurX);
    const int x = CurX;
    if (BlockMarked()) OrderBlock();

    if (Overwrite) {
        if (CurY >= Lines.Count() && Lines.Full()) {
            RefuseEdit();
            return ufUpdate;
        }
        EndTypingGroup();
        Lines.SetLine(CurY, w);
        CurY = static_cast<std::int16_t>(CurY + 1);
        CurX = 0;
        if (CurY > Lines.Count()) Lines.SetLine(CurY, " ");
        WorkLine = Lines.GetLine(CurY);
        return ufView;
    }

    // The new line, worked out whole before anything changes.
    const std::string rest = RTrim(w.substr(static_cast<std::size_t>(x)));
    const int previousKind = LastUndoKind;
    std::size_t indent = LeadingBlanks(stored);
    if (indent == stored.size() && previousKind != tkSplitLine) indent = 0;
    indent = std::min<std::size_t>(indent, static_cast<std::size_t>(x));

    std::string r = rest;
    std::size_t dropped = 0;
    bool quoted = false;
    const std::size_t lastQuote = w.rfind('>');
    if (lastQuote != std::string::npos && x > static_cast<int>(lastQuote) + 1 && x < static_cast<int>(w.size())) {
        dropped = LeadingBlanks(rest);
        r = LTrim(w.substr(0, lastQuote + 1) + " " + LTrim(rest));
        quoted = true;
    }
    int newX = 0;
    if (quoted || (EditorOptions.EditorFlags & efAutoIndent)) {
        r = std::string(indent, ' ') + r;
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
        if (dropped != 0) RecordDeletion(CurY, x, std::string(dropped, ' '), false);
        JournalInserted(TPoint{x, CurY}, TPoint{added, CurY + 1}, dropped != 0);
    }
    FollowSplit(Block, CurY, x, added, static_cast<int>(dropped));

    Lines.SetLine(CurY, w.substr(0, static_cast<std::size_t>(x)));
    CurY = static_cast<std::int16_t>(CurY + 1);
    Lines.InsertLine(CurY, r);
    CurX = static_cast<std::int16_t>(newX);
    WorkLine = r;
    return ufView;
}

std::uint8_t TDocument::DeleteLine() {
    const std::string line = Lines.GetLine(CurY);
    JournalCursor(TPoint{CurX, CurY});
    JournalLine(line);
    JournalLine("");
    JournalDeleted(TPoint{0, CurY}, 2, true);
    LastUndoKind = tkNone;

    if (DeletedLines.Count() >= kDeletedLinesKept) DeletedLines.DeleteLine(1);
    DeletedLines.SetLine(DeletedLines.Count() + 1, line);
    Lines.DeleteLine(CurY);
    FollowLineRemoved(Block, CurY);
    if (CurY > Lines.Count()) Lines.SetLine(Lines.Count() + 1, "");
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
    const std::string line = DeletedLines.GetLine(DeletedLines.Count());
    DeletedLines.DeleteLine(DeletedLines.Count());
    JournalInserted(TPoint{0, CurY}, TPoint{0, CurY + 1});
    LastUndoKind = tkNone;
    Lines.InsertLine(CurY, line);
    FollowLineInserted(Block, CurY);
    Modified = true;
    WorkLine = line;
    return ufView;
}
