/*
 * Wraps the POSIX file calls for names held in CP866, converting a name to the locale's encoding
 * on its way to the system and back when the system supplies one. The read functions open first
 * and check the type on the descriptor, while the questions asked by name describe only the moment
 * of asking. ExpandPath and CurrentDirectory clean up paths as text. Failures come back as false,
 * -1 or an empty string, except that CurrentDirectory falls back to "/".
 */
#include "system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "system/fdio.h"

namespace {

// open() flags for reading a file of the given kind: never a controlling
// tty, never blocking on a pipe, and no symlink for a private file.
int OpenFlags(int access, TFileKind kind) {
    // O_NOFOLLOW concerns only the last part of the name; links among its directories are still
    // followed.
    return access | O_NOCTTY | O_NONBLOCK | (kind == TFileKind::Private ? O_NOFOLLOW : 0);
}

// Local name of a CP866 name, for the system calls.
std::string Local(const std::string& name) { return NameToLocale(name); }

// "." and ".." steps and doubled slashes removed from an absolute path.
std::string Normalize(const std::string& absolute) {
    // Works on the text alone: "/a/./b//../c" collects a and b, drops b at "..", adds c and gives
    // "/a/c". Links are not consulted, so ".." after a link removes the link's name instead of
    // going to the parent of its target.
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= absolute.size()) {
        std::size_t next = absolute.find('/', at);
        if (next == std::string::npos) next = absolute.size();
        const std::string part = absolute.substr(at, next - at);
        if (part == "..") {
            // At the root ".." has nothing to remove and is ignored, so "/.." gives "/".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = next + 1;
    }
    std::string r;
    for (const std::string& p : parts) r += "/" + p;
    return r.empty() ? "/" : r;
}

}  // namespace

