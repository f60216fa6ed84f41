#pragma once

// Child processes: one program started with its arguments and waited for.
// The child shares the terminal, the current directory and the environment
// of the editor; the caller leaves the full-screen mode around the run.
// Names and arguments are CP866 and converted to the locale's encoding here.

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

// A regular file (through symlinks) the user may execute.
bool IsExecutableFile(const std::string& name);
