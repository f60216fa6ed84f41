#include "document/windowdialogs.h"

// Each dialog's owner fills its function; an empty body is a dialog that
// does not exist yet.

bool AskOpenFileName(std::string&) { return false; }

unsigned OpenGotoLineDialog() { return 0; }

void OpenColorsDialog() {}

void OpenMarginsDialog() {}

void OpenMacrosDialog() {}

void OpenOptionsDialog() {}

void OpenAboutDialog() {}

void OpenGameDialog(std::uint8_t&) {}
