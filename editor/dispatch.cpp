// The command dispatcher: which operation a key, a command or a mouse press
// of the editor view invokes, and in which order the candidates are tried.
// The two-key prefixes (Ctrl-K, Ctrl-Q) are a state of the view: the next
// key event completes them, recognised by its physical key.

#include "document/clipboard.h"
#include "document/formatblock.h"
#include "document/keyboardlayout.h"
#include "editor/editorcommands.h"
#include "editor/editorview.h"
#include "editor/keybindings.h"
#include "ui/group.h"
#include "ui/typedchar.h"
#include "ui/program.h"
#include "text/linestore.h"

namespace {

// The physical key of a key event: the scan code the terminal reported,
// else the high byte of the key code.
std::uint8_t PhysicalKey(const TKeyDownEvent& key) {
    return key.scanCode != 0 ? key.scanCode : static_cast<std::uint8_t>(key.keyCode >> 8);
}

}  // namespace

// The command travels as a new event of its own, so clearing it does not clear the key event that
// led here; the caller must do that itself.
void TMessageEditor::SendCommand(std::uint16_t command) {
    TEvent event;
    event.what = evCommand;
    event.message.command = command;
    HandleEvent(event);
}

// Candidates are tried in a fixed order: a pending prefix, keyboard macros, the base class, then
// the branch for the event's type. A key taken early never reaches the later ones, so a macro can
// override a built-in key but not the second key of a prefix.
void TMessageEditor::Dispatch(TEvent& event) {
    if (PendingPrefix != TKeyPrefix::None) {
        // Between a prefix and its second key nothing else is handled.
        if (event.what == evKeyDown) {
            const TKeyPrefix prefix = PendingPrefix;
            // Reset before the key is carried out: the second key usually sends a command, and
            // commands are dropped below while a prefix is pending.
            PendingPrefix = TKeyPrefix::None;
            const std::uint8_t scan = PhysicalKey(event.keyDown);
            if (prefix == TKeyPrefix::CtrlK)
                CtrlKKey(scan);
            else
                CtrlQKey(scan);
            // The second key is used up even when it has no binding, so a mistyped one neither
            // enters text nor moves the cursor.
            ClearEvent(event);
            Update(ufView);
            return;
        }
        // A paste is text, not a second key: it ends the prefix and goes in.
        if (event.what == evPaste) PendingPrefix = TKeyPrefix::None;
        // Mouse and command events are swallowed and the prefix stays pending, still waiting for
        // its key. Broadcasts fall through to the normal handling.
        if (event.what & (evMouse | evCommand)) {
            ClearEvent(event);
            return;
        }
    }
    // Keyboard macros take their keys first.
    if (event.what == evKeyDown && RunMacroKey(event)) {
        Update(ufUpdate);
        return;
    }
    // The switch reads event.what only after this call, so whatever the base class does to the
    // event decides the branch.
    TView::HandleEvent(event);
    switch (event.what) {
    case evMouseDown:
        Doc.EndTypingGroup();
        MouseMarking(event);
        break;
    case evMouseWheel:
        WheelScroll(event.mouse.wheel);
        ClearEvent(event);
        break;
    case evPaste:
        Doc.InsertPastedText(event.paste.text, event.paste.tooLong);
        ClearEvent(event);
        Update(ufView | ufCenter);
        break;
    case evKeyDown:
        DispatchKey(event);
        break;
    case evCommand:
        DispatchCommand(event);
        break;
    case evBroadcast:
        // Broadcasts return here and so skip the ufUpdate that ends the other branches.
        if (event.message.command == cmScrollBarChanged) ScrollBarChanged(event);
        return;
    default:
        return;
    }
    // Also carries out the flags that DispatchKey only gathered in UpdateFlags.
    Update(ufUpdate);
}

// True for keys that type, move or edit without touching the clipboard. After a prefix the answer
// is false whatever the key, because the second key may stand for a command that copies or cuts.
bool TMessageEditor::KeepsClipboard(const TEvent& event) const {
    if (event.what != evKeyDown || PendingPrefix != TKeyPrefix::None) return false;
    if (TypedCharacter(event.keyDown) != 0) return true;
    switch (event.keyDown.keyCode) {
    case kbUp: case kbDown: case kbLeft: case kbRight: case kbPgUp: case kbPgDn: case kbHome: case kbEnd:
    case kbEnter: case kbBack: case kbDel: case kbTab:
        return true;
    default:
        return false;
    }
}

