/*
 * Packs edits into entries of UndoLog and unpacks them again. Commands append through the Journal
 * functions, RecordInsertion and RecordDeletion; keystrokes go through RecordTyping, which either
 * stretches the newest group or starts another, with the caller's lastUndoKind as its memory.
 * Stored text and records share one store without a mark to tell them apart, so text must be
 * followed at once by its deletion record.
 */
#include "state/undojournal.h"

#include "text/linestore.h"

namespace {

// String index of the record's bytes (see the header).
constexpr std::size_t kKind = 0;
constexpr std::size_t kA = 1;
constexpr std::size_t kB = 4;
constexpr std::size_t kChain = 7;
constexpr std::size_t kColumn = 8;

// Reading past the end gives 0, which lets DecodeUndoRecord take short records without checking
// their size.
std::uint8_t Byte(const std::string& s, std::size_t i) {
    return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0;
}

void PutPosition(std::string& s, std::size_t i, TPoint p) {
    s[i] = static_cast<char>(p.x & 0xFF);
    s[i + 1] = static_cast<char>((p.y >> 8) & 0xFF);
    s[i + 2] = static_cast<char>(p.y & 0xFF);
}

TPoint GetPosition(const std::string& s, std::size_t i) {
    return {Byte(s, i), static_cast<std::int16_t>((Byte(s, i + 1) << 8) | Byte(s, i + 2))};
}

// The highest byte needed decides, so the column flag is tested first; its 9 bytes include the
// chain byte.
int DefaultSize(const TUndoRecord& r) {
    if (r.Column) return 9;
    if (r.Chained) return 8;
    switch (r.Kind) {
    case ukInserted: return 7;
    case ukDeleted: return 6;
    default: return 4;
    }
}

void Append(const TUndoRecord& r) { UndoLog.SetLine(UndoLog.Count() + 1, EncodeUndoRecord(r)); }

void Replace(int index, const TUndoRecord& r) { UndoLog.SetLine(index, EncodeUndoRecord(r)); }

// Whether the open group of this kind ends where the next keystroke acts.
bool GroupContinues(std::uint8_t kind, TPoint cursor) {
    const TUndoRecord r = NewestUndoRecord();
    switch (kind) {
    case tkInsertChar:
    case tkOverwriteChar:
        // An overwrite group spans three entries (old text, deletion, insertion), all of which
        // must exist because merging reaches back to the first.
        return r.Kind == ukInserted && r.B == cursor && UndoLog.Count() >= (kind == tkOverwriteChar ? 3 : 1);
    case tkDeleteChar:
    case tkBackspace:
        return r.Kind == ukDeleted && r.A == cursor && UndoLog.Count() >= 2;
    default:
        return false;
    }
}

}  // namespace

std::string EncodeUndoRecord(const TUndoRecord& r) {
    // A given Size wins, so a record that was decoded, changed and passed to Replace keeps its
    // length.
    const int size = r.Size > 0 ? r.Size : DefaultSize(r);
    std::string s(static_cast<std::size_t>(size > 9 ? 9 : size), '\0');
    s[kKind] = static_cast<char>(r.Kind);
    PutPosition(s, kA, r.A);
    // A count needs bytes 4 and 5, but B needs byte 6 as well; a shorter record goes without.
    if (s.size() > kB + 1) {
        if (r.Kind == ukDeleted) {
            s[kB] = static_cast<char>((r.Count >> 8) & 0xFF);
            s[kB + 1] = static_cast<char>(r.Count & 0xFF);
        } else if (s.size() > kB + 2) {
            PutPosition(s, kB, r.B);
        }
    }
    if (s.size() > kChain) s[kChain] = r.Chained ? 1 : 0;
    if (s.size() > kColumn) s[kColumn] = r.Column ? 1 : 0;
    return s;
}

TUndoRecord DecodeUndoRecord(const std::string& e) {
    TUndoRecord r;
    r.Kind = Byte(e, kKind);
    r.Size = static_cast<int>(e.size());
    r.A = GetPosition(e, kA);
    if (r.Kind == ukDeleted)
        r.Count = (Byte(e, kB) << 8) | Byte(e, kB + 1);
    else if (r.Kind == ukInserted)
        r.B = GetPosition(e, kB);
    r.Chained = Byte(e, kChain) == 1;
    r.Column = Byte(e, kColumn) == 1;
    return r;
}

TUndoRecord NewestUndoRecord() {
    // An empty journal gives Kind 0, which matches no record kind, so nothing can merge with it.
    return UndoLog.Count() > 0 ? DecodeUndoRecord(UndoLog.LineRef(UndoLog.Count())) : TUndoRecord{};
}

