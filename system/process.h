#pragma once

// Child processes: one program started with its arguments and waited for.
// The child shares the terminal, the current directory and the environment
// of the editor; the caller leaves the full-screen mode around the run.
// Names and arguments are CP866 and converted to the locale's encoding here.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// How a child process ended, as the system reports it.
struct TProcessStatus {
    enum class TKind : unsigned char {
        Exited,      // Code: the exit status (0..255)
        Signalled,   // Code: the signal that ended it
        ExecFailed,  // Code: errno of the failed exec (the program never ran)
        ForkFailed,  // Code: errno of the failed fork
    };
    TKind Kind = TKind::Exited;
    int Code = 0;
};

// Runs `program` (a path; no PATH search) with `args` as its arguments
// after argument 0, which is the program itself, and waits until it ends.
// While it runs, the keyboard's interrupt and quit signals reach only the
// child (the editor ignores them for that time), so Ctrl-C stops the
// command and never the editor.
TProcessStatus RunProcess(const std::string& program, const std::vector<std::string>& args);

// How a helper program run with RunPiped ended.
struct TPipedResult {
    enum class TKind : unsigned char {
        Exited,      // Code: its exit status; Output: what it wrote
        NotStarted,  // it could not be started (fork or exec failed)
        TimedOut,    // it was still running at the time limit and was killed
        TooLarge,    // it wrote more than the output limit and was killed
    };
    TKind Kind = TKind::NotStarted;
    int Code = 0;
    std::string Output;
};

// Runs a helper program that must not touch the terminal: `program` (a
// path) with `args` after argument 0; `input`, when given, is its standard
// input (else /dev/null); its standard output is kept (at most maxOutput
// bytes) when captureOutput, else thrown away, and its standard error is
// thrown away. Waits for the program itself to end, not for what it leaves
// running in the background (a clipboard owner that serves later
// requests). It runs in a process group of its own, which is killed whole
// when it has not ended within `limit`. Arguments go to the program as
// they are (no shell, no conversion).
TPipedResult RunPiped(const std::string& program, const std::vector<std::string>& args,
                      const std::optional<std::string>& input, bool captureOutput, std::size_t maxOutput,
                      std::chrono::milliseconds limit);

// A regular file (through symlinks) the user may execute.
bool IsExecutableFile(const std::string& name);
