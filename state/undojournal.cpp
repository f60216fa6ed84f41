/*
 * Encodes undo records as short texts of numbers, appends them with the lines they removed to a
 * line store, and walks that store by record. Entries carry no mark telling a stored line from a
 * record, so a walk starts at a record, mostly the newest entry, and goes backwards, skipping the
 * stored lines each record counts. Removed lines must therefore be appended before their record,
 * and the record must follow before any walk begins. RecordTyping keeps a run of keystrokes small
 * by rewriting the group's newest entries in place.
 */
#include "state/undojournal.h"

#include <algorithm>
#include <cstdint>

#include "text/linestore.h"

namespace {

// Index of the record's elements (see the header).
constexpr std::size_t kKind = 0;
constexpr std::size_t kA = 1;
constexpr std::size_t kB = 3;
constexpr std::size_t kNewLines = 4;
constexpr std::size_t kChain = 5;
constexpr std::size_t kColumn = 6;
constexpr std::size_t kC = 7;
constexpr std::size_t kShown = 9;
constexpr int kLongest = 10;

// An element past the end reads as 0, which is what lets short records be decoded.
int Number(const TText& s, std::size_t i) {
    return i < s.size() ? static_cast<int>(static_cast<std::int32_t>(s[i])) : 0;
}

// Negative numbers survive the round trip: -1 is stored as 0xFFFFFFFF, and Number turns it back
// into -1.
char32_t Element(int n) { return static_cast<char32_t>(static_cast<std::uint32_t>(n)); }

void PutPosition(TText& s, std::size_t i, TPoint p) {
    s[i] = Element(p.x);
    s[i + 1] = Element(p.y);
}

TPoint GetPosition(const TText& s, std::size_t i) { return {Number(s, i), Number(s, i + 1)}; }

int DefaultSize(const TUndoRecord& r) {
    // The largest need is tested first: the column flag is element 6 and takes 7 elements, which
    // also cover the chain flag at element 5.
    if (r.Kind == ukPlace) return 10;
    if (r.Column) return 7;
    if (r.Chained) return 6;
    switch (r.Kind) {
    case ukInserted:
    case ukReplaced: return 5;
    case ukDeleted: return 4;
    default: return 3;
    }
}

void Append(const TUndoRecord& r) { AppendRecord(UndoLog, r); }

void Replace(int index, const TUndoRecord& r) { UndoLog.SetLine(index, EncodeUndoRecord(r)); }

// Whether the open group of this kind ends where the next keystroke acts.
bool GroupContinues(std::uint8_t kind, TPoint cursor) {
    const TUndoRecord r = NewestUndoRecord();
    switch (kind) {
    case tkInsertChar:
    case tkOverwriteChar:
        // An overwrite group is three entries: the stored line, its ukDeleted record and this
        // ukInserted one.
        return r.Kind == ukInserted && r.B == cursor && UndoLog.Count() >= (kind == tkOverwriteChar ? 3 : 1);
    case tkDeleteChar:
    case tkBackspace:
        // Del leaves A at the cursor and Backspace moves A left along with it, so one test serves
        // both.
        return r.Kind == ukDeleted && r.A == cursor && UndoLog.Count() >= 2;
    default:
        return false;
    }
}

}  // namespace

TText EncodeUndoRecord(const TUndoRecord& r) {
    // A decoded record carries its old Size and keeps that length when encoded again; a flag that
    // does not fit is left out, so set Size to 0 after setting one.
    const int size = r.Size > 0 ? r.Size : DefaultSize(r);
    TText s(static_cast<std::size_t>(std::min(size, kLongest)), U'\0');
    s[kKind] = r.Kind;
    PutPosition(s, kA, r.A);
    if ((r.Kind == ukDeleted || r.Kind == ukReplaced) && s.size() > kB) {
        s[kB] = Element(r.Count);
        if (r.Kind == ukReplaced && s.size() > kNewLines) s[kNewLines] = Element(r.NewLines);
    } else if (s.size() > kB + 1) {
        PutPosition(s, kB, r.B);
    }
    if (s.size() > kChain) s[kChain] = r.Chained ? 1 : 0;
    if (s.size() > kColumn) s[kColumn] = r.Column ? 1 : 0;
    if (r.Kind == ukPlace && s.size() > kShown) {
        PutPosition(s, kC, r.C);
        s[kShown] = r.Shown ? 1 : 0;
    }
    return s;
}

