#pragma once

// Plain standard output and error, used before the full-screen mode starts
// and after it ends.

// True when standard output is a terminal (colour escape codes make sense).
bool StdoutIsTerminal();
