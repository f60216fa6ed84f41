/*
 * Holds one constant table of keys and answers questions about it by scanning from the top and
 * taking the first row that fits. EditorKeyCommand and PrefixKeyCommand go from a key to a
 * command, one for plain keys and one for the second key after a prefix; FindBinding goes the
 * other way, from a command to the row whose text can be shown. Because the first match wins, the
 * order of the rows is part of the behaviour. Nothing here changes at run time, so the lookups
 * share no mutable state and need no setup call.
 */
#include "editor/keybindings.h"

#include "editor/editorcommands.h"
#include "ui/commands.h"

namespace {

// A prefix's second key: its scan code in the high byte, its letter below.
constexpr TKeyCode Second(std::uint8_t scan, char letter) {
    // Second(0x30, 'B') gives 0x3042. The cast to unsigned char keeps a letter above 0x7F from
    // being sign-extended over the scan code. PrefixKeyCommand compares only the high byte, so the
    // letter does not affect the match.
    return static_cast<TKeyCode>(scan << 8 | static_cast<unsigned char>(letter));
}

// The editor view catches the key and the menu item merely shows its text. rtMenu is left out on
// purpose in such rows: the flag would declare the key a menu hot key too.
constexpr std::uint8_t rtEditorMenuText = rtEditor | rtMenuText;
constexpr std::uint8_t rtStatusMenu = rtStatus | rtMenu;
using G = TKeyGroup;

// Rows with the same command are told apart by route and order. Copy has Ctrl-Ins for the menus
// and Ctrl-C for the editor, so each caller of FindBinding gets the key that works in its own
// place. When adding a row, keep a plain editor key unique among the unprefixed rtEditor rows
// without modifiers, and a scan code unique within its prefix, since a later duplicate would never
// be reached. One row may stand for several keys: "Arrows" is stored under kbLeft alone, and the
// Shift-marking keys under kbRight with kbShift.
constexpr TKeyBinding kBindings[] = {
    // --- moving ---
    {kbNoKey, kbLeft, 0, 0, rtEditor, G::Moving, "Arrows", "Character left, right, line up, down"},
    {kbNoKey, kbCtrlLeft, 0, 0, rtEditor, G::Moving, "Ctrl-Left", "Word left"},
    {kbNoKey, kbCtrlRight, 0, 0, rtEditor, G::Moving, "Ctrl-Right", "Word right"},
    {kbNoKey, kbHome, 0, 0, rtEditor, G::Moving, "Home", "Start of the line"},
    {kbNoKey, kbEnd, 0, 0, rtEditor, G::Moving, "End", "End of the line"},
    {kbNoKey, kbPgUp, 0, 0, rtEditor, G::Moving, "PgUp", "Page up"},
    {kbNoKey, kbPgDn, 0, 0, rtEditor, G::Moving, "PgDn", "Page down"},
    {kbNoKey, kbCtrlHome, 0, 0, rtEditor, G::Moving, "Ctrl-Home", "Start of the text"},
    {kbNoKey, kbCtrlEnd, 0, 0, rtEditor, G::Moving, "Ctrl-End", "End of the text"},
    {kbNoKey, kbCtrlPgUp, 0, 0, rtEditor, G::Moving, "Ctrl-PgUp", "Start of the text"},
    {kbNoKey, kbCtrlPgDn, 0, 0, rtEditor, G::Moving, "Ctrl-PgDn", "End of the text"},
    {kbNoKey, kbAltG, 0, cmGotoLine, rtMenu, G::Moving, "Alt-G", "Go to line number"},
    // --- editing ---
    {kbNoKey, kbEnter, 0, 0, rtEditor, G::Editing, "Enter", "New line (continues a quote)"},
    {kbNoKey, kbBack, 0, 0, rtEditor, G::Editing, "BkSp", "Delete the character left"},
    {kbNoKey, kbDel, 0, 0, rtEditor, G::Editing, "Del", "Delete the character at the cursor"},
    {kbNoKey, kbCtrlBack, 0, 0, rtEditor, G::Editing, "Ctrl-BkSp", "Delete the word left"},
    {kbNoKey, kbTab, 0, 0, rtEditor, G::Editing, "Tab", "Insert blanks to the next tab stop"},
    {kbNoKey, kbCtrlY, 0, 0, rtEditor, G::Editing, "Ctrl-Y", "Delete the line"},
    {kbNoKey, kbCtrlU, 0, 0, rtEditor, G::Editing, "Ctrl-U", "Bring the deleted line back"},
    {kbNoKey, kbF6, 0, cmDuplicateLine, rtStatusMenu, G::Editing, "F6", "Duplicate the line"},
    {kbNoKey, kbAltBack, 0, cmUndo, rtMenu, G::Editing, "Alt-BkSp", "Undo"},
    {kbNoKey, kbCtrlR, 0, cmRedo, rtMenu, G::Editing, "Ctrl-R", "Redo (take back the last Undo)"},
    // --- blocks ---
    {kbNoKey, kbRight, kbShift, 0, rtEditor, G::Blocks, "Shift-Arrows", "Mark a block (also Shift-Home ...)"},
    {kbNoKey, kbF5, 0, cmBlockMode, rtEditor | rtStatus, G::Blocks, "F5", "Column block on or off"},
    {kbNoKey, kbCtrlDel, 0, cmClear, rtMenu, G::Blocks, "Ctrl-Del", "Delete the block"},
    // --- clipboard ---
    {kbNoKey, kbCtrlIns, 0, cmCopy, rtMenu, G::Clipboard, "Ctrl-Ins", "Copy the block"},
    {kbNoKey, kbCtrlC, 0, cmCopy, rtEditor, G::Clipboard, "Ctrl-C", "Copy the block"},
    {kbNoKey, kbShiftDel, 0, cmCut, rtMenu, G::Clipboard, "Shift-Del", "Cut the block"},
    {kbNoKey, kbCtrlX, 0, cmCut, rtEditor, G::Clipboard, "Ctrl-X", "Cut the block"},
    {kbNoKey, kbShiftIns, 0, cmPaste, rtMenu, G::Clipboard, "Shift-Ins", "Paste"},
    {kbNoKey, kbCtrlV, 0, cmPaste, rtEditor, G::Clipboard, "Ctrl-V", "Paste"},
    {kbNoKey, kbF3, 0, cmPasteFrom, rtStatusMenu, G::Clipboard, "F3", "Paste a file (framed)"},
    // --- paragraphs and quotes ---
    {kbNoKey, kbAltJ, 0, cmJustify, rtMenu, G::Paragraphs, "Alt-J", "Justify the paragraph or the block"},
    {kbNoKey, kbAltR, 0, cmAlignRight, rtMenu, G::Paragraphs, "Alt-R", "Align the paragraph or block right"},
    {kbNoKey, kbAltL, 0, cmAlignLeft, rtMenu, G::Paragraphs, "Alt-L", "Align the paragraph or block left"},
    {kbNoKey, kbAltC, 0, cmAlignCenter, rtMenu, G::Paragraphs, "Alt-C", "Center the paragraph or block"},
    {kbNoKey, kbAltZ, 0, cmDeleteQuotes, rtStatus, G::Paragraphs, "Alt-Z", "Delete the quoted text at the cursor"},
    // --- search ---
    {kbNoKey, kbF7, 0, cmFind, rtStatusMenu, G::Search, "F7", "Find"},
    {kbNoKey, kbCtrlF7, 0, cmReplace, rtMenu, G::Search, "Ctrl-F7", "Replace"},
    {kbNoKey, kbShiftF7, 0, cmSearchAgain, rtMenu, G::Search, "Shift-F7", "Search again"},
    {kbNoKey, kbCtrlL, 0, cmSearchAgain, rtEditor, G::Search, "Ctrl-L", "Search again"},
    {kbNoKey, kbAltF7, 0, cmReverseSearch, rtMenu, G::Search, "Alt-F7", "Search again backwards"},
    // --- files ---
    {kbNoKey, kbF2, 0, cmSave, rtEditorMenuText, G::Files, "F2", "Save"},
    {kbNoKey, kbEsc, 0, cmQuit, rtEditor, G::Files, "Esc", "Quit (asks to save a changed text)"},
    {kbNoKey, kbAltX, 0, cmQuit, rtFramework | rtMenu, G::Files, "Alt-X", "Quit"},
    // --- misc ---
    {kbNoKey, kbF1, 0, cmHelp, rtStatusMenu, G::Misc, "F1", "This list of keys"},
    {kbNoKey, kbF10, 0, cmMenu, rtStatus, G::Misc, "F10", "The menu bar"},
    {kbNoKey, kbCtrlP, 0, cmAsciiTable, rtMenu, G::Misc, "Ctrl-P", "ASCII table"},
    {kbNoKey, kbCtrlH, 0, cmHeader, rtMenu, G::Misc, "Ctrl-H", "Header lines on or off"},
    {kbNoKey, kbF9, 0, cmSpellCheck, rtEditorMenuText, G::Misc, "F9", "Spelling suggestions for the word"},
    {kbNoKey, kbShiftF9, 0, cmNextMisspelt, rtEditorMenuText, G::Misc, "Shift-F9", "Next misspelt word"},
    {kbNoKey, kbAltF9, 0, cmGame, rtMenu, G::Misc, "Alt-F9", "Game"},
    {kbNoKey, kbCtrlZ, 0, 0, rtEditor, G::Misc, "Ctrl-Z", "Suspend to the shell (fg returns)"},
    {kbNoKey, kbCtrlF5, 0, cmResize, rtFramework, G::Misc, "Ctrl-F5", "Move or resize the window"},
    {kbNoKey, kbAltF3, 0, cmClose, rtFramework, G::Misc, "Alt-F3", "Close the window (quit)"},
    // --- modes ---
    {kbNoKey, kbIns, 0, 0, rtEditor, G::Modes, "Ins", "Insert or overwrite"},
    {kbNoKey, kbF4, 0, cmLineDrawing, rtMenu, G::Modes, "F4", "Line drawing: off, single, double"},
    // --- the Ctrl-K prefix ---
    {kbNoKey, kbCtrlK, 0, 0, rtEditor, G::CtrlK, "Ctrl-K", "Then one of the keys below"},
    {kbCtrlK, Second(0x30, 'B'), 0, cmMarkBlockStart, rtEditor, G::CtrlK, "Ctrl K B", "Mark the block's start"},
    {kbCtrlK, Second(0x25, 'K'), 0, cmMarkBlockEnd, rtEditor, G::CtrlK, "Ctrl K K", "Mark the block's end"},
    {kbCtrlK, Second(0x23, 'H'), 0, cmHideBlock, rtEditor, G::CtrlK, "Ctrl K H", "Hide or show the block"},
    {kbCtrlK, Second(0x2E, 'C'), 0, cmBlockCopy, rtEditorMenuText, G::CtrlK, "Ctrl K C", "Copy the block here"},
    {kbCtrlK, Second(0x2F, 'V'), 0, cmBlockMove, rtEditorMenuText, G::CtrlK, "Ctrl K V", "Move the block here"},
    {kbCtrlK, Second(0x15, 'Y'), 0, cmCut, rtEditor, G::CtrlK, "Ctrl K Y", "Cut the block"},
    {kbCtrlK, Second(0x13, 'R'), 0, cmPasteFrom, rtEditor, G::CtrlK, "Ctrl K R", "Paste a file (framed)"},
    {kbCtrlK, Second(0x17, 'I'), 0, cmIndent, rtEditorMenuText, G::CtrlK, "Ctrl K I", "Indent the block"},
    {kbCtrlK, Second(0x16, 'U'), 0, cmUnindent, rtEditorMenuText, G::CtrlK, "Ctrl K U", "Unindent the block"},
    {kbCtrlK, Second(0x1A, '['), 0, cmUpperCase, rtEditorMenuText, G::CtrlK, "Ctrl K [", "Block to upper case"},
    {kbCtrlK, Second(0x1B, ']'), 0, cmLowerCase, rtEditorMenuText, G::CtrlK, "Ctrl K ]", "Block to lower case"},
    // --- the Ctrl-Q prefix ---
    {kbNoKey, kbCtrlQ, 0, cmCtrlQ, rtStatus, G::CtrlQ, "Ctrl-Q", "Then one of the keys below"},
    {kbCtrlQ, Second(0x12, 'E'), 0, cmLayoutToLatin, rtEditor, G::CtrlQ, "Ctrl Q E",
     "Typed in the Russian layout: to Latin"},
    {kbCtrlQ, Second(0x13, 'R'), 0, cmLayoutToCyrillic, rtEditor, G::CtrlQ, "Ctrl Q R",
     "Typed in the Latin layout: to Russian"},
    {kbCtrlQ, Second(0x20, 'D'), 0, cmInsertDate, rtEditorMenuText, G::CtrlQ, "Ctrl Q D", "Insert the date"},
    {kbCtrlQ, Second(0x14, 'T'), 0, cmInsertTime, rtEditorMenuText, G::CtrlQ, "Ctrl Q T", "Insert the time"},
    // --- the mouse ---
    {kbNoKey, maClick, 0, 0, rtMouse, G::Mouse, "Click", "Put the cursor there"},
    {kbNoKey, maDrag, 0, 0, rtMouse, G::Mouse, "Drag", "Mark a block"},
    {kbNoKey, maWheel, 0, 0, rtMouse, G::Mouse, "Wheel", "Scroll three lines"},
};

}  // namespace

