/*
 * Registers the palette importer before StartUp, which may call it, then runs the application and
 * shuts it down.
 */
#include "app/runapplication.h"
#include "app/startup.h"
#include "custom/dnpalette.h"

int main(int argc, char** argv) {
    SetPaletteImporter([](const std::string& fileName) { ImportDnPalette(fileName); });
    const TStartupResult start = StartUp(argc, argv);
    if (start.Finished) return start.ExitCode;
    return ShutDown(RunApplication());
}
