#include "system/signals.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::atomic<bool> gTerminate{false};
std::atomic<int> gTerminateSignal{0};
std::atomic<bool> gWindowChanged{false};
std::atomic<bool> gStopRequested{false};
std::atomic<bool> gContinued{false};
int gWakePipe[2] = {-1, -1};

// Read by the crash handler, so plain storage filled before any crash.
char gResetString[1024];
std::atomic<std::size_t> gResetLength{0};
termios gTtyModes;
std::atomic<int> gTtyFd{-1};

void Wake() {
    if (gWakePipe[1] >= 0) {
        const char b = 0;
        [[maybe_unused]] ssize_t n = write(gWakePipe[1], &b, 1);   // full pipe: already awake
    }
}

void OnTerminate(int sig) {
    int none = 0;
    gTerminateSignal.compare_exchange_strong(none, sig);
    gTerminate = true;
    Wake();
}

void OnWindowChange(int) {
    gWindowChanged = true;
    Wake();
}

void OnStop(int) {
    gStopRequested = true;
    Wake();
}

void OnContinue(int) {
    gContinued = true;
    Wake();
}

// Does nothing: the write that caused the signal fails instead.
void OnWriteFailure(int) {}

void OnCrash(int sig) {
    const std::size_t n = gResetLength;
    if (n > 0) {
        [[maybe_unused]] ssize_t w = write(STDOUT_FILENO, gResetString, n);
    }
    const int fd = gTtyFd;
    if (fd >= 0) tcsetattr(fd, TCSANOW, &gTtyModes);
    // The handler was installed with SA_RESETHAND: raising again ends the
    // program with the original signal (and its core dump).
    raise(sig);
}

void Install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

}  // namespace

void InstallSignalHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    if (pipe(gWakePipe) == 0) {
        for (int fd : gWakePipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) Install(sig, OnTerminate, SA_RESTART);
    Install(SIGWINCH, OnWindowChange, SA_RESTART);
    // Ours rather than the terminal library's, which would act inside the
    // handler.
    Install(SIGTSTP, OnStop, SA_RESTART);
    Install(SIGCONT, OnContinue, SA_RESTART);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) Install(sig, OnCrash, SA_RESETHAND | SA_NODEFER);
    // A terminal that went away must not kill us on the next write: the
    // write fails instead, and SIGHUP has asked for the rescue. A handler,
    // not SIG_IGN, so that programs we run get the default back.
    Install(SIGPIPE, OnWriteFailure, SA_RESTART);
    // A file-size limit makes the write that passes it fail with EFBIG, so
    // a save takes its ordinary failure path instead of the program dying
    // with the text unsaved. A handler again, so that programs we run get
    // the default back.
    Install(SIGXFSZ, OnWriteFailure, SA_RESTART);
}

void SetCrashResetString(const std::string& bytes) {
    gResetLength = 0;
    const std::size_t n = std::min(bytes.size(), sizeof gResetString);
    std::memcpy(gResetString, bytes.data(), n);
    gResetLength = n;
}

void SaveTtyModesForCrash(int fd) {
    gTtyFd = -1;
    if (tcgetattr(fd, &gTtyModes) == 0) gTtyFd = fd;
}

bool TerminationRequested() { return gTerminate; }

int TerminationSignal() { return gTerminateSignal; }

void RequestTermination() {
    gTerminate = true;
    Wake();
}

bool TakeWindowChanged() { return gWindowChanged.exchange(false); }

bool ScreenChangePending() { return gWindowChanged || gContinued; }

bool TakeStopRequested() { return gStopRequested.exchange(false); }

bool TakeContinued() { return gContinued.exchange(false); }

void SetStopDeferred(bool deferred) {
    if (deferred) Install(SIGTSTP, OnStop, SA_RESTART);
    else Install(SIGTSTP, SIG_DFL, 0);
    gStopRequested = false;
}

void StopForShell() {
    sigset_t stop, old;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, &old);
    kill(0, SIGTSTP);   // returns after SIGCONT
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

int SignalWakeFd() { return gWakePipe[0]; }

void DrainSignalWakeups() {
    char buf[64];
    if (gWakePipe[0] < 0) return;
    while (read(gWakePipe[0], buf, sizeof buf) > 0) {}
}
