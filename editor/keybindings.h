#pragma once

// The key table: every key and mouse action of the program with the
// command it gives, the place that catches it, its group and a short
// description. The editor's dispatch, the menus, the status line and the
// key help all read it, so what the help says is what the keys do.
//
// A binding caught by the editor view itself with command 0 is carried
// out by the view's own key routine (movement, editing); it is listed for
// the help.

#include <cstdint>
#include <span>
#include <string_view>

#include "terminal/keys.h"

// Where a key is caught (bit flags; a key may be caught in two places, the
// first to see it wins: the status line, then the editor, then the menus).
enum : std::uint8_t {
    rtEditor = 0x01,     // the editor view's dispatch
    rtStatus = 0x02,     // a status-line item
    rtMenu = 0x04,       // a menu item's hot key
    rtMenuText = 0x08,   // shown as the menu item's hot-key text only
    rtFramework = 0x10,  // the framework's own standard keys
    rtMouse = 0x20,      // a mouse action, not a key
};

// The groups of the key help, in the order it shows them.
enum class TKeyGroup : std::uint8_t {
    Moving, Editing, Blocks, Clipboard, Paragraphs, Search, Files, Misc, Modes, CtrlK, CtrlQ, Mouse,
};

// The mouse actions (rtMouse bindings, in `key`).
enum : TKeyCode { maClick = 1, maDrag = 2, maWheel = 3 };

struct TKeyBinding {
    TKeyCode prefix;          // kbCtrlK or kbCtrlQ for a prefix's second key, else kbNoKey
    TKeyCode key;             // the key code; a second key by its scan code (high byte)
    std::uint8_t modifiers;   // the Shift state pressed with it (Shift-marking)
    std::uint16_t command;    // the command it gives, 0: the view's own routine
    std::uint8_t route;       // rt* flags
    TKeyGroup group;
    const char* keys;         // as the help and the menus show it: "Ctrl K B", "Alt-BkSp"
    const char* text;         // what it does
};

// The whole table, in help order within each group.
std::span<const TKeyBinding> KeyBindings();

// The command a key gives when the editor view catches it (rtEditor, no
// prefix), 0 when none. Prefix keys and the view's own keys give 0.
std::uint16_t EditorKeyCommand(TKeyCode key);
// The command of a prefix's second key, recognised by its scan code; 0 when
// the prefix has no such key.
std::uint16_t PrefixKeyCommand(TKeyCode prefix, std::uint8_t scanCode);
// The first binding of `command` with one of the `route` flags, or null.
const TKeyBinding* FindBinding(std::uint16_t command, std::uint8_t route);
// The heading of a group in the key help.
std::string_view KeyGroupTitle(TKeyGroup group);
