/*
 * Checks the file operations on real files: saving, reading, listing, temporary files, paths and
 * directories. Tests set up files in a directory of their own, call one operation, and then look
 * at the content, the permission bits and the names left behind. A save may replace the file by a
 * new one or write into the old one, and many tests tell the two apart by their traces, such as a
 * hard link, the owner or a directory without write permission. Saves that need fewer rights or a
 * size limit run in a forked child, which returns the TWriteResult as its exit status.
 */
#include "system/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/envvar.h"
#include "tests/support/tempdir.h"

namespace {

// A fresh directory under $TMPDIR for each test, removed afterwards.
class FilesTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // The stream is a temporary, so the file is written and closed before chmod runs. chmod sets
    // the exact bits whatever the umask is. An existing file is truncated and filled again, not
    // replaced, so its hard links see the new content.
    void Put(const std::string& name, const std::string& bytes, mode_t mode = 0644) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        chmod(Path(name).c_str(), mode);
    }

    std::string Get(const std::string& name) const {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(Path(name), bytes)) << name;
        return bytes;
    }

    mode_t Mode(const std::string& name) const {
        // Zeroed, so a failed stat gives mode 0 and not random bits. stat follows links: for a
        // link this is the mode of its target.
        struct stat st {};
        stat(Path(name).c_str(), &st);
        return st.st_mode & 07777;
    }

    // The names in the directory, to see that no temporary file is left.
    std::set<std::string> Names() const {
        std::vector<TDirEntry> entries;
        EXPECT_TRUE(ListDirectory(dir_, entries));
        std::set<std::string> names;
        // The parent entry is part of a listing but no file of the test.
        for (const TDirEntry& e : entries)
            if (e.Name != "..") names.insert(e.Name);
        return names;
    }

    // Root passes the permission checks, so tests that rely on a refusal skip or change to another
    // user first.
    static bool Root() { return geteuid() == 0; }

    // Must come before dir_, which is initialised from it.
    TTestDir scratch_;
    const std::string dir_ = scratch_.Path();
};

