#pragma once

// The editor view: the one view of the message (TDocument, its member Doc).
// It draws the document, keeps the scroll offsets and the update cycle, the
// scroll bars, the indicator and the mouse, and turns keys and commands into
// the document's operations; questions go through EditorDialog. Exactly one
// exists per run, reached through `EditorView`.
//
// Member functions are defined in the files their section names, so a
// reader finds a behaviour where its name says.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/document.h"
#include "editor/drawnrows.h"
#include "editor/editorstate.h"
#include "system/clipboardtool.h"
#include "system/speller.h"
#include "system/spellerloader.h"
#include "terminal/event.h"
#include "terminal/keys.h"
#include "text/geometry.h"
#include "ui/view.h"

class TScrollBar;
class TPositionIndicator;

// The two-key prefix the view is waiting to complete (Ctrl-K, Ctrl-Q).
enum class TKeyPrefix : std::uint8_t { None, CtrlK, CtrlQ };

class TMessageEditor : public TView, private TDocumentListener {
public:
    TDocument Doc;                       // the message: text operations, cursor, block, Modified
    // --- fields (editor/editorview.cpp) ---
    TScrollBar* HScrollBar = nullptr;    // borrowed, may be null; follows the cursor's column
    TScrollBar* VScrollBar = nullptr;    // borrowed, may be null; follows the cursor's line
    TPositionIndicator* Indicator = nullptr;  // borrowed, may be null
    int DeltaX = 0;             // columns scrolled off the left
    int DeltaY = 0;             // lines scrolled off the top
    std::uint8_t LockCount = 0;          // update deferral depth
    std::uint8_t UpdateFlags = 0;        // pending uf* work
    TPoint HighlightedAt{-1, -1};        // cursor (column, line) the highlights were last updated for
    TDrawnFor DrawnFor;                  // the block and text length the rows were last drawn for
    TPoint DrawnDelta{-1, -1};           // (DeltaX, DeltaY) the rows were last drawn for
    TKeyPrefix PendingPrefix = TKeyPrefix::None;  // a prefix key waits for its second key
    // --- lifecycle and routing (editor/editorview.cpp) ---

