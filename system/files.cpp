#include "system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>


namespace {

// open() flags for reading a file of the given kind: never a controlling
// tty, never blocking on a pipe, and no symlink for a private file.
int OpenFlags(int access, TFileKind kind) {
    return access | O_NOCTTY | O_NONBLOCK | (kind == TFileKind::Private ? O_NOFOLLOW : 0);
}

// Local name of a CP866 name, for the system calls.
std::string Local(const std::string& name) { return NameToLocale(name); }

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path that a write to path changes: symlinks followed to their target
// (which need not exist yet). Works on local names.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return path;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : DirectoryOf(path) + "/" + target;
    }
    return path;
}

// Writes all of bytes at the file's current offset; false on any short or
// failed write.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, std::string& out) {
    out.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Whether a file of `size` bytes may be written under the process's
// file-size limit (with SIGXFSZ ignored, passing it is a write error).
bool FitsSizeLimit(std::size_t size) {
    struct rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
    return static_cast<rlim_t>(size) <= limit.rlim_cur;
}

// The new content in a temporary file beside target, renamed over it.
// Returns false when that cannot be done or would break what the user set
// up (a hard-linked file, an owner or group the new file cannot take), so
// the caller writes in place; result is set when true is returned.
bool ReplaceByRename(const std::string& target, const std::string& bytes, TFileKind kind, TWriteResult& result) {
    struct stat old;
    const bool exists = lstat(target.c_str(), &old) == 0;
    if (exists && old.st_nlink > 1) return false;
    const mode_t fresh = kind == TFileKind::Private ? 0600 : (0666 & ~CurrentUmask());
    const mode_t mode = exists ? (old.st_mode & 07777) : fresh;
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp = dir + "." + base + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    if (exists) {
        // Only root may give a file away, and only a member may pass it to
        // a group; what does not hold is caught below.
        [[maybe_unused]] const int owner = fchown(fd, old.st_uid, old.st_gid);
        struct stat made;
        if (fstat(fd, &made) != 0 || made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
            close(fd);
            unlink(temp.c_str());
            return false;
        }
    }
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = fchmod(fd, mode) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(temp.c_str());
        result = TWriteResult::WriteFailed;
        return true;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    const int dirFd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    result = TWriteResult::Ok;
    return true;
}

// Overwrites target in place. The old content is read first and written
// back when the new content cannot be written completely; a file-size
// limit either content passes is refused before anything is written, as
// the old content could then not be put back.
TWriteResult OverwriteInPlace(const std::string& target, const std::string& bytes, TFileKind kind) {
    const int fd = open(target.c_str(), OpenFlags(O_RDWR | O_CREAT, kind), kind == TFileKind::Private ? 0600 : 0666);
    if (fd < 0) return TWriteResult::CreateFailed;
    struct stat st;
    std::string old;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadAll(fd, old)) {
        close(fd);
        return TWriteResult::CreateFailed;
    }
    if (!FitsSizeLimit(bytes.size()) || !FitsSizeLimit(old.size())) {
        close(fd);
        return TWriteResult::WriteFailed;
    }
    bool ok = lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
              ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
    if (!ok && lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, old))
        ftruncate(fd, static_cast<off_t>(old.size()));
    ok = close(fd) == 0 && ok;
    return ok ? TWriteResult::Ok : TWriteResult::WriteFailed;
}

