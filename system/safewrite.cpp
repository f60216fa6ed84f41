// Saving a file without ever losing its old content: WriteFileSafely and
// CreateNewFile of system/files.h, and the link rule they keep.

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "system/fdio.h"
#include "system/files.h"
#include "text/strutil.h"

namespace {

// Enough numbered names for any run of cut-short saves or hang-ups.
constexpr int MaxNameNumber = 999;

TSaveStepHook SaveStepHook = nullptr;

void Step(TSaveStep step) {
    if (SaveStepHook) SaveStepHook(step);
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string OwnerName(uid_t uid) {
    const passwd* user = getpwuid(uid);
    return user ? NameFromLocale(user->pw_name) : std::to_string(uid);
}

// The kernel's rule for links in shared directories (fs.protected_symlinks),
// applied here because the save resolves the link itself: a link in a
// sticky directory others may write to is followed only by its owner or
// when it belongs to the directory's owner. Anyone may plant a link there.
bool MayFollow(const std::string& link, const struct stat& linkStat) {
    struct stat dir;
    if (stat(DirectoryOf(link).c_str(), &dir) != 0) return false;
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return !shared || linkStat.st_uid == geteuid() || linkStat.st_uid == dir.st_uid;
}

// The path that a write to path changes: symlinks followed to their target
// (which need not exist yet). False, with the link and its owner in
// refused, at a link the rule above does not follow. Local names.
bool FollowLinks(std::string path, std::string& target, TRefusedLink* refused) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (!MayFollow(path, st)) {
            if (refused) *refused = {NameFromLocale(path), OwnerName(st.st_uid)};
            return false;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = readlink(path.c_str(), link.data(), link.size());
        if (n < 0) break;
        link.resize(static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : DirectoryOf(path) + "/" + link;
    }
    target = path;
    return true;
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

// The first of first, first + "1", first + "2", ... that no entry has.
std::string FirstFreeLocal(const std::string& first) {
    struct stat st;
    if (lstat(first.c_str(), &st) != 0) return first;
    for (int n = 1; n <= MaxNameNumber; ++n) {
        const std::string name = first + std::to_string(n);
        if (lstat(name.c_str(), &st) != 0) return name;
    }
    return {};
}

TWriteResult CreateNewLocal(const std::string& local, std::string_view bytes, mode_t mode) {
    const int fd = open(local.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return TWriteResult::CreateFailed;
    bool ok = fchmod(fd, mode & 0777) == 0;
    ok = WriteAll(fd, bytes) && fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok) return TWriteResult::Ok;
    unlink(local.c_str());
    return TWriteResult::WriteFailed;
}

// The old content of target in a new backup file beside it, or in spareDir
// when none can be made there, on disk before the caller overwrites
// anything; its local name, empty when no backup could be made.
std::string WriteBackup(const std::string& target, const std::string& old, mode_t mode,
                        const std::string& spareDir) {
    for (const std::string& dir : {DirectoryOf(target), spareDir}) {
        if (dir.empty()) continue;
        const std::string name = FirstFreeLocal((dir.back() == '/' ? dir : dir + "/") + BaseOf(target) + BackupSuffix);
        if (name.empty() || CreateNewLocal(name, old, mode) != TWriteResult::Ok) continue;
        SyncDirectory(dir);
        return name;
    }
    return {};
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
    std::string temp = dir + "." + BaseOf(target) + ".XXXXXX";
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
    SyncDirectory(dir);
    result = TWriteResult::Ok;
    return true;
}

// Overwrites target in place. The old content goes to a backup first, so
// that a kill at any moment leaves it whole somewhere, and is written back
// when the new content cannot be written completely; a file-size limit
// either content passes is refused before anything is written, as the old
// content could then not be put back. The backup is removed once the file
// holds one whole content again.
TWriteResult OverwriteInPlace(const std::string& target, const std::string& bytes, TFileKind kind,
                              const std::string& spareDir) {
    struct stat before;
    const bool existed = lstat(target.c_str(), &before) == 0;
    const int fd = open(target.c_str(),
                        O_RDWR | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (kind == TFileKind::Private ? O_NOFOLLOW : 0),
                        kind == TFileKind::Private ? 0600 : 0666);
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
    const std::string backup = existed ? WriteBackup(target, old, st.st_mode & 07777, spareDir) : std::string();
    if (existed && backup.empty()) {
        close(fd);
        return TWriteResult::CreateFailed;
    }
    Step(TSaveStep::BackupWritten);
    const std::string_view all = bytes;
    const std::size_t half = all.size() / 2;
    bool ok = lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, all.substr(0, half));
    if (ok) Step(TSaveStep::FileHalfWritten);
    ok = ok && WriteAll(fd, all.substr(half));
    if (ok) Step(TSaveStep::FileWritten);
    ok = ok && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
    bool whole = ok;
    if (!ok)
        whole = lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, old) &&
                ftruncate(fd, static_cast<off_t>(old.size())) == 0 && fsync(fd) == 0;
    if (ok) Step(TSaveStep::FileSynced);
    ok = close(fd) == 0 && ok;
    // A file that could not be made whole again keeps its backup.
    if (!backup.empty() && whole) {
        unlink(backup.c_str());
        SyncDirectory(DirectoryOf(backup));
    }
    return ok ? TWriteResult::Ok : TWriteResult::WriteFailed;
}

}  // namespace

void SetSaveStepHook(TSaveStepHook hook) { SaveStepHook = hook; }

std::optional<TRefusedLink> RefusedLink(const std::string& name) {
    TRefusedLink refused;
    std::string target;
    if (FollowLinks(NameToLocale(name), target, &refused)) return std::nullopt;
    return refused;
}

TWriteResult WriteFileSafely(const std::string& name, const std::string& bytes, TFileKind kind,
                             const std::string& spareDir) {
    const std::string local = NameToLocale(name);
    if (local.empty()) return TWriteResult::CreateFailed;
    std::string target = local;
    if (kind == TFileKind::User && !FollowLinks(local, target, nullptr)) return TWriteResult::CreateFailed;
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
    return OverwriteInPlace(target, bytes, kind, NameToLocale(spareDir));
}

TWriteResult CreateNewFile(const std::string& name, const std::string& bytes, unsigned mode) {
    const std::string local = NameToLocale(name);
    if (local.empty()) return TWriteResult::CreateFailed;
    return CreateNewLocal(local, bytes, static_cast<mode_t>(mode));
}

std::string FirstFreeName(const std::string& name) {
    const std::string local = NameToLocale(name);
    const std::string free = local.empty() ? std::string() : FirstFreeLocal(local);
    return free.empty() ? std::string() : NameFromLocale(free);
}

std::string FoundBackup(const std::string& name, const std::string& spareDir) {
    const std::string beside = name + BackupSuffix;
    const std::string spare = spareDir.empty() ? std::string() : WithSlash(spareDir) + BaseName(name) + BackupSuffix;
    for (const std::string& first : {beside, spare}) {
        if (first.empty()) continue;
        // A numbered one is only ever made while the plain name is taken.
        for (const std::string& found : {first, first + "1"})
            if (PathExists(found)) return found;
    }
    return {};
}
