#include "document/windowdialogs.h"

// Each dialog's owner fills its function; an empty body is a dialog that
// does not exist yet.

bool AskOpenFileName(std::string&) { return false; }

unsigned RunGotoLineDialog() { return 0; }

void RunColorsDialog() {}

void RunMarginsDialog() {}

void RunMacrosDialog() {}

void RunOptionsDialog() {}

void RunAboutDialog() {}

void RunGameDialog(std::uint8_t&) {}