// "." and ".." steps and doubled slashes removed from an absolute path.
std::string Normalize(const std::string& absolute) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= absolute.size()) {
        std::size_t next = absolute.find('/', at);
        if (next == std::string::npos) next = absolute.size();
        const std::string part = absolute.substr(at, next - at);
        if (part == "..") {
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

bool PathExists(const std::string& name) {
    struct stat st;
    return !name.empty() && lstat(Local(name).c_str(), &st) == 0;
}

bool IsWritableDirectory(const std::string& name) {
    return IsDirectory(name) && access(Local(name).c_str(), W_OK | X_OK) == 0;
}

bool MakeDirectory(const std::string& name, unsigned mode) {
    if (mkdir(Local(name).c_str(), static_cast<mode_t>(mode)) == 0) return true;
    return errno == EEXIST && IsDirectory(name);
}

bool ReadFileBytes(const std::string& name, std::string& out, TFileKind kind) {
    out.clear();
    const int fd = open(Local(name).c_str(), OpenFlags(O_RDONLY, kind));
    if (fd < 0) return false;
    struct stat st;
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
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, limit - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    if (!ok) out.clear();
    return ok;
}

TWriteResult WriteFileSafely(const std::string& name, const std::string& bytes, TFileKind kind) {
    const std::string local = Local(name);
    if (local.empty()) return TWriteResult::CreateFailed;
    const std::string target = kind == TFileKind::Private ? local : FollowLinks(local);
    struct stat st;
    if (lstat(target.c_str(), &st) == 0) {
        // Only a regular file is saved into: a pipe, device or directory
        // (or, for a private file, a symlink) under the name stays as it is.
        if (!S_ISREG(st.st_mode)) return TWriteResult::CreateFailed;
        // A file the user may not write stays as it is: replacing it by
        // rename would get round its read-only mark.
        if (access(target.c_str(), W_OK) != 0) return TWriteResult::CreateFailed;
    }
    TWriteResult result = TWriteResult::CreateFailed;
    if (ReplaceByRename(target, bytes, kind, result)) return result;
    return OverwriteInPlace(target, bytes, kind);
}

TWriteResult CreateNewFile(const std::string& name, const std::string& bytes, unsigned mode) {
    const std::string local = Local(name);
    if (local.empty()) return TWriteResult::CreateFailed;
    const int fd = open(local.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0) return TWriteResult::CreateFailed;
    bool ok = fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0;
    ok = WriteAll(fd, bytes) && fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok) return TWriteResult::Ok;
    unlink(local.c_str());
    return TWriteResult::WriteFailed;
}

int FilePermissions(const std::string& name) {
    struct stat st;
    if (name.empty() || stat(Local(name).c_str(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 07777);
}

bool IsPrivateDirectory(const std::string& name) {
    struct stat st;
    if (name.empty() || stat(Local(name).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid != geteuid() || (st.st_mode & S_IWOTH)) return false;
    if (!(st.st_mode & S_IWGRP)) return true;
    // A group of one's own (the usual "user private group") changes
    // nothing; a shared group such as the FidoNet users' does.
    const passwd* user = getpwuid(geteuid());
    return user && user->pw_gid == st.st_gid;
}

bool RemoveFile(const std::string& name) {
    return unlink(Local(name).c_str()) == 0 || errno == ENOENT;
}

std::string ExpandPath(const std::string& name) {
    if (!name.empty() && name.front() == '/') return Normalize(name);
    return Normalize(CurrentDirectory() + "/" + name);
}

std::string CurrentDirectory() {
    std::string local;
    struct stat dot, pwd;
    const char* env = std::getenv("PWD");
    if (env && env[0] == '/' && stat(env, &pwd) == 0 && stat(".", &dot) == 0 && pwd.st_dev == dot.st_dev &&
        pwd.st_ino == dot.st_ino) {
        local = env;
    } else {
        std::string buffer(4096, '\0');
        while (!getcwd(buffer.data(), buffer.size())) {
            if (errno != ERANGE) return "/";
            buffer.resize(buffer.size() * 2);
        }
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
        if (local == "." || (local == ".." && root)) continue;
        TDirEntry entry;
        if (!NameFromLocale(local, entry.Name)) continue;
        const std::string path = localDir + (localDir.empty() || localDir.back() != '/' ? "/" : "") + local;
        struct stat st;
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
        if (dir.empty()) dir = ".";
        if (dir.back() != '/') dir += '/';
        const std::string candidate = dir + local;
        struct stat st;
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
    const int fd = mkstemp(local.data());
    if (fd < 0) return;
    close(fd);
    name_ = NameFromLocale(local);
}

TTempFile::~TTempFile() {
    if (Valid() && !keep_) RemoveFile(name_);
}