// True only for a regular file that can also be opened for reading. For a Private file lstat sees
// the link itself, which is not regular, so a link gives false.
bool FileExists(const std::string& name, TFileKind kind) {
    if (name.empty()) return false;
    const std::string local = Local(name);
    struct stat st;
    const int found = kind == TFileKind::Private ? lstat(local.c_str(), &st) : stat(local.c_str(), &st);
    if (found != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = open(local.c_str(), OpenFlags(O_RDONLY, kind));
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool IsDirectory(const std::string& name) {
    struct stat st;
    return !name.empty() && stat(Local(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Uses lstat, so a dangling link counts as existing.
bool PathExists(const std::string& name) {
    struct stat st;
    return !name.empty() && lstat(Local(name).c_str(), &st) == 0;
}

bool IsWritableDirectory(const std::string& name) {
    // Creating an entry needs search permission as well as write permission. access() judges by
    // the real user, not the effective one.
    return IsDirectory(name) && access(Local(name).c_str(), W_OK | X_OK) == 0;
}

bool MakeDirectory(const std::string& name, unsigned mode) {
    if (mkdir(Local(name).c_str(), static_cast<mode_t>(mode)) == 0) return true;
    // A directory already there is a success, but keeps its own mode. errno is tested first,
    // before IsDirectory makes calls that may change it.
    return errno == EEXIST && IsDirectory(name);
}

bool ReadFileBytes(const std::string& name, std::string& out, TFileKind kind) {
    out.clear();
    const int fd = open(Local(name).c_str(), OpenFlags(O_RDONLY, kind));
    if (fd < 0) return false;
    struct stat st;
    // The type is checked on the open descriptor, so the file checked is the file read even if the
    // name is replaced meanwhile.
    const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, out);
    close(fd);
    if (!ok) out.clear();
    return ok;
}

bool ReadFileHead(const std::string& name, std::size_t limit, std::string& out) {
    out.clear();
    const int fd = open(Local(name).c_str(), OpenFlags(O_RDONLY, TFileKind::User));
    if (fd < 0) return false;
    char buffer[65536];
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    while (ok && out.size() < limit) {
        // Asks for no more than is still missing: with a limit of 100000 and full reads, first
        // 65536 bytes and then 34464.
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, limit - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The end of the file before the limit is a success with fewer bytes; only a read
            // error fails.
            ok = n == 0;
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    if (!ok) out.clear();
    return ok;
}

int FilePermissions(const std::string& name) {
    struct stat st;
    if (name.empty() || stat(Local(name).c_str(), &st) != 0) return -1;
    // Keeps the set-user-ID, set-group-ID and sticky bits along with the nine permission bits.
    return static_cast<int>(st.st_mode & 07777);
}

bool IsPrivateDirectory(const std::string& name) {
    struct stat st;
    if (name.empty() || stat(Local(name).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // The directory must belong to the effective user and be closed to writing by others. Mode
    // 0755 then passes at once, while 0775 goes on to the group test below.
    if (st.st_uid != geteuid() || (st.st_mode & S_IWOTH)) return false;
    if (!(st.st_mode & S_IWGRP)) return true;
    // A group of one's own (the usual "user private group") changes
    // nothing; a shared group such as the FidoNet users' does.
    const passwd* user = getpwuid(geteuid());
    // Compares with the user's primary group only and does not look at who else is a member;
    // without a user record the answer is false.
    return user && user->pw_gid == st.st_gid;
}

bool IsTrustedFile(const std::string& name) {
    const std::string local = Local(name);
    struct stat st;
    if (local.empty() || stat(local.c_str(), &st) != 0) return false;
    // The owner may be the effective user or root. Write permission for the group is not examined
    // here.
    if ((st.st_uid != geteuid() && st.st_uid != 0) || (st.st_mode & S_IWOTH)) return false;
    const auto closed = [](const std::string& path) {
        const std::size_t slash = path.rfind('/');
        const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        struct stat d;
        // In a directory open to all, the sticky bit keeps users from renaming or removing files
        // they don't own; without it the file could be swapped whatever its own mode.
        return stat(dir.c_str(), &d) == 0 && (!(d.st_mode & S_IWOTH) || (d.st_mode & S_ISVTX));
    };
    // Through a link two directories matter: the one holding the real file and the one holding the
    // link. Both must pass. realpath allocates its result, which is freed once the check is done.
    char* real = realpath(local.c_str(), nullptr);
    const bool realClosed = real && closed(real);
    std::free(real);
    return realClosed && closed(local);
}

bool RemoveFile(const std::string& name) {
    // A file already gone counts as removed.
    return unlink(Local(name).c_str()) == 0 || errno == ENOENT;
}

std::string ExpandPath(const std::string& name) {
    if (!name.empty() && name.front() == '/') return Normalize(name);
    // An empty name gives the current directory, so callers that need to tell "no name" apart must
    // test for it first.
    return Normalize(CurrentDirectory() + "/" + name);
}

std::string CurrentDirectory() {
    std::string local;
    struct stat dot, pwd;
    const char* env = std::getenv("PWD");
    // PWD keeps the path as the user reached it, links included, where getcwd gives the resolved
    // one. It may be out of date, so it is used only if it leads to the same device and inode as
    // ".".
    if (env && env[0] == '/' && stat(env, &pwd) == 0 && stat(".", &dot) == 0 && pwd.st_dev == dot.st_dev &&
        pwd.st_ino == dot.st_ino) {
        local = env;
    } else {
        std::string buffer(4096, '\0');
        while (!getcwd(buffer.data(), buffer.size())) {
            // ERANGE means the buffer is too small, so it is doubled and tried again.
            if (errno != ERANGE) return "/";
            buffer.resize(buffer.size() * 2);
        }
        // Going through c_str() cuts the string at the terminator and leaves out the rest of the
        // buffer.
        local = buffer.c_str();
    }
    return Normalize(NameFromLocale(local));
}

bool ChangeDirectory(const std::string& dir) {
    return !dir.empty() && chdir(Local(dir).c_str()) == 0;
}

bool ListDirectory(const std::string& dir, std::vector<TDirEntry>& out) {
    out.clear();
    const std::string localDir = Local(dir);
    DIR* d = opendir(localDir.c_str());
    if (!d) return false;
    const bool root = ExpandPath(dir) == "/";
    while (const dirent* e = readdir(d)) {
        const std::string local = e->d_name;
        // ".." stays in the list as the way up, except at the root.
        if (local == "." || (local == ".." && root)) continue;
        TDirEntry entry;
        // A name that cannot be converted is left out, since the program could not name the file
        // afterwards.
        if (!NameFromLocale(local, entry.Name)) continue;
        const std::string path = localDir + (localDir.empty() || localDir.back() != '/' ? "/" : "") + local;
        struct stat st;
        // stat describes a link's target; lstat is the fallback for a dangling link, which is then
        // listed as neither Directory nor Regular. An entry that vanished since readdir fails both
        // and is skipped.
        if (stat(path.c_str(), &st) != 0 && lstat(path.c_str(), &st) != 0) continue;
        entry.Directory = S_ISDIR(st.st_mode);
        entry.Regular = S_ISREG(st.st_mode);
        entry.Size = static_cast<std::uint64_t>(st.st_size);
        entry.Time = st.st_mtime;
        out.push_back(std::move(entry));
    }
    closedir(d);
    return true;
}

// Returns the directory of the first match, with a trailing slash and without the program's name.
std::string FindInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path || program.empty()) return {};
    const std::string local = Local(program);
    const std::string list = path;
    std::size_t at = 0;
    while (at <= list.size()) {
        std::size_t next = list.find(':', at);
        if (next == std::string::npos) next = list.size();
        std::string dir = list.substr(at, next - at);
        // An empty element of PATH means the current directory: "/bin::/usr/bin" searches it
        // second.
        if (dir.empty()) dir = ".";
        if (dir.back() != '/') dir += '/';
        const std::string candidate = dir + local;
        struct stat st;
        // Directories usually have execute permission too, so the regular file test is needed to
        // pass over them.
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return NameFromLocale(dir);
        at = next + 1;
    }
    return {};
}

TTempFile::TTempFile(const std::string& dir, const std::string& prefix) {
    std::string local = Local(dir);
    if (!local.empty() && local.back() != '/') local += '/';
    local += Local(prefix) + "XXXXXX";
    // mkstemp replaces the six X's in place and creates the file, so the name is taken even after
    // the descriptor is closed. On failure name_ is not assigned.
    const int fd = mkstemp(local.data());
    if (fd < 0) return;
    close(fd);
    name_ = NameFromLocale(local);
}

TTempFile::~TTempFile() {
    // Removal is by name, so the file must not have been moved elsewhere; keep_ leaves it on disk.
    if (Valid() && !keep_) RemoveFile(name_);
}
