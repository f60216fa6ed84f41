#pragma once

// The program's own command numbers (the framework's are in
// ui/commands.h). One list for menus, status line, macros and the
// editor; the numbers never change.

#include <cstdint>

enum : std::uint16_t {
    cmNew = 30,
    cmOpen = 31,
    cmSave = 32,
    cmSaveAs = 33,
    cmMargins = 45,
    cmInsertDate = 60,
    cmInsertTime = 61,
    cmDuplicateLine = 62,
    cmLineDrawing = 64,
    cmColors = 70,
    cmAutoWrap = 71,
    cmMacros = 72,
    cmLineHighlight = 73,
    cmColumnHighlight = 74,
    cmHeader = 76,
    cmClock = 77,
    cmJustifyOnWrap = 78,
    cmOptions = 79,
    cmAbout = 80,
    cmFind = 82,
    cmReplace = 83,
    cmSearchAgain = 84,
    cmGame = 100,
    cmPasteFrom = 101,
    cmPasteUue = 102,
    cmReverseSearch = 103,
    cmDirectoryChanged = 104,  // broadcast by the file dialog; infoPtr: the directory
    cmReload = 105,
    cmAboutAuthor = 106,
    cmRedo = 107,
    cmGotoLine = 133,
    cmJustify = 140,
    cmAlignRight = 141,
    cmAlignLeft = 142,
    cmAlignCenter = 143,
    cmBlockMove = 150,
    cmBlockCopy = 151,
    cmIndent = 152,
    cmUnindent = 153,
    cmUpperCase = 155,
    cmLowerCase = 156,
    cmMarkBlockStart = 157,    // Ctrl-K B
    cmMarkBlockEnd = 158,      // Ctrl-K K
    cmHideBlock = 159,         // Ctrl-K H: the block hidden or shown
    cmUpdateTitle = 523,       // broadcast to the desktop: the window retitles itself
    cmAsciiTable = 524,
    cmBlockMode = 700,
    cmDeleteQuotes = 701,
    cmLayoutToLatin = 702,     // Ctrl-Q E
    cmLayoutToCyrillic = 703,  // Ctrl-Q R
    cmSpellCheck = 710,        // F9: the suggestions for the word at the cursor
    cmNextMisspelt = 711,      // Shift-F9: the next misspelt word
    cmSpellMarking = 712,      // the Options menu's toggle: misspelt words marked
    cmCtrlQ = 792,
    cmVgaPalette = 1000,       // the Colors dialog's "~P~alette" button
    cmDefaultPalette = 1050,   // the "Vga Palette" dialog's Default button
    cmImportColors = 2000,     // the Colors dialog's "I~m~port" button
    // Broadcasts between the Colors dialog's controls (infoPtr: the sender).
    cmNewColorGroup = 2001,    // the group list moved to another group
    cmNewColorItem = 2002,     // the item list moved to another item
    cmColorSelected = 2003,    // a colour selector took another colour
};
