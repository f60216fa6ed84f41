#include "app/editmenubar.h"

#include "editor/editorcommands.h"
#include "ui/commands.h"

namespace {

TMenuItem Item(const char* name, std::uint16_t command, TKeyCode key, const char* hotKeyText = "") {
    return TMenuItem(name, command, key, hcNoContext, hotKeyText);
}

TSubMenu FileMenu() {
    TSubMenu m("~F~ile", kbAltF);
    m + Item("~N~ew", cmNew, kbNoKey) + Item("~O~pen", cmOpen, kbNoKey) + Item("~S~ave", cmSave, kbNoKey, "F2") +
        Item("Save ~a~s...       ", cmSaveAs, kbNoKey) + TMenuItem::Line() +
        Item("~G~ame", cmGame, kbAltF9, "Alt-F9") + Item("E~x~it", cmQuit, kbAltX, "Alt-X");
    return m;
}

TSubMenu EditSubMenu() {
    TSubMenu m("~E~dit", kbAltE);
    m + Item("~U~ndo", cmUndo, kbAltBack, "Alt-BkSp") + TMenuItem::Line() +
        Item("~C~opy", cmCopy, kbCtrlIns, "Ctrl-Ins") + Item("~P~aste", cmPaste, kbShiftIns, "Shift-Ins") +
        Item("Cu~t~", cmCut, kbShiftDel, "Shift-Del") + Item("P~a~ste From...", cmPasteFrom, kbF3, "F3") +
        Item("Paste As ~U~UE", cmPasteUue, kbNoKey) + TMenuItem::Line() +
        Item("C~l~ear", cmClear, kbCtrlDel, "Ctrl-Del");
    return m;
}

TSubMenu SearchMenu() {
    TSubMenu m("~S~earch", kbAltS);
    m + Item("~F~ind...", cmFind, kbF7, "F7") + Item("~R~eplace...", cmReplace, kbCtrlF7, "Ctrl-F7") +
        Item("~S~earch again", cmSearchAgain, kbShiftF7, "Shift-F7") +
        Item("Re~v~ersed search", cmReverseSearch, kbAltF7, "Alt-F7") +
        Item("~G~o to line number... ", cmGotoLine, kbAltG, "Alt-G");
    return m;
}

TSubMenu ParagraphMenu() {
    TSubMenu m("~P~aragraph", kbAltP);
    m + Item("~J~ustify", cmJustify, kbAltJ, "Alt-J") + Item("~R~ight", cmAlignRight, kbAltR, "Alt-R") +
        Item("~L~eft", cmAlignLeft, kbAltL, "Alt-L") + Item("~C~enter", cmAlignCenter, kbAltC, "Alt-C") +
        TMenuItem::Line() + Item("~M~argins...", cmMargins, kbNoKey);
    return m;
}

TSubMenu BlockMenu() {
    TSubMenu m("~B~lock", kbAltB);
    m + Item("~M~ove", cmBlockMove, kbNoKey, "Ctrl K V") + Item("~C~opy", cmBlockCopy, kbNoKey, "Ctrl K C") +
        Item("~I~ndent", cmIndent, kbNoKey, "Ctrl K I") + Item("~U~nindent", cmUnindent, kbNoKey, "Ctrl K U") +
        TMenuItem::Line() + Item("U~p~percase", cmUpperCase, kbNoKey, "Ctrl K [") +
        Item("~L~owercase", cmLowerCase, kbNoKey, "Ctrl K ]");
    return m;
}

TSubMenu MiscMenu() {
    TSubMenu m("~M~isc", kbAltM);
    m + Item("Insert ~d~ate", cmInsertDate, kbNoKey, "Ctrl Q D") +
        Item("Insert ~t~ime", cmInsertTime, kbNoKey, "Ctrl Q T") +
        Item("Du~p~licate line", cmDuplicateLine, kbF6, "F6") +
        Item("~A~SCII Table", cmAsciiTable, kbCtrlP, "Ctrl-P") +
        Item("~L~ine Drawing", cmLineDrawing, kbF4, "F4");
    return m;
}

TSubMenu OptionsMenu() {
    TSubMenu m("~O~ptions", kbAltO);
    m + Item("~C~olors...", cmColors, kbNoKey) + Item("~M~acros...", cmMacros, kbNoKey) +
        Item("~O~ptions...", cmOptions, kbNoKey) + Item("~A~uto wrap", cmAutoWrap, kbToggleAutoWrap, "Off") +
        Item("~J~ustify on wrap", cmJustifyOnWrap, kbToggleJustifyOnWrap, "Off") +
        Item("~L~ine highlight", cmLineHighlight, kbToggleLineHighlight, "Off") +
        Item("~C~olumn highlight", cmColumnHighlight, kbToggleColumnHighlight, "Off") +
        Item("~H~eader", cmHeader, kbToggleHeader, "Off") + Item("~C~lock", cmClock, kbToggleClock, "Off");
    return m;
}

TSubMenu HelpMenu() {
    TSubMenu m("~H~elp", kbAltH);
    m + Item("~A~bout...", cmAbout, kbF1);
    return m;
}

}  // namespace

TMenu EditMenu() {
    return TMenu{FileMenu(),  EditSubMenu(), SearchMenu(),  ParagraphMenu(),
                 BlockMenu(), MiscMenu(),    OptionsMenu(), HelpMenu()};
}

TEditMenuBar::TEditMenuBar(const TRect& bounds) : TMenuBar(bounds, EditMenu()) {}

const TPalette& TEditMenuBar::GetPalette() const {
    static const TPalette palette{9, 10, 11, 12, 13, 14};
    return palette;
}

void SetToggleText(TMenuView& menuBar, TKeyCode keyCode, std::uint8_t& option, bool toggle) {
    if (toggle) option = option == 0 ? 1 : 0;
    if (TMenuItem* item = menuBar.HotKey(keyCode)) item->param = option == 0 ? "Off" : "On";
}
