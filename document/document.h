#pragma once

// The message being edited: the cursor, the block, the modified mark and
// every operation that changes the text. The text itself lives in the
// program-wide line stores (`Lines`, `UndoLog`, `DeletedLines`) and the
// working copy `WorkLine`; a document works on them, so exactly one exists
// per run (the editor view's). It knows no view: an operation reports what
// it changed with update flags (returned, or gathered in Changes for the
// view to take), and the few things only a view can do (the bell, the
// terminal's clipboard, the clock) go to its Listener.
//
// Member functions are defined in the files their section names.

#include <cstdint>
#include <string>
#include <vector>

#include "document/messagefile.h"
#include "state/undojournal.h"
#include "system/clock.h"
#include "text/geometry.h"
#include "text/linestore.h"
#include "text/text.h"

enum class TLayoutDirection : bool;  // document/keyboardlayout.h
enum class TAlignKind : std::uint8_t;  // document/formatblock.h
enum class TDrawDirection : std::uint8_t;  // document/linedraw.h

// Update flags: what an operation changed, the work for the view's update.
enum : std::uint8_t {
    ufUpdate = 0x01,    // something changed: refresh scroll bars, indicator, commands
    ufLine = 0x02,      // repaint the cursor's line
    ufView = 0x04,      // repaint every row
    ufScroll = 0x08,    // the view's offsets moved and the text did not: rows that stay may be moved
    ufCenter = 0x10,    // when the cursor left the window, scroll it to mid-window
    ufLeftEdge = 0x20,  // scroll back to the first column
};

// Editing modes (EditMode).
enum : std::uint8_t {
    emText = 1,
    emSingleLine = 2,
    emDoubleLine = 3,
};

// What a document needs of the view that shows it; the defaults do nothing
// (a document without a view, as in tests).
class TDocumentListener {
public:
    virtual ~TDocumentListener() = default;
    // An edit that cannot be carried out whole was refused.
    virtual void EditRefused() {}
    // A block went onto the clipboard the user copies to.
    virtual void CopiedToClipboard(const TText& text) { (void)text; }
    // The time of day for the date and time insertions.
    virtual TDateTime Now() const { return SystemDateTime(); }
};

// What the load of the start-up file had to tell, shown once the screen is
// complete.
struct TStartLoad {
    TFileError Error = TFileError::None;  // a read error
    std::string ErrorName;                // the file Error names
    std::string Report;                   // what was left out, cut or replaced
};

class TDocument {
public:
    // --- fields (document/document.cpp) ---
    std::uint8_t EditMode = emText;      // 1 text, 2 single-line, 3 double-line drawing
    std::string FileName;                // full path loaded from (never cut), empty: no file
    bool BlockShown = true;              // the block is displayed
    bool ColumnBlock = false;            // the block is rectangular
    bool Modified = false;               // changed since loaded, created or saved
    std::uint8_t LastUndoKind = 0;       // kind of the newest typing record, 0 = none
    int CurX = 0;                        // cursor column, 0-based
    int CurY = 1;                        // cursor line, 1-based
    TRect Block{-1, -1, -1, -1};         // a: where marking started, b: other end; x column, y line
    std::uint8_t Changes = 0;            // update flags gathered for the view (TakeChanges)
    TDocumentListener* Listener = nullptr;  // borrowed, may be null
    // The steps Undo took back, for Redo; journalled like UndoLog. Any new
    // change empties it.
    TLineStore RedoLog{MaxJournalEntries};
    int StepStart = -1;                  // UndoLog's count when the open step began; -1: none open
    TUndoRecord StepPlace;               // the cursor and the block then (a ukPlace record)

    // --- life (document/document.cpp) ---

    // Empties the three line stores and loads fileName when it names an
    // existing file, else starts a new one-line text; the cursor goes to
    // the "-N" start line (after a header block). What the load has to tell
    // comes back for the view to show.
    TStartLoad Start(const std::string& fileName);
    // Open: loads fullName; on success the block, the typing group and the
    // mark are cleared and the cursor goes to the first line.
    TLoadResult Open(const std::string& fullName);
    // Reload: FileName loaded again, the cursor kept in range.
    TLoadResult Reload();
    // New text: no lines at all, no name, not modified.
    void Clear();
    // Save to CurFileName / to name, the cursor's line stored first; clears
    // Modified when written.
    TSaveResult Save();
    TSaveResult SaveAs(const std::string& name);

