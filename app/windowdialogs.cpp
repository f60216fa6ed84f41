/*
 * Forwards each request of the editor window to the dialog that serves it, keeping those dialogs'
 * headers out of the window's code.
 */
#include "app/windowdialogs.h"

#include "controls/minesweeper.h"
#include "custom/aboutdialog.h"
#include "custom/colorsdialog.h"
#include "custom/gotolinedialog.h"
#include "custom/macrosdialog.h"
#include "custom/marginsdialog.h"
#include "custom/optionsdialog.h"

unsigned OpenGotoLineDialog() { return RunGotoLineDialog(); }

void OpenColorsDialog() { RunColorsDialog(); }

void OpenMarginsDialog() { RunMarginsDialog(); }

void OpenMacrosDialog() { RunMacrosDialog(); }

void OpenOptionsDialog() { RunOptionsDialog(); }

void OpenAboutDialog() { RunAboutDialog(); }

// The best time is passed by reference, so a new record reaches the caller's variable.
void OpenGameDialog(std::uint8_t& bestTime) { RunMinesGame(bestTime); }