// The span refers to the static table itself, so it and the pointers FindBinding returns stay
// valid for the whole run and need no freeing.
std::span<const TKeyBinding> KeyBindings() { return kBindings; }

// A result of 0 does not tell an unknown key from one the view handles itself: kbHome has a row
// with command 0, and kbUp has no row of its own, yet both give 0. The caller has to try its own
// key routine in either case.
std::uint16_t EditorKeyCommand(TKeyCode key) {
    // The route test also keeps out the mouse rows, whose small action numbers sit in the key
    // field with no prefix and no modifiers. A menu-only key such as Ctrl-Ins gives 0 here, while
    // F2 gives cmSave because its combined route includes rtEditor.
    for (const TKeyBinding& b : kBindings)
        if (b.prefix == kbNoKey && b.key == key && b.modifiers == 0 && (b.route & rtEditor) != 0) return b.command;
    return 0;
}

// Expects kbCtrlK or kbCtrlQ as the prefix. With kbNoKey the test would match ordinary keys by
// their high byte.
std::uint16_t PrefixKeyCommand(TKeyCode prefix, std::uint8_t scanCode) {
    // The prefix is part of the match because the two sets reuse scan codes: 0x13 gives
    // cmPasteFrom after Ctrl-K but cmLayoutToCyrillic after Ctrl-Q.
    for (const TKeyBinding& b : kBindings)
        if (b.prefix == prefix && (b.key >> 8) == scanCode) return b.command;
    // Every prefixed row names a command, so here 0 means that the prefix has no such key.
    return 0;
}