    // The update flags gathered since the last call, cleared.
    std::uint8_t TakeChanges();
    void Changed(std::uint8_t flags) { Changes |= flags; }
    // Refuses an edit that cannot be carried out whole: the listener's
    // bell, nothing changed.
    void RefuseEdit();
    // WorkLine = the cursor's line, copied into WorkLine's own buffer.
    void FollowCursorLine();
    // Closes the open typing group of the undo journal.
    void EndTypingGroup();

    // --- cursor (document/cursor.cpp) ---

    // One step of the cursor; in the drawing modes Down adds a line at the
    // end of the text (the bell when the text has no room).
    void StepCursor(TDrawDirection direction);
    void WordLeft();
    // False when the cursor cannot move (at 254, or at the end of the last line).
    bool WordRight();
    // The start of line `line` (kept within the text); 0 for line 0.
    std::uint8_t GotoLine(unsigned line);

    // --- blocks (document/block.cpp) ---
    bool BlockMarked() const;
    void UnmarkBlock();
    // Puts the block's ends in order: a = start, b = end.
    void OrderBlock();
    // Removes the marked block. False (text unchanged, bell or message
    // given) when the result would not fit the line store.
    bool DeleteBlock(bool moveCursor, bool journal);
    void MoveBlock();
    // Copy block (Ctrl-K C): duplicates the block at the cursor.
    void DuplicateBlock();

    // --- clipboard (document/clipboard.cpp) ---
    // False (nothing changed, message shown) on a clipboard error.
    bool CopyBlockToClipboard(bool forceFile);
    // Inserts the clipboard text at the cursor and marks it. False (text
    // unchanged, message shown) on a file error or when it would not fit.
    bool PasteClipboard(bool forceFile, bool journal);
    // Inserts text (lines separated by CR LF, LF or CR) as Paste inserts the
    // clipboard's, and marks it.
    bool PasteText(const TText& text, bool journal);
    // Inserts lines at the cursor as Paste does (the first joins the text
    // before the cursor, the last the text after it; in column mode a
    // rectangle) and marks them as the block, the cursor staying. False
    // (nothing changed, the out-of-memory message shown) when the result
    // would pass the line store's limits.
    bool InsertPieces(std::vector<TText> pieces, bool journal);
    // A paste from the terminal: one insertion of its lines as Paste
    // inserts the clipboard (no indentation, wrap, abbreviations or
    // macros, insert mode whatever Ins says), one undo step, the cursor
    // after it. Refused whole with the out-of-memory message when it would
    // not fit (or tooLong: the terminal cut it). (document/pastetext.cpp)
    bool InsertPastedText(const TText& pasted, bool tooLong);

    // --- typing and line editing (document/typing.cpp, document/lineedit.cpp) ---
    std::uint8_t TypeChar(char32_t c);
    std::uint8_t DeleteChar();      // Del: the character under the cursor, or join the next line
    std::uint8_t Backspace();       // the character left of the cursor, or join the previous line
    std::uint8_t DeleteWordLeft();  // Ctrl-Backspace
    std::uint8_t SplitLine();       // Enter, with indentation and quote continuation
    std::uint8_t InsertTab();       // Tab, with Auto TAB size
    std::uint8_t DeleteLine();      // Ctrl-Y: onto DeletedLines
    std::uint8_t RestoreLine();     // Ctrl-U: back from DeletedLines
    // A character at the cursor as it stands (the ASCII table's choice):
    // no overwrite, no wrap. False when the line has no room (bell).
    bool InsertCharacter(char32_t c);

    // --- word wrap and formatting (document/wrap.cpp, document/paragraph.cpp) ---

    // The wrap after a typed character (AutoWrap on); ufView when the line
    // passed the right margin, else 0. Pre: WorkLine is the stored line.
    std::uint8_t WrapStep();
    // Justify, Right, Left or Center on the marked block's whole lines, or
    // without a block on the paragraph at the cursor (document/paragraphat.h),
    // the cursor kept on its word; nothing where there is no paragraph.
    void FormatParagraphs(TAlignKind kind);
    // Replaces the quoted block at the cursor (with the empty lines in it
    // and right after it) by one empty line for the reply.
    // (document/deletequotes.cpp)
    void DeleteQuotes();

