/*
 * Builds the editor window's menu tree and keeps the "On" and "Off" texts of its toggles in step
 * with the option bytes. EditMenu joins the submenus, each made by a function of its own. Ordinary
 * items take key and text from the key table, while toggles carry a key code given here, by which
 * SetToggleText finds them again.
 */
#include "app/editmenubar.h"

#include "editor/editorcommands.h"
#include "editor/keybindings.h"
#include "ui/commands.h"

namespace {

// An item whose hot key and hot-key text are the key table's.
TMenuItem Item(const char* name, std::uint16_t command) {
    // Two lookups, because an item may show a key that the menu itself does not take: only an
    // rtMenu binding sets the item's key, while an rtMenuText binding supplies just the text.
    // Either lookup may find nothing.
    const TKeyBinding* caught = FindBinding(command, rtMenu);
    const TKeyBinding* shown = FindBinding(command, rtMenu | rtMenuText);
    return TMenuItem(name, command, caught ? caught->key : TKeyCode{kbNoKey}, hcNoContext, shown ? shown->keys : "");
}

// An option toggle: found by its own code, showing "On" or "Off".
TMenuItem Toggle(const char* name, std::uint16_t command, TKeyCode key) {
    // "Off" is only the starting text; TEditWindow::ShowToggleTexts puts in the real state once
    // the bar exists.
    return TMenuItem(name, command, key, hcNoContext, "Off");
}

// The + chain appends to m itself, so its result is dropped and m is returned. The other submenus
// are built the same way.
TSubMenu FileMenu() {
    TSubMenu m("~F~ile", kbAltF);
    m + Item("~N~ew", cmNew) + Item("~O~pen", cmOpen) + Item("~S~ave", cmSave) +
        Item("Save ~a~s...       ", cmSaveAs) + TMenuItem::Line() +
        Item("~G~ame", cmGame) + Item("E~x~it", cmQuit);
    return m;
}

TSubMenu EditSubMenu() {
    TSubMenu m("~E~dit", kbAltE);
    m + Item("~U~ndo", cmUndo) + Item("~R~edo", cmRedo) + TMenuItem::Line() +
        Item("~C~opy", cmCopy) + Item("~P~aste", cmPaste) +
        Item("Cu~t~", cmCut) + Item("P~a~ste From...", cmPasteFrom) +
        Item("Paste As ~U~UE", cmPasteUue) + TMenuItem::Line() +
        Item("C~l~ear", cmClear);
    return m;
}

TSubMenu SearchMenu() {
    TSubMenu m("~S~earch", kbAltS);
    m + Item("~F~ind...", cmFind) + Item("~R~eplace...", cmReplace) +
        Item("~S~earch again", cmSearchAgain) +
        Item("Re~v~ersed search", cmReverseSearch) +
        Item("~G~o to line number... ", cmGotoLine);
    return m;
}

TSubMenu ParagraphMenu() {
    TSubMenu m("~P~aragraph", kbAltP);
    m + Item("~J~ustify", cmJustify) + Item("~R~ight", cmAlignRight) +
        Item("~L~eft", cmAlignLeft) + Item("~C~enter", cmAlignCenter) +
        TMenuItem::Line() + Item("~M~argins...", cmMargins);
    return m;
}

TSubMenu BlockMenu() {
    TSubMenu m("~B~lock", kbAltB);
    m + Item("~M~ove", cmBlockMove) + Item("~C~opy", cmBlockCopy) +
        Item("~I~ndent", cmIndent) + Item("~U~nindent", cmUnindent) +
        TMenuItem::Line() + Item("U~p~percase", cmUpperCase) +
        Item("~L~owercase", cmLowerCase);
    return m;
}

// cmSpellCheck here is not the "Spell check" toggle of the Options menu, which sends
// cmSpellMarking.
TSubMenu MiscMenu() {
    TSubMenu m("~M~isc", kbAltM);
    m + Item("Insert ~d~ate", cmInsertDate) +
        Item("Insert ~t~ime", cmInsertTime) +
        Item("Du~p~licate line", cmDuplicateLine) +
        Item("~A~SCII Table", cmAsciiTable) +
        Item("~L~ine Drawing", cmLineDrawing) + TMenuItem::Line() +
        Item("~S~pell check...", cmSpellCheck) + Item("~N~ext misspelt word", cmNextMisspelt);
    return m;
}

// A new toggle also needs a case in TEditWindow::HandleToggle and a line in ShowToggleTexts, both
// with the same key code as here; otherwise its text would stay "Off".
TSubMenu OptionsMenu() {
    TSubMenu m("~O~ptions", kbAltO);
    m + Item("~C~olors...", cmColors) + Item("~M~acros...", cmMacros) +
        Item("~O~ptions...", cmOptions) + Toggle("~A~uto wrap", cmAutoWrap, kbToggleAutoWrap) +
        Toggle("~J~ustify on wrap", cmJustifyOnWrap, kbToggleJustifyOnWrap) +
        Toggle("~L~ine highlight", cmLineHighlight, kbToggleLineHighlight) +
        Toggle("~C~olumn highlight", cmColumnHighlight, kbToggleColumnHighlight) +
        Toggle("~S~pell check", cmSpellMarking, kbToggleSpellMarking) +
        Toggle("~H~eader", cmHeader, kbToggleHeader) + Toggle("~C~lock", cmClock, kbToggleClock);
    return m;
}

TSubMenu HelpMenu() {
    TSubMenu m("~H~elp", kbAltH);
    m + Item("~K~eys...", cmHelp) + Item("~A~bout...", cmAbout);
    return m;
}

}  // namespace

TMenu EditMenu() {
    return TMenu{FileMenu(),  EditSubMenu(), SearchMenu(),  ParagraphMenu(),
                 BlockMenu(), MiscMenu(),    OptionsMenu(), HelpMenu()};
}

TEditMenuBar::TEditMenuBar(const TRect& bounds) : TMenuBar(bounds, EditMenu()) {}

// The numbers are positions in the owner window's palette, not screen colours: 9 leads to the
// ninth entry of TEditWindow's palette, 64, and 14 to the last, 69. The two lists must change
// together.
const TPalette& TEditMenuBar::GetPalette() const {
    static const TPalette palette{9, 10, 11, 12, 13, 14};
    return palette;
}

// Any non-zero option counts as on and flips to 0. The option changes even when no item has the
// key code; only the text is then left out.
void SetToggleText(TMenuView& menuBar, TKeyCode keyCode, std::uint8_t& option, bool toggle) {
    if (toggle) option = option == 0 ? 1 : 0;
    if (TMenuItem* item = menuBar.HotKey(keyCode)) item->param = option == 0 ? "Off" : "On";
}
