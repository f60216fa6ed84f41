#pragma once

// Builds the application (screen, editor window, editor view, message
// file), runs its event loop until the user quits and destroys it again,
// restoring the terminal. Pre: StartUp has run.
void RunApplication();