    // --- line drawing and transforms (document/linedrawstep.cpp, document/casetransforms.cpp,
    //     document/indent.cpp, document/lineinserts.cpp) ---

    // One stroke of the drawing modes: the box character joining the lines
    // around the cursor is drawn there, then the cursor steps on. ufView
    // for Up and Down, ufLine for Left and Right; a stroke that would pass
    // the line store's limits is refused with the bell.
    std::uint8_t LineDrawStep(TDrawDirection direction);
    // Upper or lower case of the marked block; nothing without a block.
    void ChangeBlockCase(bool upper);
    // The layout conversion of the block, or without one of the text typed
    // in the wrong layout before the cursor. The block stays as it was.
    void ConvertLayout(TLayoutDirection direction);
    // A blank put in front of, or the first character taken from, each line
    // of the block (one undo step). False without a block, or when a line
    // would grow too long (bell, nothing changed).
    bool IndentBlock();
    bool UnindentBlock();
    // The date (DD-MM-YYYY) or the time (HH:MM:SS) of the listener's clock
    // at the cursor, which stays. False when the line has no room (bell).
    bool InsertDate();
    bool InsertTime();
    bool InsertAtCursor(const TText& text);
    // A copy of the cursor's line inserted above it; the cursor stays on
    // the copy. False when the text has no room for a line (bell).
    bool DuplicateLine();

    // --- search and replace (document/searchtext.cpp) ---

    // Looks for the next hit of pattern from `from` (or from the text's
    // first or last line without srFromCursor); on a hit the cursor stands
    // behind it and the hit is the block. False: nothing moved.
    bool FindNextFrom(const TText& pattern, std::uint16_t flags, TPoint from);
    bool FindNext(const TText& pattern, std::uint16_t flags);
    // Replaces the marked hit of length n (the cursor behind it) by
    // replacement, as one undo step. False (nothing replaced) when the
    // result would be longer than a line can hold.
    bool ReplaceHit(int n, const TText& replacement);
    // Columns [from, from + n) of the cursor's line replaced by
    // replacement as one undo step (a spelling correction); the cursor
    // goes behind it. False as ReplaceHit.
    bool ReplaceInLine(int from, int n, const TText& replacement);

    // --- undo (state/undojournal.h; document/undostep.cpp) ---

    // Undo: takes back the newest step of the journal (records joined by
    // their chain flags) and keeps it for Redo; the cursor and the block
    // come back as they were before the step. Redo: takes back the newest
    // Undo the same way. False when there was nothing to take back.
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const { return RedoLog.Count() > 0; }
    // Takes back the newest step without keeping it for Redo: a command
    // taking back its own half-done change.
    void UndoLastStep();
    // Replays the newest step of `from`; the step that takes the replay
    // back goes onto `inverse` when given. False when `from` is empty or
    // its newest record could not be replayed (text unchanged).
    bool ReplayStep(TLineStore& from, TLineStore* inverse);

    // --- undo steps (document/undogroup.cpp) ---

    // One command, one step: what is journalled between Begin and End
    // becomes one step, headed by the cursor and the block as they were at
    // Begin, and empties the redo list; older steps are trimmed then. Begin
    // does nothing when a step is open already (and returns false). A
    // command that journals only cursor positions leaves no step.
    bool BeginUndoStep();
    void EndUndoStep();
    // Closes the open step and opens the next one: a change the command
    // makes on its own (the wrap after a typed character) is undone apart.
    void SealUndoStep();
    // The cursor and the block now, as a ukPlace record.
    TUndoRecord PlaceNow() const;

    // --- macros and file insertion (document/macros.cpp, document/insertfile.cpp) ---

    // Types text at the cursor as it stands (no overwrite, no wrap); one
    // undo step. Refused whole when the line could not hold it.
    void InsertMacroText(const TText& text);
    // The insertions of Paste From File and Paste As UUE, through the
    // clipboard file, one undo step each. False (text unchanged, the
    // editor's message shown) when the file cannot be read, the clipboard
    // cannot be written, or the result would not fit the line store or the
    // transfer limit.
    bool InsertFramedFile(const std::string& name);
    bool InsertUueFile(const std::string& name);
};
