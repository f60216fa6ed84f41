#pragma once

// The file system as the rest of the program sees it. Every name passed in
// or handed out is CP866; names on disk are in the locale's encoding and are
// converted on the way (system/localnames.h). File contents are raw bytes,
// never converted.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "system/localnames.h"

// How a file is reached. A file the user names is followed through
// symbolic links (the save keeps the kernel's rule for links in shared
// directories, see RefusedLink). The program's own files in the settings directory never
// are (a planted link must not turn a write into someone else's file), and
// they are created with mode 0600.
enum class TFileKind { User, Private };

// A regular file (through symlinks for a User file) that the user can open
// for reading. Never changes the file or its permissions. False for an
// empty name.
bool FileExists(const std::string& name, TFileKind kind = TFileKind::User);

bool IsDirectory(const std::string& name);

// Anything at all stands under the name (a file of any kind, a directory,
// a dangling symlink), whether or not the user may open it.
bool PathExists(const std::string& name);

// A directory the user may create files in.
bool IsWritableDirectory(const std::string& name);

// Creates one directory level with the given mode; true when it exists
// afterwards as a directory.
bool MakeDirectory(const std::string& name, unsigned mode);

// The whole of a regular file into out; false (out emptied) when it cannot
// be read or is no regular file.
bool ReadFileBytes(const std::string& name, std::string& out, TFileKind kind = TFileKind::User);
// At most the first `limit` bytes of the file into out (fewer when the file
// is shorter); false (out emptied) when it cannot be read.
bool ReadFileHead(const std::string& name, std::size_t limit, std::string& out);

enum class TWriteResult { Ok, CreateFailed, WriteFailed };

// Writes bytes as the new content of name without ever losing the old
// content on failure: a temporary file in the same directory is written,
// flushed to disk and renamed over the old one, keeping the old file's
// permission bits (a User file's symlink is followed and its target
// replaced, unless RefusedLink names a link on the way; a Private name that
// is a symlink is refused). When no temporary file can be made there, or a
// rename would split a hard-linked file or lose its owner or group, the
// file is overwritten in place: its old content goes first to a new backup
// file beside it (name + BackupSuffix, numbered when taken; in spareDir
// when the file's directory takes none), flushed to disk, so that a kill
// at any moment leaves the old content whole in the file or the backup;
// the backup is removed once the file is whole again, and without one
// nothing is written. Every write is checked and the old content put back
// on failure; a file-size limit the old or the new content passes refuses
// that before anything is written. Only regular files are written into:
// any other node under the name is refused. CreateFailed: nothing could be
// opened (the old file is untouched); WriteFailed: writing failed (the old
// content stays). No temporary file is left behind.
TWriteResult WriteFileSafely(const std::string& name, const std::string& bytes, TFileKind kind = TFileKind::User,
                             const std::string& spareDir = {});

inline constexpr const char* BackupSuffix = ".bak";

// The backup an in-place save of name left when it was cut short, beside
// the file or in spareDir; empty when there is none.
std::string FoundBackup(const std::string& name, const std::string& spareDir);

// A symbolic link that a save through it would follow against the
// kernel's rule for shared directories: one standing in a sticky directory
// others may write to, owned neither by the user nor by the directory's
// owner (anyone may plant a link there).
struct TRefusedLink {
    std::string Link;   // the link's name
    std::string Owner;  // its owner's user name (the number when it has none)
};
// The first such link on the way from name to the file a save writes.
std::optional<TRefusedLink> RefusedLink(const std::string& name);

// The steps of an in-place save, and a seam for tests that end the process
// at one of them; no hook (the default) does nothing.
enum class TSaveStep { BackupWritten, FileHalfWritten, FileWritten, FileSynced };
using TSaveStepHook = void (*)(TSaveStep step);
void SetSaveStepHook(TSaveStepHook hook);

// The first of name, name + "1", name + "2", ... up to 999 that no
// directory entry has (a dangling symlink counts); empty when all are
// taken.
std::string FirstFreeName(const std::string& name);

// Creates name as a new file holding bytes, with exactly the permission
// bits mode (read, write and execute bits only; the umask does not
// apply); never over anything that already stands there (a dangling
// symlink included). A file that could not be written completely is
// removed again.
TWriteResult CreateNewFile(const std::string& name, const std::string& bytes, unsigned mode);

// The permission bits of the file name stands for (through symlinks); -1
// when there is none.
int FilePermissions(const std::string& name);

// A directory that only the user can change: owned by the user, not
// writable by others, and not writable by its group unless that is the
// user's own primary group. Whoever else could write there could plant
// files the program trusts.
bool IsPrivateDirectory(const std::string& name);

// A file another user cannot have planted or changed: owned by the user or
// by root, and neither it nor its directory (the one of the name and the
// one it is in after links) writable by others; a sticky directory counts
// as closed, as others cannot replace what is in it.
bool IsTrustedFile(const std::string& name);

// Removes a file; true when it is gone afterwards.
bool RemoveFile(const std::string& name);

// The absolute form of name with "." and ".." steps and doubled "/" taken
// out, relative to the current directory; symlinks are not resolved. No
// trailing "/" except for the root "/" itself.
std::string ExpandPath(const std::string& name);

// The current directory (as $PWD says when that names it, so symlinks seen
// by the user stay), without a trailing "/" except at the root.
std::string CurrentDirectory();

// Makes dir the process's current directory; false (nothing changed) when
// it is no directory or may not be entered.
bool ChangeDirectory(const std::string& dir);

// One entry of a directory listing.
struct TDirEntry {
    std::string Name;  // CP866, no directory part
    bool Directory = false;
    bool Regular = false;  // a plain file (not a device, pipe or socket)
    std::uint64_t Size = 0;
    std::time_t Time = 0;  // last modification
};

// The entries of dir except "." (".." is included when dir is not the
// root), unsorted; names with no exact CP866 form are left out. False when
// the directory cannot be read.
bool ListDirectory(const std::string& dir, std::vector<TDirEntry>& out);

// A uniquely named file created with mode 0600 in a given directory
// (mkstemp), removed again when the object goes out of scope.
class TTempFile {
public:
    // Creates dir/<prefix>XXXXXX. Valid() tells whether it worked.
    TTempFile(const std::string& dir, const std::string& prefix);
    ~TTempFile();
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    bool Valid() const { return !name_.empty(); }
    // CP866 name of the file; empty when not Valid().
    const std::string& Name() const { return name_; }
    // Leaves the file on disk at destruction.
    void Keep() { keep_ = true; }

private:
    std::string name_;
    bool keep_ = false;
};

// The directory (with a trailing "/") of the first PATH entry holding an
// executable file of that name; empty when there is none.
std::string FindInPath(const std::string& program);
