#pragma once

// The undo journal. Every change that can be undone appends entries to the
// program-wide line store `UndoLog`: records, and before a deleted-text
// record the lines it removed (oldest first). The journal keeps no copy of
// the text: an inserted-text record is undone by deleting its range, a
// deleted-text record by pasting its stored lines back.
//
// A record is a text of numbers, one element each (text/text.h elements
// hold any column or line, so no number is ever cut):
//   [0] kind: ukCursor, ukInserted, ukDeleted
//   [1] A.column   [2] A.line
//   [3] ukInserted: B.column   ukDeleted: stored-line count
//   [4] ukInserted: B.line     ukDeleted: unused
//   [5] chain flag: undoing this record also undoes the one before it
//   [6] column flag: the text was a column block
// Sizes: 3 (cursor), 4 (deleted, no flags), 5, 6 (chain), 7 (column).
// A flag is set only when the record holds its element and it is 1.
//
// TDocument::UndoLastStep (document/undostep.cpp) replays the journal.

#include <cstdint>
#include <string>

#include "text/geometry.h"
#include "text/text.h"

// Record kinds.
enum : std::uint8_t {
    ukCursor = 1,    // a cursor position only
    ukInserted = 2,  // text was inserted between A and B
    ukDeleted = 3,   // text was removed at A; its lines precede the record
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
    int Count = 0;       // ukDeleted only: stored lines before the record
    bool Chained = false;
    bool Column = false;
    int Size = 0;        // elements; 0 = the smallest size that holds the flags set

    friend bool operator==(const TUndoRecord&, const TUndoRecord&) = default;
};

// Records of each kind; size 0 picks the smallest size holding the flags.
TUndoRecord CursorRecord(TPoint at);
TUndoRecord InsertedRecord(TPoint a, TPoint b, bool chained = false, bool column = false);
TUndoRecord DeletedRecord(TPoint a, int count, bool chained = false, bool column = false, int size = 0);

// The journal holds more than this many entries: the next keystroke trims.
inline constexpr int UndoTrimThreshold = 600;
// How many of the oldest entries a trim removes.
inline constexpr int UndoTrimCount = 300;

// The entry's elements. Elements the record does not set are 0.
TText EncodeUndoRecord(const TUndoRecord& record);
// Reads a record back; the fields a short record lacks stay 0 / false.
TUndoRecord DecodeUndoRecord(const TText& entry);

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
// the open group of the same kind, and trims the journal first when it has
// grown past UndoTrimThreshold. chars: the elements the keystroke inserts
// (tkInsertChar: only their number counts), overwrites (blanks past the
// line's end), deletes under the cursor or deletes before it; a wide
// character is its two elements.
// Pre: called before the keystroke changes the text.
void RecordTyping(std::uint8_t& lastUndoKind, TPoint cursor, std::uint8_t kind, const TText& chars = U" ");

// The newest entry decoded, when the journal's newest entry is a record.
TUndoRecord NewestUndoRecord();
