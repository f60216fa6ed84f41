/*
 * Wraps the system's file calls for names kept in CP866: a name is converted to the locale's
 * encoding on its way to the system and back when one is returned. The code set is looked up at
 * each conversion, so a name follows the locale in force at that moment. A save goes through
 * WriteFileSafely, which follows links, tries a temporary file renamed over the target and writes
 * in place only when that way is closed. Paths are made absolute as text, starting from
 * CurrentDirectory. Failures come back as false, an empty string or a TWriteResult.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/cp866.h"

namespace {

// The locale's character set when it is not UTF-8 (or plain ASCII, which we
// treat as UTF-8 so that the C locale still gives readable names); empty
// when names on disk are UTF-8.
std::string ForeignCodeset() {
    // The answer follows setlocale; until that is called the C locale's ASCII is reported, so
    // names pass as UTF-8.
    const char* set = nl_langinfo(CODESET);
    if (!set) return {};
    const std::string name = set;
    if (name == "UTF-8" || name == "utf8" || name == "ANSI_X3.4-1968" || name == "ASCII" || name.empty()) return {};
    return name;
}

// Converts between UTF-8 and the locale's set with iconv; false when some
// character has no form in the target set.
bool Recode(const std::string& from, const std::string& to, const std::string& in, std::string& out) {
    out.clear();
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    // When iconv does not know the pair of sets, the input comes out unchanged, marked as inexact.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        out = in;
        return false;
    }
    bool exact = true;
    std::string src = in;
    char* inPtr = src.data();
    std::size_t inLeft = src.size();
    while (inLeft > 0) {
        char buffer[256];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        // E2BIG only means that the buffer is full: iconv has moved inPtr on, and the next round
        // converts the rest.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            exact = false;
            ++inPtr;  // skip the byte that cannot be converted
            --inLeft;
        }
    }
    iconv_close(cd);
    return exact;
}

// Local name of a CP866 name, for the system calls.
std::string Local(const std::string& name) { return NameToLocale(name); }

// Purely textual: "a.txt" gives ".", "/a" gives "/" and "/x/y" gives "/x".
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path that a write to path changes: symlinks followed to their target
// (which need not exist yet). Works on local names.
std::string FollowLinks(std::string path) {
    // The limit ends a circle of links, which would otherwise be followed forever.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        // A name that does not exist ends the walk too, so a dangling link yields the file that a
        // write would create.
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        // Some file systems report size 0 for a link, hence the 256. readlink adds no terminator,
        // so the string is cut to the returned length below.
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return path;
        target.resize(static_cast<std::size_t>(n));
        // A relative target counts from the link's own directory: /a/b pointing to c becomes /a/c.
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
        // write may take only part of the bytes; the loop goes on from where it stopped.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads from the current offset to the end. After an error out holds what was read so far, so the
// caller has to discard it.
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
    // The mask can only be learned by setting another one, so the old value is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The new content in a temporary file beside target, renamed over it.
// Returns false with created=false when no temporary file could be made
// there (or the rename was refused), so the caller may write in place.
bool ReplaceByRename(const std::string& target, const std::string& bytes, TWriteResult& result) {
    // True means that result is final, be it Ok or WriteFailed; false leaves result untouched and
    // the target as it was.
    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    // An existing file keeps its permission bits. A new one gets what open would give it: with
    // umask 022, 0644.
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // The temporary file has to be in the target's directory, since rename cannot cross file
    // systems.
    std::string temp = dir + "." + base + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    // The data must be on disk before the rename, or a crash could leave the name pointing at
    // incomplete content.
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    if (ok && exists && fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Another owner cannot be given away by an ordinary user; the
        // file then simply becomes the user's own.
    }
    // mkstemp creates the file with mode 0600, so the wanted mode is set here. It comes after
    // fchown, which may clear the set-user-ID and set-group-ID bits.
    ok = fchmod(fd, mode) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(temp.c_str());
        // A failed write, on a full disk for example, counts as final: the old file is still
        // whole, and overwriting it in place would put it at risk.
        result = TWriteResult::WriteFailed;
        return true;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    // Syncing the directory makes the rename itself last through a crash. The new content is
    // already in place, so a failure here does not change the result.
    const int dirFd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    result = TWriteResult::Ok;
    return true;
}

// Overwrites target in place. The old content is read first and written
// back when the new content cannot be written completely.
TWriteResult OverwriteInPlace(const std::string& target, const std::string& bytes) {
    // There is no O_TRUNC because the old content is still needed for the way back.
    const int fd = open(target.c_str(), O_RDWR | O_CREAT | O_NOCTTY, 0666);
    if (fd < 0) return TWriteResult::CreateFailed;
    std::string old;
    // A file whose old content cannot be read is left unchanged, since it could not be restored.
    if (!ReadAll(fd, old)) {
        close(fd);
        return TWriteResult::CreateFailed;
    }
    // The length is cut only after the new bytes are written: 4 bytes over a file of 10 leave 6
    // old ones, which ftruncate removes.
    bool ok = lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
              ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
    // Even a successful restore reports WriteFailed, because ok stays false.
    if (!ok && lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, old))
        ftruncate(fd, static_cast<off_t>(old.size()));
    ok = close(fd) == 0 && ok;
    return ok ? TWriteResult::Ok : TWriteResult::WriteFailed;
}

// "." and ".." steps and doubled slashes removed from an absolute path.
std::string Normalize(const std::string& absolute) {
    // Works on the text alone, without asking the disk: "/a/./b//../c" collects a and b, drops b
    // at ".." and gives "/a/c". A ".." at the root is ignored. After a symlink, ".." therefore
    // removes the link's name and does not lead to the parent of its target.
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
        // At the last part next equals the size, so at passes it and the loop ends.
        at = next + 1;
    }
    std::string r;
    for (const std::string& p : parts) r += "/" + p;
    return r.empty() ? "/" : r;
}

}  // namespace

// Characters that the locale's set lacks are left out, and the caller is not told.
std::string NameToLocale(const std::string& cp866Name) {
    const std::string utf8 = Cp866ToUtf8(cp866Name);
    const std::string codeset = ForeignCodeset();
    if (codeset.empty()) return utf8;
    std::string out;
    Recode("UTF-8", codeset, utf8, out);
    return out;
}

bool NameFromLocale(const std::string& localeName, std::string& cp866Name) {
    const std::string codeset = ForeignCodeset();
    std::string utf8 = localeName;
    if (!codeset.empty()) Recode(codeset, "UTF-8", localeName, utf8);
    cp866Name = Utf8ToCp866(utf8);
    // The way back decides: when it does not give the same bytes, the converted name could not be
    // used to reach the file again.
    return NameToLocale(cp866Name) == localeName;
}

std::string NameFromLocale(const std::string& localeName) {
    std::string name;
    NameFromLocale(localeName, name);
    return name;
}

// Opening the file makes one that the user may not read count as missing.
bool FileExists(const std::string& name) {
    if (name.empty()) return false;
    const std::string local = Local(name);
    struct stat st;
    if (stat(local.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // O_NONBLOCK keeps open from waiting if the name has become a FIFO since the stat.
    const int fd = open(local.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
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
    // lstat does not follow a link, so a dangling one counts as existing.
    return !name.empty() && lstat(Local(name).c_str(), &st) == 0;
}

bool IsWritableDirectory(const std::string& name) {
    // Creating an entry in a directory needs both write and search permission.
    return IsDirectory(name) && access(Local(name).c_str(), W_OK | X_OK) == 0;
}

bool MakeDirectory(const std::string& name, unsigned mode) {
    if (mkdir(Local(name).c_str(), static_cast<mode_t>(mode)) == 0) return true;
    // A directory that is already there counts as success, whatever its mode; another kind of file
    // under that name does not.
    return errno == EEXIST && IsDirectory(name);
}

bool ReadFileBytes(const std::string& name, std::string& out) {
    out.clear();
    const int fd = open(Local(name).c_str(), O_RDONLY | O_NOCTTY);
    if (fd < 0) return false;
    const bool ok = ReadAll(fd, out);
    close(fd);
    if (!ok) out.clear();
    return ok;
}

// A file shorter than limit is read whole and is no error.
bool ReadFileHead(const std::string& name, std::size_t limit, std::string& out) {
    out.clear();
    const int fd = open(Local(name).c_str(), O_RDONLY | O_NOCTTY);
    if (fd < 0) return false;
    char buffer[65536];
    bool ok = true;
    while (out.size() < limit) {
        // The request shrinks to what is missing, so out never exceeds limit: with 70000, a full
        // first read of 65536 leaves at most 4464.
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

TWriteResult WriteFileSafely(const std::string& name, const std::string& bytes) {
    if (name.empty()) return TWriteResult::CreateFailed;
    const std::string target = FollowLinks(Local(name));
    // A file the user may not write stays as it is: replacing it by rename
    // would get round its read-only mark.
    if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0) return TWriteResult::CreateFailed;
    TWriteResult result = TWriteResult::CreateFailed;
    if (ReplaceByRename(target, bytes, result)) return result;
    return OverwriteInPlace(target, bytes);
}

bool RemoveFile(const std::string& name) {
    // A file that is already gone counts as removed.
    return unlink(Local(name).c_str()) == 0 || errno == ENOENT;
}

std::string ExpandPath(const std::string& name) {
    if (!name.empty() && name.front() == '/') return Normalize(name);
    // An empty name gives the current directory itself.
    return Normalize(CurrentDirectory() + "/" + name);
}

std::string CurrentDirectory() {
    std::string local;
    struct stat dot, pwd;
    const char* env = std::getenv("PWD");
    // PWD keeps the path by which the user came through symlinks, where getcwd gives the resolved
    // one. It may be stale, so it counts only if it has the same device and inode as ".".
    if (env && env[0] == '/' && stat(env, &pwd) == 0 && stat(".", &dot) == 0 && pwd.st_dev == dot.st_dev &&
        pwd.st_ino == dot.st_ino) {
        local = env;
    } else {
        std::string buffer(4096, '\0');
        while (!getcwd(buffer.data(), buffer.size())) {
            // ERANGE asks for a larger buffer; any other error, such as a removed directory, falls
            // back to the root.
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
        // A name that does not survive the conversion is not listed, since it could not be opened
        // by its CP866 form.
        if (!NameFromLocale(local, entry.Name)) continue;
        const std::string path = localDir + (localDir.empty() || localDir.back() != '/' ? "/" : "") + local;
        struct stat st;
        // For a dangling link stat fails and lstat describes the link itself, so it is listed as
        // neither directory nor regular file.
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

// Returns the directory with its final slash, not the program's path, or an empty string when
// nothing is found.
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
        // An empty PATH entry means the current directory: "/bin::/usr/bin" tries "./" second.
        if (dir.empty()) dir = ".";
        if (dir.back() != '/') dir += '/';
        const std::string candidate = dir + local;
        struct stat st;
        // The check for a regular file is needed because X_OK also holds for a directory that may
        // be searched.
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
    // mkstemp fills in the X's and creates the file, so the name stays reserved after the close.
    // On failure name_ is not set.
    const int fd = mkstemp(local.data());
    if (fd < 0) return;
    close(fd);
    name_ = NameFromLocale(local);
}

TTempFile::~TTempFile() {
    // The file goes with the object unless keep_ is set.
    if (Valid() && !keep_) RemoveFile(name_);
}
