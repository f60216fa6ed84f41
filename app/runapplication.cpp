#include "app/runapplication.h"

// The application object is constructed, run and destroyed here; until it
// exists the program goes straight from start-up to shutdown.
void RunApplication() {}
