/*
 * Runs a command line through the user's shell and reports how it ended. RunCommandLine finds the
 * shell from SHELL and PATH, starts it with the command line as one argument, and has the child's
 * status sorted into a result class. That class decides which of the result's numbers has a
 * meaning, and Code() packs the two into one word. A command line is passed on unchanged, so a
 * caller that puts a file name into it quotes the name with ShellQuote first.
 */
#include "exec/runprogram.h"

#include <cerrno>

#include "system/environment.h"
#include "system/files.h"
#include "text/strutil.h"

namespace {

constexpr int kShellNotFound = 127;
constexpr int kShellCannotExecute = 126;
constexpr const char* kDefaultShell = "/bin/sh";

// The words of s, separated by blanks and tabs.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::string word;
    for (char c : s) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

// Only the low byte of each number is kept: signal 2 gives 0102h, error 13 gives 030Dh. The
// shell's status 126 sets no Error, so it gives 0300h.
std::uint16_t TRunResult::Code() const {
    switch (Class) {
    case TRunClass::Ran: return static_cast<std::uint16_t>(ExitCode & 0xFF);
    case TRunClass::Interrupted: return static_cast<std::uint16_t>(0x0100 | (Signal & 0xFF));
    case TRunClass::NotFound: return 0x0200;
    case TRunClass::NoProcessor: return 0x0207;
    case TRunClass::StartFailed: return static_cast<std::uint16_t>(0x0300 | (Error & 0xFF));
    }
    return 0;
}

TRunResult ClassifyProcessStatus(const TProcessStatus& status) {
    TRunResult result;
    switch (status.Kind) {
    case TProcessStatus::TKind::Exited:
        if (status.Code == kShellNotFound) {
            result.Class = TRunClass::NotFound;
        } else if (status.Code == kShellCannotExecute) {
            result.Class = TRunClass::StartFailed;
        } else {
            result.Class = TRunClass::Ran;
        }
        // Kept for 126 and 127 too. A program that itself exits with 127 cannot be told from a
        // missing one.
        result.ExitCode = status.Code;
        break;
    case TProcessStatus::TKind::Signalled:
        result.Class = TRunClass::Interrupted;
        result.Signal = status.Code;
        break;
    case TProcessStatus::TKind::ExecFailed:
    case TProcessStatus::TKind::ForkFailed:
        // ENOENT means a missing program only when exec reports it; a failed fork is a failed
        // start whatever its error.
        result.Class = status.Kind == TProcessStatus::TKind::ExecFailed && status.Code == ENOENT
                           ? TRunClass::NotFound
                           : TRunClass::StartFailed;
        result.Error = status.Code;
        break;
    }
    return result;
}

std::string LocateProgram(const std::string& name, const std::string& pathList) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
    std::size_t start = 0;
    // The last element ends at size(), which moves start to size() + 1 and ends the loop. An empty
    // list or a trailing ":" gives one more empty element, which is skipped.
    while (start <= pathList.size()) {
        std::size_t end = pathList.find(':', start);
        if (end == std::string::npos) end = pathList.size();
        const std::string dir = pathList.substr(start, end - start);
        if (!dir.empty()) {
            const std::string candidate = WithSlash(dir) + name;
            if (IsExecutableFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

TCommandProcessor FindCommandProcessor(const std::string& shell, const std::string& pathList) {
    TCommandProcessor processor;
    std::vector<std::string> words = Words(shell);
    if (!words.empty()) {
        processor.Path = LocateProgram(words.front(), pathList);
        if (!processor.Path.empty()) {
            // "bash -l" gives the path of bash and the argument "-l". Args are filled only on
            // success, so the fallback below starts without any.
            processor.Args.assign(words.begin() + 1, words.end());
            return processor;
        }
    }
    processor.Path = LocateProgram(kDefaultShell, pathList);
    return processor;
}

std::string ShellQuote(const std::string& name) {
    std::string out = "'";
    // A single quote closes the quoting, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    for (char c : name) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

TRunResult RunCommandLine(const std::string& commandLine) {
    const TCommandProcessor processor = FindCommandProcessor(EnvironmentValue("SHELL"), EnvironmentValue("PATH"));
    if (processor.Path.empty()) {
        TRunResult none;
        none.Class = TRunClass::NoProcessor;
        return none;
    }
    std::vector<std::string> args = processor.Args;
    args.push_back("-c");
    args.push_back(commandLine);
    return ClassifyProcessStatus(RunProcess(processor.Path, args));
}