// Typed characters come first, then keys bound to commands, then the keys handled here, and last
// HandleKey. The event is cleared once one of them takes it.
void TMessageEditor::DispatchKey(TEvent& event) {
    const TKeyCode code = event.keyDown.keyCode;
    if (const char32_t ch = TypedCharacter(event.keyDown); ch != 0) {
        // Carried out with the ufUpdate that follows every key (Dispatch):
        // one update per key.
        UpdateFlags |= Doc.TypeChar(ch);
        ClearEvent(event);
        return;
    }
    if (const std::uint16_t command = EditorKeyCommand(code); command != 0) {
        // Bound keys run through the same command path as any other sender of the command, so both
        // behave alike.
        SendCommand(command);
        ClearEvent(event);
        return;
    }
    switch (code) {
    case kbIns: ToggleOverwrite(); break;
    case kbCtrlY: Update(Doc.DeleteLine()); break;
    case kbCtrlU: Update(Doc.RestoreLine()); break;
    case kbCtrlK: PendingPrefix = TKeyPrefix::CtrlK; break;
    case kbCtrlZ:
        // Unless a macro took the key: the shell, as Unix users expect.
        Doc.EndTypingGroup();
        if (Application) Application->SuspendToShell();
        break;
    default: {
        const std::uint8_t flags = HandleKey(event.keyDown);
        // No flags means HandleKey did not take the key: the event stays uncleared for others to
        // handle.
        if (flags == 0) return;
        UpdateFlags |= flags;
        break;
    }
    }
    ClearEvent(event);
}

// A lookup result of 0 means the key has no binding after this prefix, and nothing is sent.
void TMessageEditor::CtrlKKey(std::uint8_t scanCode) {
    if (const std::uint16_t command = PrefixKeyCommand(kbCtrlK, scanCode); command != 0) SendCommand(command);
}

void TMessageEditor::CtrlQKey(std::uint8_t scanCode) {
    if (const std::uint16_t command = PrefixKeyCommand(kbCtrlQ, scanCode); command != 0) SendCommand(command);
}

