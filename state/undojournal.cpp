#include "state/undojournal.h"

#include <algorithm>
#include <cstdint>

#include "text/linestore.h"

namespace {

// Index of the record's elements (see the header).
constexpr std::size_t kKind = 0;
constexpr std::size_t kA = 1;
constexpr std::size_t kB = 3;
constexpr std::size_t kChain = 5;
constexpr std::size_t kColumn = 6;
constexpr int kLongest = 7;

int Number(const TText& s, std::size_t i) {
    return i < s.size() ? static_cast<int>(static_cast<std::int32_t>(s[i])) : 0;
}

char32_t Element(int n) { return static_cast<char32_t>(static_cast<std::uint32_t>(n)); }

void PutPosition(TText& s, std::size_t i, TPoint p) {
    s[i] = Element(p.x);
    s[i + 1] = Element(p.y);
}

TPoint GetPosition(const TText& s, std::size_t i) { return {Number(s, i), Number(s, i + 1)}; }

int DefaultSize(const TUndoRecord& r) {
    if (r.Column) return 7;
    if (r.Chained) return 6;
    switch (r.Kind) {
    case ukInserted: return 5;
    case ukDeleted: return 4;
    default: return 3;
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
        return r.Kind == ukInserted && r.B == cursor && UndoLog.Count() >= (kind == tkOverwriteChar ? 3 : 1);
    case tkDeleteChar:
    case tkBackspace:
        return r.Kind == ukDeleted && r.A == cursor && UndoLog.Count() >= 2;
    default:
        return false;
    }
}

}  // namespace

TText EncodeUndoRecord(const TUndoRecord& r) {
    const int size = r.Size > 0 ? r.Size : DefaultSize(r);
    TText s(static_cast<std::size_t>(std::min(size, kLongest)), U'\0');
    s[kKind] = r.Kind;
    PutPosition(s, kA, r.A);
    if (r.Kind == ukDeleted && s.size() > kB)
        s[kB] = Element(r.Count);
    else if (s.size() > kB + 1)
        PutPosition(s, kB, r.B);
    if (s.size() > kChain) s[kChain] = r.Chained ? 1 : 0;
    if (s.size() > kColumn) s[kColumn] = r.Column ? 1 : 0;
    return s;
}

TUndoRecord DecodeUndoRecord(const TText& e) {
    TUndoRecord r;
    r.Kind = static_cast<std::uint8_t>(Number(e, kKind));
    r.Size = static_cast<int>(e.size());
    r.A = GetPosition(e, kA);
    if (r.Kind == ukDeleted)
        r.Count = Number(e, kB);
    else if (r.Kind == ukInserted)
        r.B = GetPosition(e, kB);
    r.Chained = Number(e, kChain) == 1;
    r.Column = Number(e, kColumn) == 1;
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
    if (UndoLog.Count() > UndoTrimThreshold)
        for (int i = 0; i < UndoTrimCount; ++i) UndoLog.DeleteLine(1);

    // A group is continued only when its record still ends at the cursor,
    // so a command that journalled in between without closing the group
    // cannot have its record stretched over text it never touched.
    const bool sameKind = kind == lastUndoKind && kind != tkNone && kind != tkSplitLine;
    const bool merge = sameKind && GroupContinues(kind, cursor);
    if ((lastUndoKind == tkNone || kind == tkNone || (sameKind && !merge)) &&
        UndoLog.Count() > 0 && NewestUndoRecord().Kind != ukCursor)
        JournalCursor(cursor);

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
            UndoLog.SetLine(last - 1, chars + UndoLog.GetLine(last - 1));
            TUndoRecord r = NewestUndoRecord();
            r.A.x -= n;
            Replace(last, r);
        } else {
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
