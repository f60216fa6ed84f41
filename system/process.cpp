#include "system/process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "system/files.h"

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

// The errno of a failed exec, as the child wrote it into the report pipe;
// 0 when the exec succeeded (the pipe closed without a word).
int ReadExecError(TPipe& report) {
    report.CloseEnd(1);
    int execError = 0;
    ssize_t got;
    do got = ::read(report.fd[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof execError) ? execError : 0;
}

// Pointers to the strings for exec, ending with the null it wants.
std::vector<char*> Argv(std::vector<std::string>& strings) {
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    return argv;
}

// Waits for the child's end; waitpid's answer (-1 when there is no child).
pid_t Reap(pid_t pid, int& status) {
    pid_t done;
    do done = ::waitpid(pid, &status, 0);
    while (done < 0 && errno == EINTR);
    return done;
}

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
    std::vector<char*> argv = Argv(local);

    TPipe report;
    if (!report.Open()) return {TProcessStatus::TKind::ForkFailed, errno};
    TIgnoreKeyboardSignals ignore;
    const pid_t pid = ::fork();
    if (pid < 0) return {TProcessStatus::TKind::ForkFailed, errno};
    if (pid == 0) ExecChild(argv[0], argv.data(), report.fd[1]);

    const int execError = ReadExecError(report);

    int status = 0;
    const pid_t done = Reap(pid, status);

    if (execError != 0) return {TProcessStatus::TKind::ExecFailed, execError};
    if (done < 0) return {TProcessStatus::TKind::ForkFailed, errno};
    if (WIFSIGNALED(status)) return {TProcessStatus::TKind::Signalled, WTERMSIG(status)};
    return {TProcessStatus::TKind::Exited, WEXITSTATUS(status)};
}

namespace {

using TSteady = std::chrono::steady_clock;

// Milliseconds left until `deadline`, for poll (0 once it has passed).
int MsLeft(TSteady::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TSteady::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The helper's own end within the deadline; false when it is still running.
bool WaitUntil(pid_t pid, TSteady::time_point deadline, int& status) {
    // How often a helper that has closed its output is checked for its end.
    constexpr int kExitPollMs = 5;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        if (done < 0 && errno != EINTR) return true;
        if (MsLeft(deadline) == 0) return false;
        ::poll(nullptr, 0, kExitPollMs);
    }
}

// Ends the helper and whatever it started in its group, and reaps it.
void KillGroup(pid_t pid) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    int status = 0;
    Reap(pid, status);
}

}  // namespace

TPipedResult RunPiped(const std::string& program, const std::vector<std::string>& args,
                      const std::optional<std::string>& input, bool captureOutput, std::size_t maxOutput,
                      std::chrono::milliseconds limit) {
    std::vector<std::string> local{program};
    local.insert(local.end(), args.begin(), args.end());
    std::vector<char*> argv = Argv(local);

    TPipedResult result;
    // The input goes through a socket so that a helper that stops reading
    // gives a failed send, never SIGPIPE.
    TPipe in, out, report;
    if (input && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in.fd) != 0) return result;
    if (captureOutput && !out.Open()) return result;
    if (!report.Open()) return result;
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) return result;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(null);
        return result;
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        ::dup2(input ? in.fd[1] : null, STDIN_FILENO);
        ::dup2(captureOutput ? out.fd[1] : null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ExecChild(argv[0], argv.data(), report.fd[1]);
    }
    ::setpgid(pid, pid);
    ::close(null);
    in.CloseEnd(1);
    out.CloseEnd(1);
    if (ReadExecError(report) != 0) {
        int status = 0;
        Reap(pid, status);
        return result;
    }

    const TSteady::time_point deadline = TSteady::now() + limit;
    std::size_t sent = 0;
    if (input && input->empty()) in.CloseEnd(0);
    if (in.fd[0] >= 0) ::fcntl(in.fd[0], F_SETFL, ::fcntl(in.fd[0], F_GETFL) | O_NONBLOCK);
    while (in.fd[0] >= 0 || out.fd[0] >= 0) {
        pollfd fds[2];
        nfds_t n = 0;
        if (in.fd[0] >= 0) fds[n++] = {in.fd[0], POLLOUT, 0};
        if (out.fd[0] >= 0) fds[n++] = {out.fd[0], POLLIN, 0};
        const int ready = ::poll(fds, n, MsLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            KillGroup(pid);
            result.Kind = TPipedResult::TKind::TimedOut;
            return result;
        }
        for (nfds_t i = 0; i < n; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == in.fd[0]) {
                const ssize_t w = ::send(in.fd[0], input->data() + sent, input->size() - sent, MSG_NOSIGNAL);
                if (w > 0) sent += static_cast<std::size_t>(w);
                if ((w < 0 && errno != EAGAIN && errno != EINTR) || sent == input->size()) in.CloseEnd(0);
            } else {
                char buffer[4096];
                const ssize_t r = ::read(out.fd[0], buffer, sizeof buffer);
                if (r > 0) result.Output.append(buffer, static_cast<std::size_t>(r));
                if (r == 0 || (r < 0 && errno != EAGAIN && errno != EINTR)) out.CloseEnd(0);
                if (result.Output.size() > maxOutput) {
                    KillGroup(pid);
                    result.Kind = TPipedResult::TKind::TooLarge;
                    return result;
                }
            }
        }
    }
    int status = 0;
    if (!WaitUntil(pid, deadline, status)) {
        KillGroup(pid);
        result.Kind = TPipedResult::TKind::TimedOut;
        return result;
    }
    result.Kind = TPipedResult::TKind::Exited;
    result.Code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

bool IsExecutableFile(const std::string& name) {
    if (name.empty()) return false;
    const std::string local = NameToLocale(name);
    struct stat st;
    return ::stat(local.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(local.c_str(), X_OK) == 0;
}
