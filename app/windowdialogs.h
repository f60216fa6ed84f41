#pragma once

// The dialogs the editor window opens, one function each, so the window's
// command handler stays free of dialog code. Each runs its dialog modally
// and applies what it changed.

#include <cstdint>
#include <string>

// Goto Line (cmGotoLine): the line number asked for, 0 when none.
unsigned OpenGotoLineDialog();
// Colors (cmColors): the application palette and the saved option.
void OpenColorsDialog();
// Format Margins (cmMargins).
void OpenMarginsDialog();
// Macros (cmMacros).
void OpenMacrosDialog();
// Editor Options (cmOptions).
void OpenOptionsDialog();
// About (cmAbout), with its own status line while it is up.
void OpenAboutDialog();
// The minesweeper game (cmGame); bestTime is the stored best time in
// seconds (99 when none was set yet), updated when the player beats it.
void OpenGameDialog(std::uint8_t& bestTime);
