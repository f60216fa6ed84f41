#pragma once

// The editor view: the one document of the program. It holds the cursor,
// the scroll position, the block, the file name and the modified mark; the
// text itself lives in the program-wide line store `Lines`. Exactly one
// exists per run, reached through `EditorView`.
//
// Member functions are defined in the files their section names, so a
// reader finds a behaviour where its name says.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/editorstate.h"
#include "document/messagefile.h"
#include "editor/drawnrows.h"
#include "system/clipboardtool.h"
#include "terminal/event.h"
#include "terminal/geometry.h"
#include "terminal/keys.h"
#include "ui/view.h"

class TScrollBar;
class TPositionIndicator;
enum class TLayoutDirection : bool;  // editor/keyboardlayout.h

// Update flags: pending work for the update step (DoUpdate).
enum : std::uint8_t {
    ufUpdate = 0x01,    // something changed: refresh scroll bars, indicator, commands
    ufLine = 0x02,      // repaint the cursor's line
    ufView = 0x04,      // repaint every row
    ufCenter = 0x10,    // when the cursor left the window, scroll it to mid-window
};

// Editing modes (EditMode).
enum : std::uint8_t {
    emText = 1,
    emSingleLine = 2,
    emDoubleLine = 3,
};

// The two-key prefix the view is waiting to complete (Ctrl-K, Ctrl-Q).
enum class TKeyPrefix : std::uint8_t { None, CtrlK, CtrlQ };

class TMessageEditor : public TView {
public:
    // --- fields (document/editorview.cpp) ---
    std::uint8_t EditMode = emText;      // 1 text, 2 single-line, 3 double-line drawing
    std::string FileName;                // full path loaded from (never cut), empty: no file
    bool BlockShown = true;              // the block is displayed
    bool ColumnBlock = false;            // the block is rectangular
    bool Modified = false;               // changed since loaded, created or saved
    std::uint8_t LastUndoKind = 0;       // kind of the newest typing record, 0 = none
    TScrollBar* HScrollBar = nullptr;    // borrowed, may be null; follows CurX
    TScrollBar* VScrollBar = nullptr;    // borrowed, may be null; follows CurY
    TPositionIndicator* Indicator = nullptr;  // borrowed, may be null
    std::int16_t CurX = 0;               // cursor column, 0-based, 0..255
    std::int16_t CurY = 1;               // cursor line, 1-based
    TRect Block{-1, -1, -1, -1};         // a: where marking started, b: other end; x column, y line
    std::int16_t DeltaX = 0;             // columns scrolled off the left
    std::int16_t DeltaY = 0;             // lines scrolled off the top
    std::uint8_t LockCount = 0;          // update deferral depth
    std::uint8_t UpdateFlags = 0;        // pending uf* work
    TPoint HighlightedAt{-1, -1};        // cursor (column, line) the highlights were last updated for
    TDrawnFor DrawnFor;                  // the block and text length the rows were last drawn for
    TKeyPrefix PendingPrefix = TKeyPrefix::None;  // a prefix key waits for its second key

    // --- lifecycle and routing (document/editorview.cpp) ---