    // Builds the view and starts its document on fileName (see
    // TDocument::Start). The scroll bars and the indicator are borrowed
    // (owned by the window) and may be null, so tests need no window.
    TMessageEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                   TPositionIndicator* indicator, const std::string& fileName);
    ~TMessageEditor() override;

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

    // --- header view (editor/headerview.cpp) ---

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
    // Rows [first, last] of the view (1-based); empty when first > last.
    struct TRowSpan {
        int first = 1;
        int last = 0;
        bool Empty() const { return first > last; }
        bool Holds(int row) const { return row >= first && row <= last; }
    };
    // When only DeltaY changed since the rows were drawn: moves the rows on
    // the screen and draws those that come in, which it returns. Nothing
    // (an empty span) when the view has to be drawn whole. Part of DoUpdate.
    TRowSpan MoveDrawnRows();

    // --- keys (editor/movement.cpp, editor/editkeys.cpp) ---

    // The movement keys; returns the update flags, 0 when the key is not one
    // of them (or does nothing, like Right at column 254).
    std::uint8_t MovementKey(TKeyCode key);
    // The whole key routine for keys no table claims: Shift-marking around
    // the movement keys, then the movement and the editing keys.
    std::uint8_t HandleKey(const TKeyDownEvent& key);
    // The editing keys (Enter, Backspace, Ctrl-Backspace, Del, Tab, Ins,
    // Ctrl-Y, Ctrl-U); 0 when the key is not one of them.
    std::uint8_t EditKey(TKeyCode key);
    // Ins: insert or overwrite mode, with the cursor shape to match.
    void ToggleOverwrite();
    // Shift with an arrow key while EditMode is one of the drawing modes.
    bool IsLineDrawStroke(const TKeyDownEvent& key) const;
    // The stroke of an arrow key in a drawing mode (TDocument::LineDrawStep).
    std::uint8_t DrawStroke(TKeyCode key);
    // The cursor follows the owned scroll bars (cmScrollBarChanged).
    void ScrollBarChanged(TEvent& event);

    // --- command dispatch (editor/dispatch.cpp) ---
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

    // --- small commands (editor/editcommands.cpp) ---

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
    void InsertFromAsciiTable();

    // --- file commands (editor/editorview.cpp) ---

    // Save (cmSave, F2): under CurFileName, or through Save As when there is
    // none. True when written; Modified is cleared then. Errors are shown.
    bool SaveText();
    // Save As (cmSaveAs): asks for the name, then writes.
    bool SaveTextAs();
    // Before a save over the file the text was not loaded from completely
    // (IncompleteSource): asks once whether to replace it; before a save of
    // characters the message's set cannot hold, whether to write the
    // closest ones. False: No.
    bool MaySaveOver(const std::string& name);
    // Open (cmOpen): after the save question for a modified text, asks for
    // a file and loads it; nothing changes when none is chosen.
    void OpenText();
    // Reload (cmReload): the file loaded again, cursor kept in range.
    void ReloadText();
    // cmUpdateTitle to the desktop: the window takes CurFileName as title.
    void BroadcastTitle();

    // --- clipboard (editor/clipboardstate.cpp) ---
    // Whether a paste would find text: the clipboard file exists, or the
    // desktop clipboard holds text (asked at most every moment). While a
    // key that only types or moves the cursor is handled, the last answer
    // stands: such keys leave the clipboard alone, and the menu asks again
    // (cmRefreshCommands) before it shows or takes Paste.
    bool ClipboardAvailable() const;

    // --- mouse marking (editor/mouse.cpp) ---

    // A press places the cursor; dragging (with auto-scroll outside the
    // view) marks or moves an end of the block until the button is released.
    void MouseMarking(TEvent& event);
    // The wheel: three lines up or down (fewer at the ends of the text);
    // the cursor keeps its line while that stays in view, else goes to the
    // nearest line in view, keeping its column.
    void WheelScroll(std::uint8_t direction);

    // --- search and replace (editor/searchcommands.cpp) ---

    // The four search commands: Find (cmFind), Replace (cmReplace), Search
    // again (cmSearchAgain) and Reversed search (cmReverseSearch). They ask
    // through EditorDialog and share FindText, ReplaceText and SearchFlags.
    void Find();
    void Replace();
    void SearchAgain();
    void ReverseSearch();
    // The document's search from `from`, its hit shown at once.
    bool FindNextFrom(const TText& pattern, std::uint16_t flags, TPoint from);
    // Runs one search command with SearchFlags + extra (kept in SearchFlags).
    void DoSearchReplace(std::uint16_t extra);

    // --- macros and file insertion (editor/macrokeys.cpp, editor/pastefile.cpp) ---

    // The macro bound to a key event's key (the dispatcher's first step):
    // types its text, or carries out "$EXIT" or "$RUN". True when a macro
    // ran; the event is consumed then.
    bool RunMacroKey(TEvent& event);
    // Saves the text, runs the command of a "$RUN" text outside the
    // full-screen mode and reloads the file. Nothing runs when the save
    // failed or was cancelled.
    void RunMacroCommand(const std::string& text);
    // Paste From File (cmPasteFrom, F3, Ctrl-K R) and Paste As UUE
    // (cmPasteUue): ask for a file through the file dialog and insert it.
    void PasteFromFile();
    void PasteAsUue();

    // --- spell checking (editor/spelling.cpp) ---

    // The Options menu's toggle: misspelt words are marked (the window
    // starts it from SpellSettings; off in a bare view).
    std::uint8_t SpellMarking = 0;
    // Starts loading the dictionaries on a thread of their own, once.
    void StartSpeller();
    // When the loader has made the speller: takes it, redraws the marks
    // and returns it (its missing dictionaries are the caller's to tell);
    // else null.
    const TSpeller* TakeReadySpeller();
    // The speller that checks, waiting for a loader still at work (and
    // starting one when none ran); null when no dictionary loaded.
    TSpeller* ActiveSpeller();
    // Misspelt words are marked now: the toggle is on and a speller is in.
    bool SpellMarksShown() const;
    // F9: the suggestions for the word at the cursor (EditorDialog's
    // dlgSpellSuggestions), then the correction, the word added to the
    // personal list, or ignored. The bell without a word or a speller.
    void SpellCheckWord();
    // Shift-F9: the cursor to the start of the next misspelt word after it,
    // going on from the text's start at its end; the bell when none.
    void NextMisspeltWord();
    // Marks the misspelt words of the row's visible slice (DrawLine's
    // part): underline, or where the terminal has none, the colour of the
    // "_TextString_" highlight entry.
    void MarkMisspelt(int line, const TText& text, int width, TDrawBuffer& cells, std::span<std::uint8_t> entries);

private:
    // TDocumentListener: the bell, the terminal's clipboard, the program's clock.
    void EditRefused() override;
    void CopiedToClipboard(const TText& text) override;
    TDateTime Now() const override;

    TStartLoad start_;                            // the construction's load messages, not shown yet
    bool mouseDragging_ = false;
    TPoint mouseAnchor_{-1, -1};
    // The desktop clipboard's last answer to "is there text?".
    mutable TClipboardProbe ClipboardProbe;
    // ClipboardAvailable's last answer, and whether the event being
    // handled may go by it.
    mutable std::optional<bool> pasteAvailable_;
    bool keepsClipboard_ = false;
    std::unique_ptr<TSpellerLoader> spellLoader_;
    std::unique_ptr<TSpeller> speller_;
    // DrawLine's row of cells, kept so that it is not cleared for each row.
    TDrawBuffer rowCells_;
};