TUndoRecord DecodeUndoRecord(const TText& e) {
    TUndoRecord r;
    r.Kind = static_cast<std::uint8_t>(Number(e, kKind));
    r.Size = static_cast<int>(e.size());
    r.A = GetPosition(e, kA);
    if (r.Kind == ukDeleted || r.Kind == ukReplaced) {
        r.Count = Number(e, kB);
        if (r.Kind == ukReplaced) r.NewLines = Number(e, kNewLines);
    } else if (r.Kind == ukInserted || r.Kind == ukPlace) {
        r.B = GetPosition(e, kB);
    }
    r.Chained = Number(e, kChain) == 1;
    r.Column = Number(e, kColumn) == 1;
    if (r.Kind == ukPlace) {
        r.C = GetPosition(e, kC);
        r.Shown = Number(e, kShown) == 1;
    }
    return r;
}

TUndoRecord NewestUndoRecord() {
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

TUndoRecord ReplacedRecord(int line, int count, int newLines, bool chained) {
    TUndoRecord r = Record(ukReplaced, TPoint{0, line}, chained, false);
    r.Count = count;
    r.NewLines = newLines;
    return r;
}

TUndoRecord PlaceRecord(TPoint cursor, TPoint blockA, TPoint blockB, bool column, bool shown) {
    TUndoRecord r = Record(ukPlace, cursor, false, column);
    r.B = blockA;
    r.C = blockB;
    r.Shown = shown;
    return r;
}

int StoredLinesOf(const TUndoRecord& record) {
    // A count of -1 would stop the backward walks from moving down, hence the floor of 0.
    return record.Kind == ukDeleted || record.Kind == ukReplaced ? std::max(record.Count, 0) : 0;
}

// Example: entry 1 is a stored line, entry 2 its unchained ukDeleted record, entry 3 a chained
// ukInserted record. From last = 3 the walk finds entry 3 chained, goes on to 2, subtracts its one
// stored line and returns 1.
int StepStartOf(const TLineStore& journal, int last) {
    int i = last;
    while (i >= 1) {
        const TUndoRecord r = DecodeUndoRecord(journal.LineRef(i));
        const int start = i - StoredLinesOf(r);
        if (!r.Chained || start <= 1) return std::max(start, 1);
        i = start - 1;
    }
    return 1;
}

void ChainRecordsAfter(TLineStore& journal, int head) {
    for (int i = journal.Count(); i > head;) {
        TUndoRecord r = DecodeUndoRecord(journal.LineRef(i));
        if (!r.Chained) {
            r.Chained = true;
            // Size 0 lets the record grow to hold the flag; a ukDeleted record of 4 elements has
            // no element 5 and would stay unchained.
            r.Size = 0;
            journal.SetLine(i, EncodeUndoRecord(r));
        }
        i -= 1 + StoredLinesOf(r);
    }
}

int FirstRecordAfter(const TLineStore& journal, int after) {
    int i = journal.Count();
    while (true) {
        const int before = i - 1 - StoredLinesOf(DecodeUndoRecord(journal.LineRef(i)));
        if (before <= after) return i;
        i = before;
    }
}

bool HoldsChange(const TLineStore& journal, int from) {
    for (int i = journal.Count(); i >= from && i >= 1;) {
        const TUndoRecord r = DecodeUndoRecord(journal.LineRef(i));
        if (r.Kind != ukCursor) return true;
        i -= 1 + StoredLinesOf(r);
    }
    return false;
}

void TrimUndoJournal() {
    if (UndoLog.Count() <= UndoTrimThreshold) return;
    // Step starts from the newest back; the oldest one past UndoTrimCount
    // entries is where the kept journal begins.
    int keepFrom = StepStartOf(UndoLog, UndoLog.Count());
    // With 700 entries and steps starting at 650, 420, 310 and 250, keepFrom goes 650, 420, 310;
    // 250 is too early, so entries 1 to 309 are deleted. A newest step starting at 200 skips the
    // loop, and just the 199 entries before it go.
    for (int start = keepFrom; start > UndoTrimCount + 1;) {
        start = StepStartOf(UndoLog, start - 1);
        if (start > UndoTrimCount) keepFrom = start;
    }
    UndoLog.DeleteLines(1, keepFrom - 1);
}

void AppendRecord(TLineStore& journal, const TUndoRecord& record) {
    journal.SetLine(journal.Count() + 1, EncodeUndoRecord(record));
}

void JournalReplaced(TLineStore& journal, int line, const std::vector<TText>& old, int newLines, bool chained) {
    for (const TText& s : old) journal.SetLine(journal.Count() + 1, s);
    AppendRecord(journal, ReplacedRecord(line, static_cast<int>(old.size()), newLines, chained));
}

void JournalCursor(TPoint at) { Append(CursorRecord(at)); }

void JournalLine(const TText& text) { UndoLog.SetLine(UndoLog.Count() + 1, text); }

void JournalInserted(TPoint a, TPoint b, bool chained, bool column) {
    Append(InsertedRecord(a, b, chained, column));
}

void JournalDeleted(TPoint a, int count, bool chained, bool column) {
    Append(DeletedRecord(a, count, chained, column));
}

void RecordInsertion(TPoint a, int n, bool chained) { JournalInserted(a, {a.x + n, a.y}, chained); }

void RecordDeletion(int line, int column, const TText& text, bool chained) {
    JournalLine(text);
    JournalDeleted({column, line}, 1, chained);
}

void RecordTyping(std::uint8_t& lastUndoKind, TPoint cursor, std::uint8_t kind, const TText& chars) {
    // A group is continued only when its record still ends at the cursor,
    // so a command that journalled in between without closing the group
    // cannot have its record stretched over text it never touched.
    const bool sameKind = kind == lastUndoKind && kind != tkNone && kind != tkSplitLine;
    const bool merge = sameKind && GroupContinues(kind, cursor);
    // A cursor record goes in when typing starts afresh, when a group is closed, or when the same
    // kind goes on elsewhere, but not into an empty journal and not right after another cursor
    // record.
    if ((lastUndoKind == tkNone || kind == tkNone || (sameKind && !merge)) &&
        UndoLog.Count() > 0 && NewestUndoRecord().Kind != ukCursor)
        JournalCursor(cursor);

    // Read after a cursor record may have been added; when merging, none was, so last is still the
    // group's own record.
    const int last = UndoLog.Count();
    const int n = static_cast<int>(chars.size());
    switch (kind) {
    case tkSplitLine:
        JournalInserted(cursor, {0, cursor.y + 1});
        break;
    case tkDeleteChar:
        if (merge) {
            UndoLog.SetLine(last - 1, UndoLog.GetLine(last - 1) + chars);
        } else {
            JournalLine(chars);
            Append(DeletedRecord(cursor, 1, false, false, 5));
        }
        break;
    case tkBackspace:
        if (merge) {
            // Backspace moves left, so new text goes in front: in "abc", removing c stores "c"
            // with A.x 2, then removing b makes it "bc" with A.x 1.
            UndoLog.SetLine(last - 1, chars + UndoLog.GetLine(last - 1));
            TUndoRecord r = NewestUndoRecord();
            r.A.x -= n;
            Replace(last, r);
        } else {
            // The deletion record holds just the place left of the cursor, so this record keeps
            // where the cursor stood; the chain flag below makes both one step.
            JournalCursor(cursor);
            JournalLine(chars);
            JournalDeleted({cursor.x - n, cursor.y}, 1, true);
        }
        break;
    case tkOverwriteChar:
        if (merge) {
            TUndoRecord r = NewestUndoRecord();
            r.B.x += n;
            Replace(last, r);
            // The stored text grows but remains one line, so the ukDeleted record between needs no
            // change.
            UndoLog.SetLine(last - 2, UndoLog.GetLine(last - 2) + chars);
        } else {
            JournalLine(chars);
            Append(DeletedRecord(cursor, 1, false, false, 5));
            JournalInserted(cursor, {cursor.x + n, cursor.y}, true);
        }
        break;
    case tkInsertChar:
        if (merge) {
            TUndoRecord r = NewestUndoRecord();
            r.B.x += n;
            Replace(last, r);
        } else {
            JournalInserted(cursor, {cursor.x + n, cursor.y});
        }
        break;
    default:
        break;
    }
    lastUndoKind = kind;
}