    // Builds the view and loads fileName (cut to 79 characters) when it names
    // an existing file, else starts a new one-line text; places the cursor on
    // the "-N" start line. The scroll bars and the indicator are borrowed
    // (owned by the window) and may be null, so tests need no window.
    TMessageEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                   TPositionIndicator* indicator, const std::string& fileName);

    // The messages of the load at construction (a read error, what was left
    // out, cut or replaced), kept until the screen is complete; shown once.
    void ShowStartMessages();

    // File commands go to the message-file code; everything else to Dispatch.
    void HandleEvent(TEvent& event) override;
    // Scroll bars and indicator are visible only while the editor is active;
    // becoming exposed releases one update deferral level.
    void SetState(std::uint16_t state, bool enable) override;
    // Keeps the scroll offsets within the new size.
    void ChangeBounds(const TRect& bounds) override;

    // --- header view (document/headerview.cpp) ---

    // Shows or hides the header view; the editor and its vertical scroll
    // bar give up (or take back) the header's four rows. Draws nothing.
    void SetHeaderVisible(bool show);

    // --- drawing (editor/draw.cpp) ---
    void Draw() override;
    const TPalette& GetPalette() const override;
    // Builds screen row `row` (1-based) from text line `line` (1-based).
    void DrawLine(int line, int row);

    // --- update cycle (editor/update.cpp) ---
    void Lock();
    void Unlock();
    void Update(std::uint8_t flags);
    void DoUpdate();
    // The scrolling rules: cursor in range and in view; adds ufView when the
    // window moved. Part of DoUpdate.
    void KeepCursorInView();
    // WorkLine = the cursor's line, copied into WorkLine's own buffer.
    void FollowCursorLine();
    // Refuses an edit that cannot be carried out whole: the terminal bell,
    // nothing changed.
    void RefuseEdit();

    // --- cursor movement (editor/movement.cpp) ---

    // The movement keys; returns the update flags, 0 when the key is not one
    // of them (or does nothing, like Right at column 254).
    std::uint8_t MovementKey(TKeyCode key);
    // The whole key routine for keys no table claims: Shift-marking around
    // the movement keys, then the movement and the editing keys.
    std::uint8_t HandleKey(const TKeyDownEvent& key);
    void WordLeft();
    // False when the cursor cannot move (at 254, or at the end of the last line).
    bool WordRight();
    void GotoLine(unsigned line);
    // Closes the open typing group of the undo journal.
    void EndTypingGroup();
    // The cursor follows the owned scroll bars (cmScrollBarChanged).
    void ScrollBarChanged(TEvent& event);

    // --- command dispatch (commands/dispatch.cpp) ---
    void Dispatch(TEvent& event);
    void DispatchKey(TEvent& event);
    // Whether the event only types or moves the cursor (no prefix pending):
    // it leaves the clipboard as it was.
    bool KeepsClipboard(const TEvent& event) const;
    void DispatchCommand(TEvent& event);
    // The second key of a prefix, by the physical key's scan code.
    void CtrlKKey(std::uint8_t scanCode);
    void CtrlQKey(std::uint8_t scanCode);
    // Delivers a command to this view at once, even when it is disabled.
    void SendCommand(std::uint16_t command);
    // Enables and disables the editor's commands by block, journal, clipboard.
    virtual void UpdateCommands();

    // --- small commands (commands/editcommands.cpp) ---

    // The question before modified text is given up (Quit, New, Open): a
    // warning box with Yes, No and Cancel in SavePromptBounds. Go on (not
    // modified, No, or saved), Cancel, or the save Failed (or was cancelled).
    enum class TDiscardAnswer : std::uint8_t { Go, Cancel, Failed };
    TDiscardAnswer AskToSaveModified();
    static constexpr const char* SavePromptText = "\x03" "File Was Modified.\r\n\x03" "Save?";
    static constexpr int SavePromptWidth = 40;
    static constexpr int SavePromptHeight = 8;
    // The prompt's rectangle in desktop coordinates: 40 by 8 cells from
    // (width / 2 - 20, height / 2 - 1) of this view's size.
    TRect SavePromptBounds() const;
    void QuitEditor();
    void NewText();
    void DeleteQuotes();
    void InsertFromAsciiTable();

    // --- file commands (document/editorview.cpp) ---

    // Save (cmSave, F2): under CurFileName, or through Save As when there is
    // none. True when written; Modified is cleared then. Errors are shown.
    bool SaveText();
    // Save As (cmSaveAs): asks for the name, then writes.
    bool SaveTextAs();
    // Before a save over the file the text was not loaded from completely
    // (IncompleteSource): asks once whether to replace it. False: No.
    bool MaySaveOver(const std::string& name);
    // Open (cmOpen): after the save question for a modified text, asks for
    // a file and loads it; nothing changes when none is chosen.
    void OpenText();
    // Reload (cmReload): the file loaded again, cursor kept in range.
    void ReloadText();
    // cmUpdateTitle to the desktop: the window takes CurFileName as title.
    void BroadcastTitle();

    // --- blocks (commands/block.cpp) ---
    bool BlockMarked() const;
    void UnmarkBlock();
    // Puts the block's ends in order: a = start, b = end.
    void OrderBlock();
    // Removes the marked block. False (text unchanged, bell or message
    // given) when the result would not fit the line store.
    bool DeleteBlock(bool moveCursor, bool journal);
    void MoveBlock();
    // Copy block (Ctrl-K C, cmBlockCopy): duplicates the block at the cursor.
    void DuplicateBlock();

    // --- clipboard (commands/clipboard.cpp) ---
    // Whether a paste would find text: the clipboard file exists, or the
    // desktop clipboard holds text (asked at most every moment). While a
    // key that only types or moves the cursor is handled, the last answer
    // stands: such keys leave the clipboard alone, and the menu asks again
    // (cmRefreshCommands) before it shows or takes Paste.
    bool ClipboardAvailable() const;
    // False (nothing changed, message shown) on a clipboard error.
    bool CopyBlockToClipboard(bool forceFile);
    // Inserts the clipboard text at the cursor and marks it. False (text
    // unchanged, message shown) on a file error or when it would not fit.
    bool PasteClipboard(bool forceFile, bool journal);
    // Inserts lines at the cursor as Paste does (the first joins the text
    // before the cursor, the last the text after it; in column mode a
    // rectangle) and marks them as the block, the cursor staying. False
    // (nothing changed, the out-of-memory message shown) when the result
    // would pass the line store's limits.
    bool InsertPieces(const std::vector<std::string>& pieces, bool journal);

    // --- pastes from the terminal (commands/pastetext.cpp) ---

    // A paste: one insertion of its lines as Paste inserts the clipboard
    // (no indentation, wrap, abbreviations or macros, insert mode whatever
    // Ins says), one undo step, the cursor after it. Refused whole with the
    // out-of-memory message when it would not fit.
    bool InsertPastedText(const TPasteEvent& paste);

    // --- mouse marking (editor/mouse.cpp) ---

    // A press places the cursor; dragging (with auto-scroll outside the
    // view) marks or moves an end of the block until the button is released.
    void MouseMarking(TEvent& event);
    // The wheel: three lines up or down (fewer at the ends of the text);
    // the cursor keeps its line while that stays in view, else goes to the
    // nearest line in view, keeping its column.
    void WheelScroll(std::uint8_t direction);

    // --- typing and line editing (editor/typing.cpp, editor/lineedit.cpp) ---
    std::uint8_t TypeChar(char c);
    // The editing keys (Enter, Backspace, Ctrl-Backspace, Del, Tab, Ins,
    // Ctrl-Y, Ctrl-U); 0 when the key is not one of them.
    std::uint8_t EditKey(TKeyCode key);
    // Ins: insert or overwrite mode, with the cursor shape to match.
    void ToggleOverwrite();
    std::uint8_t DeleteChar();      // Del: the character under the cursor, or join the next line
    std::uint8_t Backspace();       // the character left of the cursor, or join the previous line
    std::uint8_t DeleteWordLeft();  // Ctrl-Backspace
    std::uint8_t SplitLine();       // Enter, with indentation and quote continuation
    std::uint8_t InsertTab();       // Tab, with Auto TAB size
    std::uint8_t DeleteLine();      // Ctrl-Y: onto DeletedLines
    std::uint8_t RestoreLine();     // Ctrl-U: back from DeletedLines

    // --- word wrap and formatting (editor/wrap.cpp, editor/paragraph.cpp) ---

    // The wrap after a typed character (AutoWrap on); ufView when the line
    // passed the right margin, else 0. Pre: WorkLine is the stored line.
    std::uint8_t WrapStep();
    // Justify, Right, Left or Center (cmJustify..cmAlignCenter) on the
    // marked block's whole lines; nothing without a block.
    void ParagraphCommand(std::uint16_t command);

    // --- line drawing and transforms (editor/linedrawkey.cpp, editor/casetransforms.cpp,
    //     editor/indent.cpp, editor/lineinserts.cpp) ---

    // Shift with an arrow key while EditMode is one of the drawing modes.
    bool IsLineDrawStroke(const TKeyDownEvent& key) const;
    // One stroke: the box character joining the lines around the cursor is
    // drawn there, then the arrow moves the cursor. ufView for Up and Down,
    // ufLine for Left and Right; a stroke that would pass the line store's
    // limits is refused with the bell.
    std::uint8_t LineDrawStep(TKeyCode key);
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
    // The date (DD-MM-YYYY) or the time (HH:MM:SS) of Application->clock
    // at the cursor, which stays. False when the line has no room (bell).
    bool InsertDate();
    bool InsertTime();
    bool InsertAtCursor(const std::string& text);
    // A copy of the cursor's line inserted above it; the cursor stays on
    // the copy. False when the text has no room for a line (bell).
    bool DuplicateLine();

    // --- search and replace (commands/searchcommands.cpp) ---

    // The four search commands: Find (cmFind), Replace (cmReplace), Search
    // again (cmSearchAgain) and Reversed search (cmReverseSearch). They ask
    // through EditorDialog and share FindText, ReplaceText and SearchFlags.
    void Find();
    void Replace();
    void SearchAgain();
    void ReverseSearch();
    // Looks for the next hit of pattern from the cursor (or from the text's
    // first or last line without srFromCursor); on a hit the cursor stands
    // behind it and the hit is the block. False: nothing moved.
    bool FindNext(const std::string& pattern, std::uint16_t flags);
    // Runs one search command with SearchFlags + extra (kept in SearchFlags).
    void DoSearchReplace(std::uint16_t extra);

    // --- undo (state/undojournal.h; commands/undostep.cpp) ---

    // Takes back the newest step of the journal (records joined by their
    // chain flags). A clipboard-file error stops it with the text as it was.
    void UndoLastStep();

    // --- macros and file insertion (commands/macros.cpp, commands/insertfile.cpp) ---

    // The macro bound to a key event's key (the dispatcher's first step):
    // types its text, or carries out "$EXIT" or "$RUN". True when a macro
    // ran; the event is consumed then.
    bool RunMacroKey(TEvent& event);
    // Types text at the cursor as it stands (no overwrite, no wrap); one
    // undo step. Refused whole when the line could not hold it.
    void InsertMacroText(const std::string& text);
    // Saves the text, runs the command of a "$RUN" text outside the
    // full-screen mode and reloads the file. Nothing runs when the save
    // failed or was cancelled.
    void RunMacroCommand(const std::string& text);

    // Paste From File (cmPasteFrom, F3, Ctrl-K R) and Paste As UUE
    // (cmPasteUue): ask for a file through the file dialog and insert it.
    void PasteFromFile();
    void PasteAsUue();
    // The insertions for a chosen file, through the clipboard file, one undo
    // step each. False (text unchanged, the editor's message shown) when the
    // file cannot be read, the clipboard cannot be written, or the result
    // would not fit the line store or the transfer limit.
    bool InsertFramedFile(const std::string& name);
    bool InsertUueFile(const std::string& name);

private:
    std::string startReport_;                     // the construction's load report, not shown yet
    TFileError startError_ = TFileError::None;   // the construction's read error, not shown yet
    std::string startErrorName_;                  // the file startError_ names
    bool mouseDragging_ = false;
    TPoint mouseAnchor_{-1, -1};
    // The desktop clipboard's last answer to "is there text?".
    mutable TClipboardProbe ClipboardProbe;
    // ClipboardAvailable's last answer, and whether the event being
    // handled may go by it.
    mutable std::optional<bool> pasteAvailable_;
    bool keepsClipboard_ = false;
};
