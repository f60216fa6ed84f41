#pragma once

// Running another program for the editor: a command line handed to the
// command processor, the user's shell. The child shares the terminal; the
// caller leaves and re-enters the full-screen mode around the run. Nothing
// of the editor's memory is given up while the child runs, so there is no
// swapping; the result classes of the run stay, taken from how the child
// ended.

#include <cstdint>
#include <string>
#include <vector>

#include "system/process.h"

// The classes of a run's result.
enum class TRunClass : std::uint8_t {
    Ran,           // the program ended by itself: ExitCode
    Interrupted,   // a signal ended it (Signal), as Ctrl-C ended a DOS program
    NotFound,      // no such program (the shell's status 127, or exec found nothing)
    StartFailed,   // it exists but could not be started (Error: errno; the shell's 126)
    NoProcessor,   // there is no command processor to run a command line
};

struct TRunResult {
    TRunClass Class = TRunClass::Ran;
    int ExitCode = 0;
    int Signal = 0;
    int Error = 0;

    // The 16-bit result word: 00xxh exit code xx, 01xxh ended by signal xx,
    // 0200h not found, 0207h no command processor, 0300h + error a start
    // that failed.
    std::uint16_t Code() const;
};

// Sorts a finished child into the result classes. The shell reports a
// command it could not find as 127 and one it could not execute as 126.
TRunResult ClassifyProcessStatus(const TProcessStatus& status);

// The command processor: its program and the arguments that precede "-c".
struct TCommandProcessor {
    std::string Path;               // empty: none found
    std::vector<std::string> Args;
};

// The full name of an executable program: a name with a "/" as it stands,
// else the first directory of pathList (":"-separated, empty elements
// skipped) that holds it. Empty when there is none.
std::string LocateProgram(const std::string& name, const std::string& pathList);

// The command processor from the value of SHELL: its first word is the
// program (located through pathList), the other words its arguments.
// When SHELL is empty or does not name a program, /bin/sh without
// arguments is used; when that is missing too, there is none.
TCommandProcessor FindCommandProcessor(const std::string& shell, const std::string& pathList);

// The name quoted for the shell: in single quotes, each single quote
// inside written as '\'' , so the shell passes it on as one word whatever
// it holds (blanks, ";", "$", quotes, line ends).
std::string ShellQuote(const std::string& name);

// Runs the command line through the command processor of this process's
// SHELL and PATH ("-c" and the command line as its last arguments) and
// waits for it.
TRunResult RunCommandLine(const std::string& commandLine);
