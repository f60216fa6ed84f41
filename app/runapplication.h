#pragma once

// Builds the application (screen, editor window, editor view, message
// file), runs its event loop until the user quits and destroys it again,
// restoring the terminal. False when it could not start (no terminal),
// after saying why on standard error. Pre: StartUp has run.
bool RunApplication();
