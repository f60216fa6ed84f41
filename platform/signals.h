#pragma once

// Signals as the program sees them. Handlers only set flags (and wake the
// input wait through a pipe); the event loop acts on them:
// - SIGHUP, SIGTERM (and SIGINT, SIGQUIT from outside, since the keyboard
//   sends those as keys): TerminationRequested() turns true, so the
//   application can rescue a modified text before it ends;
// - SIGWINCH: TakeWindowChanged() reports a new terminal size;
// - SIGXFSZ: nothing, so a write past a file-size limit is an ordinary
//   write error;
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

// A descriptor that becomes readable when a signal arrived; poll it beside
// the input. DrainSignalWakeups() empties it.
int SignalWakeFd();
void DrainSignalWakeups();
