#pragma once

// Signals as the program sees them. Handlers only set flags (and wake the
// input wait through a pipe); the event loop acts on them:
// - SIGHUP, SIGTERM (and SIGINT, SIGQUIT from outside, since the keyboard
//   sends those as keys): TerminationRequested() turns true, so the
//   application can rescue a modified text before it ends;
// - SIGWINCH: TakeWindowChanged() reports a new terminal size;
// - SIGXFSZ: nothing, so a write past a file-size limit is an ordinary
//   write error;
// - SIGTSTP from outside (the keyboard sends Ctrl-Z as a key):
//   TakeStopRequested() turns true, so the terminal can be restored before
//   the job stops; SIGCONT: TakeContinued(), as the screen may have been
//   drawn over while the process was stopped;
// - SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT: the terminal is restored (the
//   prepared reset string written, the saved tty modes set back) and the
//   signal raised again, so the program still dies with it.
// The state behind these functions is the process's own signal state and
// necessarily program-wide.

#include <string>

// Installs the handlers (once; later calls do nothing). Call before the
// terminal library starts, so that it leaves these signals to us.
void InstallSignalHandlers();

// What a crash writes to the terminal before dying (leave the alternate
// screen, show the cursor, mouse off ...), and the tty modes to restore.
// The text is copied into a fixed buffer (cut at 1 KiB).
void SetCrashResetString(const std::string& bytes);
// Saves the current modes of `fd` (a tty) for the crash handler.
void SaveTtyModesForCrash(int fd);

bool TerminationRequested();
// The first signal that asked for the end; 0 when none did.
int TerminationSignal();
// Marks termination as requested without a signal (the terminal's input
// has gone away).
void RequestTermination();

// True once after each SIGWINCH.
bool TakeWindowChanged();
// Whether a SIGWINCH or SIGCONT came that nobody has taken yet: the screen
// is about to be drawn whole again, so drawing it now would be wasted.
bool ScreenChangePending();

// True once after a SIGTSTP, and after a SIGCONT.
bool TakeStopRequested();
bool TakeContinued();

// Whether SIGTSTP only asks (TakeStopRequested), as while the screen is
// ours, or stops the process at once, as while the terminal is the
// shell's (a program we run, stopped with Ctrl-Z, stops us with it).
void SetStopDeferred(bool deferred);

// Stops the job the process belongs to, as the shell's own Ctrl-Z would
// (SIGTSTP to the process group, so that a shell or mail reader waiting
// for us stops too and the user's shell takes the terminal), and returns
// once it is continued. Pre: SetStopDeferred(false), the terminal restored.
// In a group no shell watches (an orphaned one) nothing stops.
void StopForShell();

// A descriptor that becomes readable when a signal arrived; poll it beside
// the input. DrainSignalWakeups() empties it.
int SignalWakeFd();
void DrainSignalWakeups();
