#include "app/runapplication.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    const TStartupResult start = StartUp(argc, argv);
    if (start.Finished) return start.ExitCode;
    RunApplication();
    return ShutDown();
}
