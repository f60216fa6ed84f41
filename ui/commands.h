#pragma once

// Command numbers the framework itself knows. Applications number their own
// commands above 100 (the editor's table). Numbers never change: macros and
// menus refer to them.

#include <cstdint>

enum : std::uint16_t {
    cmValid = 0,      // asked of Valid() when a view is built
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,

    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmTile = 25,
    cmCascade = 26,

    // Broadcasts.
    cmReceivedFocus = 50,      // infoPtr: the view that got the focus
    cmReleasedFocus = 51,      // infoPtr: the view that lost it
    cmCommandSetChanged = 52,  // the enabled commands changed; sent from the idle step
    cmScrollBarChanged = 53,   // infoPtr: the scroll bar whose value changed
    cmScrollBarClicked = 54,   // infoPtr: the scroll bar pressed with the mouse
    cmSelectWindowNum = 55,    // infoLong: the window number (Alt-1..Alt-9)
    cmListItemSelected = 56,   // infoPtr: the list viewer
    cmRefreshCommands = 57,    // the enabled commands are about to be shown or used: bring them up to date
    cmRecordHistory = 60,      // input lines store their text in their history
};

// Help contexts the framework itself uses.
enum : std::uint16_t {
    hcNoContext = 0,
    hcDragging = 1,  // while a view is moved or resized
};