TEST_F(FilesTest, FileExistsMeansARegularReadableFile) {
    Put("plain", "x");
    Put("readonly", "x", 0444);
    mkdir(Path("subdir").c_str(), 0755);
    symlink("plain", Path("link").c_str());
    symlink("missing", Path("dangling").c_str());
    // An ordinary open of a FIFO for reading waits for a writer, so a FileExists that did so would
    // hang here.
    mkfifo(Path("fifo").c_str(), 0644);
    const struct {
        std::string Name;
        bool Exists;
    } cases[] = {
        {Path("plain"), true},     {Path("readonly"), true}, {Path("link"), true},
        {Path("subdir"), false},   {Path("dangling"), false}, {Path("fifo"), false},
        {Path("missing"), false},  {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExists(c.Name), c.Exists) << c.Name;
    EXPECT_EQ(Mode("readonly"), 0444u) << "the test never changes permissions";
}

TEST_F(FilesTest, UnreadableFileDoesNotExist) {
    if (Root()) GTEST_SKIP() << "root reads every file";
    Put("secret", "x", 0000);
    EXPECT_FALSE(FileExists(Path("secret")));
    EXPECT_EQ(Mode("secret"), 0u);
}

TEST_F(FilesTest, ReadFileBytesGivesRawBytes) {
    // The explicit length of 5 keeps the zero byte and what follows; without it the string would
    // end after the "a".
    const std::string bytes("a\0\r\n\xFF", 5);
    Put("raw", bytes);
    EXPECT_EQ(Get("raw"), bytes);
    // A failed read empties the string, so content from an earlier read cannot pass for the
    // file's.
    std::string out = "stale";
    EXPECT_FALSE(ReadFileBytes(Path("missing"), out));
    EXPECT_EQ(out, "");
}

TEST_F(FilesTest, SafeWriteReplacesContentAndKeepsPermissions) {
    for (mode_t mode : {0600, 0640, 0755, 0444}) {
        SCOPED_TRACE(mode);
        Put("msg", "old content", mode);
        EXPECT_EQ(WriteFileSafely(Path("msg"), "new"), TWriteResult::Ok);
        EXPECT_EQ(Get("msg"), "new");
        EXPECT_EQ(Mode("msg"), mode);
        EXPECT_EQ(Names(), (std::set<std::string>{"msg"}));
        chmod(Path("msg").c_str(), 0644);
    }
}

TEST_F(FilesTest, SafeWriteCreatesNewFileWithUmaskMode) {
    // The umask belongs to the whole process and is put back right after the call. A new file gets
    // 0666 without the bits of 022, which is 0644.
    const mode_t old = umask(022);
    EXPECT_EQ(WriteFileSafely(Path("fresh"), std::string("\0x", 2)), TWriteResult::Ok);
    umask(old);
    EXPECT_EQ(Get("fresh"), std::string("\0x", 2));
    EXPECT_EQ(Mode("fresh"), 0644u);
}

TEST_F(FilesTest, SafeWriteThroughSymlinkReplacesTheTarget) {
    mkdir(Path("real").c_str(), 0755);
    Put("real/target", "old", 0600);
    // The target is relative to the directory of the link, not to the current one, so the writer
    // has to resolve it from there.
    symlink("real/target", Path("link").c_str());
    EXPECT_EQ(WriteFileSafely(Path("link"), "new"), TWriteResult::Ok);
    struct stat st {};
    // lstat looks at the link itself; stat would report the target and could not show that the
    // link survived.
    ASSERT_EQ(lstat(Path("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    EXPECT_EQ(Get("real/target"), "new");
    EXPECT_EQ(Mode("real/target"), 0600u);
    EXPECT_EQ(Names(), (std::set<std::string>{"link", "real"}));
}

TEST_F(FilesTest, SafeWriteReportsCreateFailed) {
    Put("file", "x");
    // The parent is first a regular file, then missing, then there is no name at all. Missing
    // directories are not created on the way.
    EXPECT_EQ(WriteFileSafely(Path("file/inside"), "x"), TWriteResult::CreateFailed);
    EXPECT_EQ(WriteFileSafely(Path("no/such/dir"), "x"), TWriteResult::CreateFailed);
    EXPECT_EQ(WriteFileSafely("", "x"), TWriteResult::CreateFailed);
    EXPECT_EQ(Get("file"), "x");
}

// A read-only file is refused whole (as the unprivileged user "nobody" when
// the tests run as root, for whom every file is writable).
TEST_F(FilesTest, ReadOnlyFileIsRefusedAndKept) {
    // In a directory open to everyone the file could be replaced by a rename, so the refusal has
    // to come from the mode of the file itself.
    chmod(dir_.c_str(), 0777);
    Put("msg", "old", 0444);
    const pid_t pid = fork();
    if (pid == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Status 100 marks a failed change.
        if (Root() && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        // _exit ends the child without the exit handlers and stream flushes that belong to the
        // parent.
        _exit(static_cast<int>(WriteFileSafely(Path("msg"), "new")));
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(static_cast<TWriteResult>(WEXITSTATUS(status)), TWriteResult::CreateFailed);
    EXPECT_EQ(Get("msg"), "old");
    EXPECT_EQ(Mode("msg"), 0444u);
}

TEST_F(FilesTest, UnwritableDirectoryOverwritesInPlace) {
    if (Root()) GTEST_SKIP() << "root writes into every directory";
    mkdir(Path("ro").c_str(), 0755);
    Put("ro/msg", "old old old", 0640);
    // Mode 0555 forbids new names in the directory but not writing to a file already there. So
    // "msg" can still be saved in place, while "other" cannot be created.
    chmod(Path("ro").c_str(), 0555);
    EXPECT_EQ(WriteFileSafely(Path("ro/msg"), "new"), TWriteResult::Ok);
    EXPECT_EQ(WriteFileSafely(Path("ro/other"), "x"), TWriteResult::CreateFailed);
    // The write permission must return, or the files inside could not be deleted with the
    // directory.
    chmod(Path("ro").c_str(), 0755);
    EXPECT_EQ(Get("ro/msg"), "new");
    EXPECT_EQ(Mode("ro/msg"), 0640u);
}

// Runs a write in a child whose file size limit is limit bytes (a full disk
// as far as the writer can tell) and returns its result.
TWriteResult WriteWithSizeLimit(const std::string& name, const std::string& bytes, rlim_t limit) {
    // The limit is set in a child because a process without privileges cannot raise its hard limit
    // again, and the later tests would inherit it.
    const pid_t pid = fork();
    if (pid == 0) {
        // By default this signal kills the process that writes past the limit. When it is ignored,
        // the write fails with an error instead, which the writer can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{limit, limit};
        setrlimit(RLIMIT_FSIZE, &rl);
        _exit(static_cast<int>(WriteFileSafely(name, bytes)));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that did not exit normally counts as Ok. The callers here expect WriteFailed, so a
    // crash still fails their test.
    return WIFEXITED(status) ? static_cast<TWriteResult>(WEXITSTATUS(status)) : TWriteResult::Ok;
}

TEST_F(FilesTest, FullDiskKeepsTheOldFile) {
    const std::string old(1000, 'o');
    Put("msg", old, 0600);
    // The old 1000 bytes fit under the limit of 4096 and the new 10000 do not, so the write breaks
    // off partway.
    EXPECT_EQ(WriteWithSizeLimit(Path("msg"), std::string(10000, 'n'), 4096), TWriteResult::WriteFailed);
    EXPECT_EQ(Get("msg"), old);
    EXPECT_EQ(Names(), (std::set<std::string>{"msg"})) << "the temporary file is removed";
}

TEST_F(FilesTest, FullDiskInPlaceRestoresTheOldFile) {
    if (Root()) GTEST_SKIP() << "needs a directory root cannot write into";
    mkdir(Path("ro").c_str(), 0755);
    const std::string old(1000, 'o');
    Put("ro/msg", old);
    chmod(Path("ro").c_str(), 0555);
    // With no room for a second file the old one itself is at stake. Its 1000 bytes are below the
    // limit, so they can be put back after the new text has failed.
    EXPECT_EQ(WriteWithSizeLimit(Path("ro/msg"), std::string(10000, 'n'), 4096), TWriteResult::WriteFailed);
    chmod(Path("ro").c_str(), 0755);
    EXPECT_EQ(Get("ro/msg"), old);
}

// A name of 250 characters leaves no room for a temporary name beside it
// (at most 255), so the file is written in place, even by root.
TEST_F(FilesTest, NoRoomForATemporaryNameOverwritesInPlace) {
    const std::string longName(250, 'm');
    const std::string old(1000, 'o');
    Put(longName, old, 0640);
    // The limited save comes first, while the old content is there to be restored; the plain save
    // after it shows that the long name itself is no obstacle.
    EXPECT_EQ(WriteWithSizeLimit(Path(longName), std::string(10000, 'n'), 4096), TWriteResult::WriteFailed);
    EXPECT_EQ(Get(longName), old) << "the old content is written back";
    EXPECT_EQ(WriteFileSafely(Path(longName), "new"), TWriteResult::Ok);
    EXPECT_EQ(Get(longName), "new");
    EXPECT_EQ(Mode(longName), 0640u);
    EXPECT_EQ(Names(), (std::set<std::string>{longName}));
}

TEST_F(FilesTest, Cp866NamesAreWrittenAsUtf8Names) {
    const std::string cp866 = "\xAF\xA8\xE1\xEC\xAC\xAE.txt";  // письмо.txt
    EXPECT_EQ(NameToLocale(cp866), "письмо.txt");
    ASSERT_EQ(WriteFileSafely(Path(cp866), "x"), TWriteResult::Ok);
    EXPECT_TRUE(FileExists(Path(cp866)));
    // Opened with the UTF-8 name directly, past the conversion, so this shows which name is really
    // on the disk.
    std::ifstream onDisk(dir_ + "/письмо.txt");
    EXPECT_TRUE(onDisk.good());
}

TEST_F(FilesTest, ListDirectoryConvertsAndSkipsForeignNames) {
    // Put hands its name to the system unconverted, so the disk holds UTF-8 names and the listing
    // has to convert them. The second name has no CP866 form and is left out.
    Put("письмо", "12345");
    Put("日本", "x");
    mkdir(Path("sub").c_str(), 0755);
    std::vector<TDirEntry> entries;
    ASSERT_TRUE(ListDirectory(dir_, entries));
    std::set<std::string> names;
    for (const TDirEntry& e : entries) {
        names.insert(e.Name);
        if (e.Name == "sub" || e.Name == "..") {
            EXPECT_TRUE(e.Directory) << e.Name;
        }
        if (e.Name == "\xAF\xA8\xE1\xEC\xAC\xAE") {
            EXPECT_EQ(e.Size, 5u);
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"..", "sub", "\xAF\xA8\xE1\xEC\xAC\xAE"}));
    // The root has no parent to offer. The vector still holds the ".." of the first listing, so
    // this also shows that a new listing replaces the old entries.
    ASSERT_TRUE(ListDirectory("/", entries));
    for (const TDirEntry& e : entries) EXPECT_NE(e.Name, "..");
    EXPECT_FALSE(ListDirectory(Path("missing"), entries));
}

TEST_F(FilesTest, TempFileIsPrivateAndRemoved) {
    std::string name;
    {
        TTempFile temp(dir_, "tmp");
        ASSERT_TRUE(temp.Valid());
        name = temp.Name();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(name.rfind(dir_ + "/tmp", 0), 0u) << name;
        struct stat st {};
        ASSERT_EQ(stat(name.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // A directory given with a trailing slash works too, and the same prefix gives a different
        // name while the first file exists.
        TTempFile other(dir_ + "/", "tmp");
        EXPECT_NE(other.Name(), name);
        // Both objects end with this block; Keep makes the second one leave its file, which is the
        // single name counted below.
        other.Keep();
    }
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(Names().size(), 1u) << "the kept one stays";
    // A file that cannot be made is reported by Valid, not by an exception.
    TTempFile nowhere(Path("missing"), "x");
    EXPECT_FALSE(nowhere.Valid());
}

TEST_F(FilesTest, RemoveFile) {
    Put("gone", "x");
    EXPECT_TRUE(RemoveFile(Path("gone")));
    EXPECT_FALSE(FileExists(Path("gone")));
    EXPECT_TRUE(RemoveFile(Path("gone"))) << "a missing file is gone already";
}

TEST(Paths, ExpandPathRemovesDotSteps) {
    // The steps are worked out on the text, and the directories need not exist. In
    // "/a/b/../c/./d//" the ".." takes away b, the "." does nothing and the extra slashes go,
    // which leaves "/a/c/d". A ".." at the root stays at the root.
    const struct {
        const char *In, *Expected;
    } cases[] = {
        {"/", "/"},         {"/a/b/../c/./d//", "/a/c/d"}, {"/..", "/"},
        {"/a/..", "/"},     {"//x///y/", "/x/y"},          {"/a/b/c/../../..", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandPath(c.In), c.Expected) << c.In;
    const std::string cwd = CurrentDirectory();
    // When the tests run in "/", adding "/x/y" to it would give two slashes, so the root counts as
    // empty here.
    EXPECT_EQ(ExpandPath("x/y"), (cwd == "/" ? "" : cwd) + "/x/y");
    EXPECT_EQ(ExpandPath("."), cwd);
}

TEST(Paths, CurrentDirectoryHasNoTrailingSlashExceptAtRoot) {
    const std::string start = CurrentDirectory();
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.front(), '/');
    if (start != "/") {
        EXPECT_NE(start.back(), '/');
    }
    ASSERT_EQ(chdir("/tmp"), 0);
    setenv("PWD", "/usr", 1);  // stale: not the current directory
    const std::string tmp = CurrentDirectory();
    ASSERT_EQ(chdir("/"), 0);
    setenv("PWD", "/", 1);
    EXPECT_EQ(CurrentDirectory(), "/");
    // CurrentDirectory gives the name in CP866, so it is converted back before the system sees it.
    // Later tests in this process start from the directory restored here.
    ASSERT_EQ(chdir(NameToLocale(start).c_str()), 0);
    setenv("PWD", NameToLocale(start).c_str(), 1);
    char real[4096];
    // /tmp may itself be a link, so the expected value is its resolved path.
    ASSERT_NE(realpath("/tmp", real), nullptr);
    EXPECT_EQ(tmp, real);
}

TEST_F(FilesTest, FindInPathGivesTheDirectory) {
    Put("tool", "#!/bin/sh\n", 0755);
    Put("data", "x", 0644);
    TEnvVar path("PATH", "/nonexistent:" + dir_);
    // The result is the directory with a slash at the end, ready for a name to be added, and not
    // the path of the tool. The missing directory listed first in PATH is passed over.
    EXPECT_EQ(FindInPath("tool"), dir_ + "/");
    EXPECT_EQ(FindInPath("data"), "") << "not executable";
    EXPECT_EQ(FindInPath("absent"), "");
}

TEST_F(FilesTest, Directories) {
    EXPECT_TRUE(IsDirectory(dir_));
    EXPECT_TRUE(IsWritableDirectory(dir_));
    EXPECT_FALSE(IsDirectory(Path("missing")));
    EXPECT_TRUE(MakeDirectory(Path("new"), 0700));
    EXPECT_TRUE(MakeDirectory(Path("new"), 0700)) << "an existing directory is fine";
    EXPECT_EQ(Mode("new"), 0700u);
    Put("file", "x");
    // A name already taken is accepted only when it is a directory.
    EXPECT_FALSE(MakeDirectory(Path("file"), 0700));
}

}  // namespace

namespace {

using namespace std::string_literals;

TEST_F(FilesTest, NamesWithoutCp866FormAreOpenedAsThemselves) {
    // café.txt is opened, written and listed as itself, never as caf.txt.
    Put("caf.txt", "other file");
    Put("caf\xC3\xA9.txt", "the message");
    // The two bytes of é have no CP866 form, but NameFromLocale keeps them in the name so that
    // they can be turned back. Dropping them would lead the save to caf.txt, which exists on
    // purpose.
    const std::string kept = NameFromLocale(Path("caf\xC3\xA9.txt"));
    EXPECT_EQ(WriteFileSafely(kept, "saved"), TWriteResult::Ok);
    EXPECT_EQ(TTestDir::Read(Path("caf\xC3\xA9.txt")), "saved");
    EXPECT_EQ(TTestDir::Read(Path("caf.txt")), "other file");
    EXPECT_EQ(Names(), (std::set<std::string>{"caf.txt"})) << "the dialog offers no name it cannot show";
}

TEST_F(FilesTest, KeptDirectoryNamesWorkForEveryOperation) {
    const std::string dir = NameFromLocale(Path("caf\xC3\xA9"));
    ASSERT_TRUE(MakeDirectory(dir, 0700));
    EXPECT_TRUE(std::filesystem::is_directory(Path("caf\xC3\xA9")));
    EXPECT_FALSE(std::filesystem::exists(Path("caf")));
    EXPECT_EQ(WriteFileSafely(dir + "/Palvor.cfg", "x", TFileKind::Private), TWriteResult::Ok);
    EXPECT_TRUE(FileExists(dir + "/Palvor.cfg", TFileKind::Private));
    // In a kept name a zero byte stands before each byte that CP866 cannot show, and ExpandPath
    // must leave these pairs whole. The s suffix gives the literal its full length; as a plain C
    // string it would end at "caf".
    EXPECT_EQ(ExpandPath(dir + "/../caf\0\xC3\0\xA9/./Palvor.cfg"s), dir + "/Palvor.cfg");
    // Without PWD, CurrentDirectory has to get the path from the system and convert it back to the
    // kept form.
    TEnvVar pwd("PWD", nullptr);
    const std::string before = CurrentDirectory();
    ASSERT_TRUE(ChangeDirectory(dir));
    EXPECT_EQ(CurrentDirectory(), ExpandPath(dir));
    // Goes back before the fixture removes the directory; otherwise the next tests would run in
    // one that no longer exists.
    ChangeDirectory(before);
}

TEST_F(FilesTest, OnlyRegularFilesAreSavedInto) {
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    mkdir(Path("dir").c_str(), 0755);
    for (const char* name : {"fifo", "dir"}) {
        // Opening a FIFO for writing normally waits for a reader, and there is none, so a writer
        // that did not refuse would hang.
        EXPECT_EQ(WriteFileSafely(Path(name), "text"), TWriteResult::CreateFailed) << name;
        std::string bytes;
        EXPECT_FALSE(ReadFileBytes(Path(name), bytes)) << name << ": refused without blocking";
    }
    ASSERT_EQ(symlink(Path("fifo").c_str(), Path("link").c_str()), 0);
    EXPECT_EQ(WriteFileSafely(Path("link"), "text"), TWriteResult::CreateFailed) << "through a link as well";
    struct stat st {};
    // A save by rename would have left a regular file under this name; lstat shows that the FIFO
    // itself is still there.
    ASSERT_EQ(lstat(Path("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // A device node stands behind a link as well; only an unprivileged run
    // may try it without risk to the system.
    if (!Root()) {
        ASSERT_EQ(symlink("/dev/null", Path("null").c_str()), 0);
        EXPECT_EQ(WriteFileSafely(Path("null"), "text"), TWriteResult::CreateFailed);
    }
}

TEST_F(FilesTest, HardLinkedFileIsWrittenInPlace) {
    Put("msg", "old", 0640);
    // Both names now belong to one file. A rename would give "msg" a new file and leave "old"
    // under the other name, so finding "new" there proves the write in place.
    ASSERT_EQ(link(Path("msg").c_str(), Path("other name").c_str()), 0);
    EXPECT_EQ(WriteFileSafely(Path("msg"), "new"), TWriteResult::Ok);
    EXPECT_EQ(Get("other name"), "new");
    EXPECT_EQ(Mode("msg"), 0640u);
    EXPECT_EQ(Names(), (std::set<std::string>{"msg", "other name"}));
}

// Another user's file in a shared directory keeps its owner and group: the
// save goes in place. Needs root to set up the other user's file.
TEST_F(FilesTest, AnotherOwnersFileKeepsItsOwner) {
    if (!Root()) GTEST_SKIP() << "needs root to make a file of another user";
    // The child could create and rename files here, so a replacement would be possible; what must
    // prevent it is the foreign owner.
    chmod(dir_.c_str(), 0777);
    Put("msg", "old", 0666);  // root's
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
        _exit(static_cast<int>(WriteFileSafely(Path("msg"), "new")));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "could not become nobody";
    EXPECT_EQ(static_cast<TWriteResult>(WEXITSTATUS(status)), TWriteResult::Ok);
    EXPECT_EQ(Get("msg"), "new");
    struct stat st {};
    ASSERT_EQ(stat(Path("msg").c_str(), &st), 0);
    // A replaced file would belong to the child's user, 65534; user 0 shows that the original was
    // written into.
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(Names(), (std::set<std::string>{"msg"}));
}

TEST_F(FilesTest, FileSizeLimitKeepsTheOldFileByteForByte) {
    std::string old(2000, 'o');
    old[5] = '\0';
    Put("msg", old, 0600);
    // Of the two texts the old 2000 bytes lie under the limit of 10240 and the new 20000 above it.
    // The zero byte in the old one shows that content is kept by length, not up to a terminator.
    EXPECT_EQ(WriteWithSizeLimit(Path("msg"), std::string(20000, 'n'), 10240), TWriteResult::WriteFailed);
    EXPECT_EQ(Get("msg"), old);
    EXPECT_EQ(Names(), (std::set<std::string>{"msg"}));
    // In place (hard-linked) an old file past the limit cannot be put
    // back, so nothing is written at all.
    ASSERT_EQ(link(Path("msg").c_str(), Path("twin").c_str()), 0);
    const std::string big(20000, 'b');
    // Put writes into the existing file, so "twin" gets the big content as well. The parent has no
    // size limit.
    Put("msg", big, 0600);
    // Five bytes would fit, but the old 20000 could not be written back under the limit if the
    // save failed, so it is refused beforehand.
    EXPECT_EQ(WriteWithSizeLimit(Path("msg"), "small", 10240), TWriteResult::WriteFailed);
    EXPECT_EQ(Get("twin"), big);
    EXPECT_EQ(WriteWithSizeLimit(Path("msg"), std::string(20000, 'n'), 10240), TWriteResult::WriteFailed);
    EXPECT_EQ(Get("twin"), big);
}

TEST_F(FilesTest, PrivateFilesFollowNoLinkAndAreMadeForTheOwnerOnly) {
    Put("victim", "precious");
    ASSERT_EQ(symlink(Path("victim").c_str(), Path("Block.tmp").c_str()), 0);
    // A private file is not reached through a link: write, existence check and read each refuse
    // it, and the file behind it stays as it was.
    EXPECT_EQ(WriteFileSafely(Path("Block.tmp"), "clip", TFileKind::Private), TWriteResult::CreateFailed);
    EXPECT_FALSE(FileExists(Path("Block.tmp"), TFileKind::Private));
    std::string bytes;
    EXPECT_FALSE(ReadFileBytes(Path("Block.tmp"), bytes, TFileKind::Private));
    EXPECT_EQ(Get("victim"), "precious");
    EXPECT_TRUE(FileExists(Path("Block.tmp"))) << "a user's file is followed";

    // With no umask at all, the mode 0600 can only come from the writer itself.
    const mode_t old = umask(0);
    EXPECT_EQ(WriteFileSafely(Path("Palvor.cfg"), "cfg", TFileKind::Private), TWriteResult::Ok);
    umask(old);
    EXPECT_EQ(Mode("Palvor.cfg"), 0600u);
    EXPECT_EQ(Get("Palvor.cfg"), "cfg");
}

TEST_F(FilesTest, NewFileIsCreatedExclusivelyWithTheGivenMode) {
    EXPECT_EQ(CreateNewFile(Path("a.save"), "text", 0640), TWriteResult::Ok);
    EXPECT_EQ(Mode("a.save"), 0640u);
    EXPECT_EQ(FilePermissions(Path("a.save")), 0640);
    // The name is taken, so the second call fails and changes neither the text nor the mode.
    EXPECT_EQ(CreateNewFile(Path("a.save"), "again", 0600), TWriteResult::CreateFailed);
    EXPECT_EQ(Get("a.save"), "text");
    // The link points to a name that does not exist. An open that may create but is not exclusive
    // would follow it and make the target.
    ASSERT_EQ(symlink(Path("target").c_str(), Path("b.save").c_str()), 0);
    EXPECT_EQ(CreateNewFile(Path("b.save"), "text", 0600), TWriteResult::CreateFailed);
    EXPECT_FALSE(PathExists(Path("target"))) << "a dangling link is never followed";
    // Zero is a possible mode, so a missing file is reported as -1.
    EXPECT_EQ(FilePermissions(Path("missing")), -1);
}

}  // namespace
