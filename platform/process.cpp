#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

namespace {

// Ignores SIGINT and SIGQUIT for its lifetime and restores the previous
// actions afterwards; the terminal sends them to the whole foreground
// process group while the child runs.
class TIgnoreKeyboardSignals {
public:
    TIgnoreKeyboardSignals() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &oldInt_);
        sigaction(SIGQUIT, &ignore, &oldQuit_);
    }
    ~TIgnoreKeyboardSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGQUIT, &oldQuit_, nullptr);
    }
    TIgnoreKeyboardSignals(const TIgnoreKeyboardSignals&) = delete;
    TIgnoreKeyboardSignals& operator=(const TIgnoreKeyboardSignals&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldQuit_ {};
};

// Both ends of a pipe, closed when it goes out of scope.
struct TPipe {
    int fd[2] = {-1, -1};
    bool Open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void CloseEnd(int i) {
        if (fd[i] >= 0) ::close(fd[i]);
        fd[i] = -1;
    }
    ~TPipe() {
        CloseEnd(0);
        CloseEnd(1);
    }
};

// In the child after fork: the signals back to their defaults, then the
// program; a failed exec writes its errno into the report pipe. Only
// async-signal-safe calls are made here.
[[noreturn]] void ExecChild(const char* path, char* const argv[], int reportFd) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int sig : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGWINCH, SIGPIPE, SIGTSTP}) sigaction(sig, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execv(path, argv);
    const int error = errno;
    [[maybe_unused]] ssize_t n = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

TProcessStatus RunProcess(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> local;
    local.push_back(NameToLocale(program));
    for (const std::string& a : args) local.push_back(NameToLocale(a));
    std::vector<char*> argv;
    for (std::string& s : local) argv.push_back(s.data());
    argv.push_back(nullptr);

    TPipe report;
    if (!report.Open()) return {TProcessStatus::TKind::ForkFailed, errno};
    TIgnoreKeyboardSignals ignore;
    const pid_t pid = ::fork();
    if (pid < 0) return {TProcessStatus::TKind::ForkFailed, errno};
    if (pid == 0) ExecChild(argv[0], argv.data(), report.fd[1]);

    report.CloseEnd(1);
    int execError = 0;
    ssize_t got;
    do got = ::read(report.fd[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);

    int status = 0;
    pid_t done;
    do done = ::waitpid(pid, &status, 0);
    while (done < 0 && errno == EINTR);

    if (got == static_cast<ssize_t>(sizeof execError)) return {TProcessStatus::TKind::ExecFailed, execError};
    if (done < 0) return {TProcessStatus::TKind::ForkFailed, errno};
    if (WIFSIGNALED(status)) return {TProcessStatus::TKind::Signalled, WTERMSIG(status)};
    return {TProcessStatus::TKind::Exited, WEXITSTATUS(status)};
}

bool IsExecutableFile(const std::string& name) {
    if (name.empty()) return false;
    const std::string local = NameToLocale(name);
    struct stat st;
    return ::stat(local.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(local.c_str(), X_OK) == 0;
}
