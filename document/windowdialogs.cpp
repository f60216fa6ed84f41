#include "document/windowdialogs.h"

#include "controls/filedialog.h"
#include "controls/minesweeper.h"
#include "custom/aboutdialog.h"
#include "custom/colorsdialog.h"
#include "custom/gotolinedialog.h"
#include "custom/macrosdialog.h"
#include "custom/marginsdialog.h"
#include "custom/optionsdialog.h"

// Each dialog's owner fills its function; an empty body is a dialog that
// does not exist yet.

bool AskOpenFileName(std::string& name) {
    name = "*.*";
    return RunFileDialog("Open a File", "~O~pen", "*", name);
}

unsigned OpenGotoLineDialog() { return RunGotoLineDialog(); }

void OpenColorsDialog() { RunColorsDialog(); }

void OpenMarginsDialog() { RunMarginsDialog(); }

void OpenMacrosDialog() { RunMacrosDialog(); }

void OpenOptionsDialog() { RunOptionsDialog(); }

void OpenAboutDialog() { RunAboutDialog(); }

void OpenGameDialog(std::uint8_t& bestTime) { RunMinesGame(bestTime); }
