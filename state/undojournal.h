#pragma once

// The undo journal. Every change that can be undone appends entries to the
// program-wide line store `UndoLog`: records, and before a deleted-text
// record the lines it removed (oldest first). The journal keeps no copy of
// the text: an inserted-text record is undone by deleting its range, a
// deleted-text record by pasting its stored lines back.
//
// A record is a text of numbers, one element each (text/text.h elements
// hold any column or line, so no number is ever cut):
//   [0] kind: ukCursor, ukInserted, ukDeleted, ukReplaced, ukPlace
//   [1] A.column   [2] A.line          (ukPlace: the cursor)
//   [3] ukInserted: B.column   ukDeleted, ukReplaced: stored-line count
//   [4] ukInserted: B.line     ukReplaced: the lines that replaced them
//   [5] chain flag: undoing this record also undoes the one before it
//   [6] column flag: the text was a column block
//   [7] [8] ukPlace: the block's other end (B: its first end)   [9] shown
// Sizes: 3 (cursor), 4 (deleted, no flags), 5, 6 (chain), 7 (column),
// 10 (place). A flag is set only when the record holds its element and
// it is 1.
//
// A step is the records one Undo takes back: its first record is not
// chained, every later one is. A command's step starts with a ukPlace
// record (document/undogroup.cpp), so Undo gives back the cursor and the
// block as they were before it.
//
// TDocument::Undo and Redo (document/undostep.cpp) replay the journal.

#include <cstdint>
#include <string>
#include <vector>

#include "text/geometry.h"
#include "text/text.h"

class TLineStore;

// Record kinds.
enum : std::uint8_t {
    ukCursor = 1,    // a cursor position only
    ukInserted = 2,  // text was inserted between A and B
    ukDeleted = 3,   // text was removed at A; its lines precede the record
    ukReplaced = 4,  // NewLines whole lines from line A.line replaced the stored lines
    ukPlace = 5,     // the cursor (A) and the block (B, C, Column, Shown) before a step
};

// Typing kinds (TMessageEditor::LastUndoKind).
enum : std::uint8_t {
    tkNone = 0,           // closes the open typing group
    tkInsertChar = 1,
    tkOverwriteChar = 2,
    tkSplitLine = 3,      // Enter
    tkDeleteChar = 4,     // Del
    tkBackspace = 5,
};

// A record in decoded form. Positions are (column, line).
struct TUndoRecord {
    std::uint8_t Kind = 0;
    TPoint A;
    TPoint B;            // ukInserted only
    TPoint C;            // ukPlace only: the block's other end
    int Count = 0;       // ukDeleted, ukReplaced: stored lines before the record
    int NewLines = 0;    // ukReplaced only
    bool Chained = false;
    bool Column = false;
    bool Shown = false;  // ukPlace only: the block was shown
    int Size = 0;        // elements; 0 = the smallest size that holds the flags set

    friend bool operator==(const TUndoRecord&, const TUndoRecord&) = default;
};

// Records of each kind; size 0 picks the smallest size holding the flags.
TUndoRecord CursorRecord(TPoint at);
TUndoRecord InsertedRecord(TPoint a, TPoint b, bool chained = false, bool column = false);
TUndoRecord DeletedRecord(TPoint a, int count, bool chained = false, bool column = false, int size = 0);
TUndoRecord ReplacedRecord(int line, int count, int newLines, bool chained = false);
TUndoRecord PlaceRecord(TPoint cursor, TPoint blockA, TPoint blockB, bool column, bool shown);

// The journal holds more than this many entries: the next command trims.
inline constexpr int UndoTrimThreshold = 600;
// How many of the oldest entries a trim removes at least; it removes whole
// steps only, so up to the next step's start.
inline constexpr int UndoTrimCount = 300;

// The entry's elements. Elements the record does not set are 0.
TText EncodeUndoRecord(const TUndoRecord& record);
// Reads a record back; the fields a short record lacks stay 0 / false.
TUndoRecord DecodeUndoRecord(const TText& entry);

// How many stored lines precede the record: they belong to it.
int StoredLinesOf(const TUndoRecord& record);
// The first entry of the step that ends at entry `last` of the journal
// (its first record's stored lines included); 1 when the chain reaches the
// journal's start.
int StepStartOf(const TLineStore& journal, int last);
// Sets the chain flag of every record after entry `head` (up to the
// newest), so they and the step that ends at `head` are one step.
void ChainRecordsAfter(TLineStore& journal, int head);
// The oldest record after entry `after` (its stored lines come before it).
// Pre: the journal holds a record after `after`.
int FirstRecordAfter(const TLineStore& journal, int after);
// Whether entries from..Count of the journal hold a record that is not a
// cursor record (a change, not just where the cursor stood).
bool HoldsChange(const TLineStore& journal, int from);
// Trims the oldest whole steps once the journal holds more than
// UndoTrimThreshold entries: at least UndoTrimCount entries, never the
// newest step, never part of a step.
void TrimUndoJournal();

// Appending to a given journal (the undo journal, or the redo list).
void AppendRecord(TLineStore& journal, const TUndoRecord& record);
// Lines `line`.. of the text, `newLines` of them, replaced the stored
// lines `old`: the lines, then their ukReplaced record.
void JournalReplaced(TLineStore& journal, int line, const std::vector<TText>& old, int newLines, bool chained);

// Appending single entries, for every command that journals its change.
void JournalCursor(TPoint at);
void JournalLine(const TText& text);
void JournalInserted(TPoint a, TPoint b, bool chained = false, bool column = false);
// A deleted-text record over the `count` lines journalled just before it.
void JournalDeleted(TPoint a, int count, bool chained = false, bool column = false);

// Inserted text from a = (column, line) to (column + n, line).
void RecordInsertion(TPoint a, int n, bool chained);
// The removed text of one line as a stored line, then its deleted-text
// record at (column, line).
void RecordDeletion(int line, int column, const TText& text, bool chained);

// Journals one keystroke of the given kind at the cursor, merging it into
// the open group of the same kind. chars: the elements the keystroke inserts
// (tkInsertChar: only their number counts), overwrites (blanks past the
// line's end), deletes under the cursor or deletes before it; a wide
// character is its two elements.
// Pre: called before the keystroke changes the text.
void RecordTyping(std::uint8_t& lastUndoKind, TPoint cursor, std::uint8_t kind, const TText& chars = U" ");

// The newest entry decoded, when the journal's newest entry is a record.
TUndoRecord NewestUndoRecord();