// Each case does its work and notes in flags what must be redrawn; one Update at the end carries
// that out. Cases that leave flags at 0 rely on the ufUpdate in Dispatch. An unknown command
// returns before ClearEvent, so it can travel on.
void TMessageEditor::DispatchCommand(TEvent& event) {
    std::uint8_t flags = 0;
    switch (event.message.command) {
    case cmQuit:
        QuitEditor();
        break;
    case cmCut:
        // The block is deleted only when the copy succeeded; otherwise a failed cut would lose the
        // text.
        if (Doc.CopyBlockToClipboard(false)) Doc.DeleteBlock(true, true);
        flags = ufView | ufCenter;
        break;
    case cmCopy:
        Doc.CopyBlockToClipboard(false);
        flags = ufView | ufCenter;
        break;
    case cmPaste:
        Doc.PasteClipboard(false, true);
        flags = ufView | ufCenter;
        break;
    case cmClear:
        Doc.DeleteBlock(true, true);
        flags = ufView | ufCenter;
        break;
    case cmUndo:
    case cmRedo:
        // Undo and Redo reload WorkLine only after a replayed record, so this load keeps it equal
        // to the stored cursor line when there is nothing to replay.
        WorkLine = Lines.GetLine(Doc.CurY);
        if (event.message.command == cmUndo)
            Doc.Undo();
        else
            Doc.Redo();
        flags = ufView | ufCenter;
        break;
    case cmFind: Find(); break;
    case cmReplace: Replace(); break;
    case cmSearchAgain: SearchAgain(); break;
    case cmReverseSearch: ReverseSearch(); break;
    case cmJustify: Doc.FormatParagraphs(TAlignKind::Justify); flags = ufView; break;
    case cmAlignRight: Doc.FormatParagraphs(TAlignKind::Right); flags = ufView; break;
    case cmAlignLeft: Doc.FormatParagraphs(TAlignKind::Left); flags = ufView; break;
    case cmAlignCenter: Doc.FormatParagraphs(TAlignKind::Center); flags = ufView; break;
    case cmNew:
        NewText();
        flags = ufView;
        break;
    case cmLineDrawing:
        // Cycles text, single line, double line and back to text.
        Doc.EditMode = Doc.EditMode == emText ? emSingleLine : Doc.EditMode == emSingleLine ? emDoubleLine : emText;
        break;
    case cmBlockMove:
        Doc.MoveBlock();
        flags = ufView;
        break;
    case cmBlockCopy:
        Doc.DuplicateBlock();
        flags = ufView;
        break;
    case cmAsciiTable:
        InsertFromAsciiTable();
        flags = ufView;
        break;
    case cmBlockMode:
        // Only the flag flips: the same two corners are then read as a rectangle or as running
        // text.
        Doc.ColumnBlock = !Doc.ColumnBlock;
        flags = ufView;
        break;
    case cmDeleteQuotes:
        Doc.DeleteQuotes();
        flags = ufView;
        break;
    case cmCtrlQ:
        // Ctrl-Q starts its prefix through a command, Ctrl-K directly in DispatchKey; both wait in
        // PendingPrefix for the next key.
        PendingPrefix = TKeyPrefix::CtrlQ;
        break;
    case cmMarkBlockStart:
        // Only this corner moves, so the start may end up behind the end; code that walks the
        // block has to order the corners first.
        Doc.Block.a = TPoint{Doc.CurX, Doc.CurY};
        flags = ufView;
        break;
    case cmMarkBlockEnd:
        Doc.Block.b = TPoint{Doc.CurX, Doc.CurY};
        flags = ufView;
        break;
    case cmHideBlock:
        // The corners are kept, so repeating the command shows the same block again.
        Doc.BlockShown = !Doc.BlockShown;
        flags = ufView;
        break;
    case cmLayoutToLatin:
    case cmLayoutToCyrillic:
        Doc.ConvertLayout(event.message.command == cmLayoutToLatin ? TLayoutDirection::ToLatin
                                                               : TLayoutDirection::ToCyrillic);
        flags = ufView;
        break;
    // --- transforms ---
    case cmInsertDate:
        Doc.InsertDate();
        flags = ufView;
        break;
    case cmInsertTime:
        Doc.InsertTime();
        flags = ufView;
        break;
    case cmDuplicateLine:
        Doc.DuplicateLine();
        flags = ufView;
        break;
    case cmIndent:
        Doc.IndentBlock();
        flags = ufView;
        break;
    case cmUnindent:
        Doc.UnindentBlock();
        flags = ufView;
        break;
    case cmUpperCase:
    case cmLowerCase:
        Doc.ChangeBlockCase(event.message.command == cmUpperCase);
        flags = ufView;
        break;
    // --- end transforms ---
    case cmPasteFrom:
        PasteFromFile();
        flags = ufView;
        break;
    case cmPasteUue:
        PasteAsUue();
        flags = ufView;
        break;
    case cmSpellCheck: SpellCheckWord(); break;
    case cmNextMisspelt: NextMisspeltWord(); break;
    default:
        // The rest belong to the window and the application.
        return;
    }
    ClearEvent(event);
    if (flags) Update(flags);
}

// Brings the enabled commands in line with the document's state. Every condition is combined with
// sfActive, so an inactive view disables all commands listed here, even cmSave.
void TMessageEditor::UpdateCommands() {
    const bool active = GetState(sfActive);
    bool changed = false;
    auto set = [active, &changed](std::uint16_t command, bool condition) {
        const bool enable = active && condition;
        // Commands already in the right state are skipped, so changed becomes true only for a real
        // switch and a single broadcast at the end covers them all.
        if (enable == CommandEnabled(command)) return;
        changed = true;
        if (enable)
            EnableCommand(command);
        else
            DisableCommand(command);
    };
    const bool marked = Doc.BlockMarked();
    set(cmUndo, Doc.CanUndo());
    set(cmRedo, Doc.CanRedo());
    set(cmPaste, ClipboardAvailable());
    const std::uint16_t blockCommands[] = {cmCut,       cmCopy,     cmClear,     cmBlockMove, cmBlockCopy,
                                           cmIndent,    cmUnindent, cmUpperCase, cmLowerCase};
    // With no block marked, all of these go off together, while undo, paste and the paragraph
    // commands keep their own conditions.
    for (std::uint16_t command : blockCommands) set(command, marked);
    // Without a block they take the paragraph at the cursor.
    for (std::uint16_t command : {cmJustify, cmAlignRight, cmAlignLeft, cmAlignCenter}) set(command, true);
    set(cmSave, true);
    set(cmSaveAs, true);
    // This runs after every key: the window's views hear of changes only.
    if (owner && changed) Message(owner, evBroadcast, cmCommandSetChanged, nullptr);
}
