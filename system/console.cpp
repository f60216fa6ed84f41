/*
 * Asks about descriptor 1 itself, so output redirected to a file gives false.
 */
#include "system/console.h"

#include <unistd.h>

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) == 1; }