const TKeyBinding* FindBinding(std::uint16_t command, std::uint8_t route) {
    // Many rows carry command 0, so without this test a search for 0 with rtEditor would return
    // the "Arrows" row as if it were a binding.
    if (command == 0) return nullptr;
    // One shared flag is enough for a match. For cmPasteFrom, rtStatus finds F3 and rtEditor finds
    // Ctrl K R; asking for both at once gives F3, the earlier row.
    for (const TKeyBinding& b : kBindings)
        if (b.command == command && (b.route & route) != 0) return &b;
    // Callers must allow for null: cmGotoLine has only a menu row, so asking for it with rtEditor
    // ends here.
    return nullptr;
}

std::string_view KeyGroupTitle(TKeyGroup group) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // group without a title.
    switch (group) {
    case G::Moving: return "Moving";
    case G::Editing: return "Editing";
    case G::Blocks: return "Blocks";
    case G::Clipboard: return "Clipboard";
    case G::Paragraphs: return "Paragraphs and quotes";
    case G::Search: return "Search";
    case G::Files: return "Files";
    case G::Misc: return "Misc";
    case G::Modes: return "Modes";
    case G::CtrlK: return "The Ctrl-K keys";
    case G::CtrlQ: return "The Ctrl-Q keys";
    case G::Mouse: return "The mouse";
    }
    // Reached only for a value outside the named groups; the empty view has no text to show.
    return {};
}