namespace {

TUndoRecord Record(std::uint8_t kind, TPoint a, bool chained, bool column) {
    TUndoRecord r;
    r.Kind = kind;
    r.A = a;
    r.Chained = chained;
    r.Column = column;
    return r;
}

}  // namespace

TUndoRecord CursorRecord(TPoint at) { return Record(ukCursor, at, false, false); }

TUndoRecord InsertedRecord(TPoint a, TPoint b, bool chained, bool column) {
    TUndoRecord r = Record(ukInserted, a, chained, column);
    r.B = b;
    return r;
}

TUndoRecord DeletedRecord(TPoint a, int count, bool chained, bool column, int size) {
    TUndoRecord r = Record(ukDeleted, a, chained, column);
    r.Count = count;
    r.Size = size;
    return r;
}

void JournalCursor(TPoint at) { Append(CursorRecord(at)); }

void JournalLine(const std::string& text) { UndoLog.SetLine(UndoLog.Count() + 1, text); }

void JournalInserted(TPoint a, TPoint b, bool chained, bool column) {
    Append(InsertedRecord(a, b, chained, column));
}

void JournalDeleted(TPoint a, int count, bool chained, bool column) {
    Append(DeletedRecord(a, count, chained, column));
}

void RecordInsertion(TPoint a, int n, bool chained) { JournalInserted(a, {a.x + n, a.y}, chained); }

void RecordDeletion(int line, int column, const std::string& text, bool chained) {
    JournalLine(text);
    JournalDeleted({column, line}, 1, chained);
}

void RecordTyping(std::uint8_t& lastUndoKind, TPoint cursor, std::uint8_t kind, char ch) {
    if (UndoLog.Count() > UndoTrimThreshold)
        for (int i = 0; i < UndoTrimCount; ++i) UndoLog.DeleteLine(1);

    // A group is continued only when its record still ends at the cursor,
    // so a command that journalled in between without closing the group
    // cannot have its record stretched over text it never touched.
    const bool sameKind = kind == lastUndoKind && kind != tkNone && kind != tkSplitLine;
    const bool merge = sameKind && GroupContinues(kind, cursor);
    // A cursor record separates typing groups, but is not added to an empty journal or after
    // another cursor record. None of these cases can hold together with merge, so a group being
    // continued still has its record last.
    if ((lastUndoKind == tkNone || kind == tkNone || (sameKind && !merge)) &&
        UndoLog.Count() > 0 && NewestUndoRecord().Kind != ukCursor)
        JournalCursor(cursor);

    // Taken only now, as trimming and the cursor record both change the count.
    const int last = UndoLog.Count();
    const std::string one(1, ch);
    switch (kind) {
    case tkSplitLine:
        JournalInserted(cursor, {0, cursor.y + 1});
        break;
    case tkDeleteChar:
        if (merge) {
            // Del leaves the cursor in place, so the next character joins the end of the stored
            // text and the record stays as it is.
            UndoLog.SetLine(last - 1, UndoLog.GetLine(last - 1) + one);
        } else {
            JournalLine(one);
            Append(DeletedRecord(cursor, 1, false, false, 7));
        }
        break;
    case tkBackspace:
        if (merge) {
            // Backspace works leftwards: after "ab", erasing from column 5 stores "b" with A at
            // column 4, then "ab" with A at column 3.
            UndoLog.SetLine(last - 1, one + UndoLog.GetLine(last - 1));
            TUndoRecord r = NewestUndoRecord();
            r.A.x -= 1;
            Replace(last, r);
        } else {
            // The deletion below is chained to the entry before it, so undoing it also takes in
            // this cursor position from before the keystroke.
            JournalCursor(cursor);
            JournalLine(one);
            JournalDeleted({cursor.x - 1, cursor.y}, 1, true);
        }
        break;
    case tkOverwriteChar:
        if (merge) {
            // The insertion's end moves right and the old character joins the text two entries
            // back; the deletion between them needs no change.
            TUndoRecord r = NewestUndoRecord();
            r.B.x += 1;
            Replace(last, r);
            UndoLog.SetLine(last - 2, UndoLog.GetLine(last - 2) + one);
        } else {
            JournalLine(one);
            Append(DeletedRecord(cursor, 1, false, false, 7));
            // Chained, so one undo removes the typed text and brings back what it replaced.
            JournalInserted(cursor, {cursor.x + 1, cursor.y}, true);
        }
        break;
    case tkInsertChar:
        if (merge) {
            TUndoRecord r = NewestUndoRecord();
            // Only the end of the range moves; typed characters are not stored.
            r.B.x += 1;
            Replace(last, r);
        } else {
            JournalInserted(cursor, {cursor.x + 1, cursor.y});
        }
        break;
    default:
        break;
    }
    lastUndoKind = kind;
}
