#pragma once

// The dialogs the editor window and the editor's Open command open, one
// function each, so the window's command handler stays free of dialog code. Each
// runs its dialog modally and applies what it changed; until a dialog
// exists its function does nothing.

#include <cstdint>
#include <string>

// The "Open a File" dialog (cmOpen): false when none was chosen; else
// `name` is the chosen file.
bool AskOpenFileName(std::string& name);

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
