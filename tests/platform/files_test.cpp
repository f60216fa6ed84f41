/*
 * Exercises the file functions on real files: reading, replacing a file without losing the old
 * content, name conversion, directory listing, temporary files and path handling. The fixture
 * gives each test its own directory and helpers that create files and look at their content, mode
 * and neighbours. Failures are provoked by permissions, by a file size limit or by a name too long
 * for a temporary file beside it. Where a test must change its user or its limits, it forks and
 * takes the write result from the child's exit status.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

    void Put(const std::string& name, const std::string& bytes, mode_t mode = 0644) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        // The mode is set after the content is written, so 0444 or even 0000 can be asked for, and
        // the umask has no say in it.
        chmod(Path(name).c_str(), mode);
    }

    std::string Get(const std::string& name) const {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(Path(name), bytes)) << name;
        return bytes;
    }

    mode_t Mode(const std::string& name) const {
        struct stat st {};
        // stat follows links, so for a link this is the target's mode. A failed stat leaves the
        // zeroed structure, which reads as mode 0.
        stat(Path(name).c_str(), &st);
        return st.st_mode & 07777;
    }

    // The names in the directory, to see that no temporary file is left.
    std::set<std::string> Names() const {
        std::vector<TDirEntry> entries;
        EXPECT_TRUE(ListDirectory(dir_, entries));
        std::set<std::string> names;
        for (const TDirEntry& e : entries)
            if (e.Name != "..") names.insert(e.Name);
        return names;
    }

    // Permission bits do not stop root from reading or writing, so tests that rely on them skip or
    // change the user.
    static bool Root() { return geteuid() == 0; }

    // Must stay declared before dir_, which is initialised from it.
    TTestDir scratch_;
    const std::string dir_ = scratch_.Path();
};

TEST_F(FilesTest, FileExistsMeansARegularReadableFile) {
    Put("plain", "x");
    Put("readonly", "x", 0444);
    mkdir(Path("subdir").c_str(), 0755);
    // A relative target is resolved from the link's own directory, so the plain name is enough.
    symlink("plain", Path("link").c_str());
    symlink("missing", Path("dangling").c_str());
    // Opening a fifo for reading waits for a writer, so a check that simply opened the file could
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
    // The length is given because the string holds a zero byte, at which the literal would
    // otherwise end.
    const std::string bytes("a\0\r\n\xFF", 5);
    Put("raw", bytes);
    EXPECT_EQ(Get("raw"), bytes);
    // A failed read must empty the output, so that the caller does not go on with old content.
    std::string out = "stale";
    EXPECT_FALSE(ReadFileBytes(Path("missing"), out));
    EXPECT_EQ(out, "");
}

TEST_F(FilesTest, SafeWriteReplacesContentAndKeepsPermissions) {
    for (mode_t mode : {0600, 0640, 0755, 0444}) {
        // The trace prints the mode in decimal: 0600 shows as 384.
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
    // The umask belongs to the whole process, so it is fixed for this one write and then put back.
    // A new file gets 0666 without the bits of 022, which is 0644.
    const mode_t old = umask(022);
    EXPECT_EQ(WriteFileSafely(Path("fresh"), std::string("\0x", 2)), TWriteResult::Ok);
    umask(old);
    EXPECT_EQ(Get("fresh"), std::string("\0x", 2));
    EXPECT_EQ(Mode("fresh"), 0644u);
}

TEST_F(FilesTest, SafeWriteThroughSymlinkReplacesTheTarget) {
    mkdir(Path("real").c_str(), 0755);
    Put("real/target", "old", 0600);
    symlink("real/target", Path("link").c_str());
    // Renaming a new file onto the link's own name would turn the link into a plain file, so the
    // write has to work on the target.
    EXPECT_EQ(WriteFileSafely(Path("link"), "new"), TWriteResult::Ok);
    struct stat st {};
    // lstat looks at the link itself; stat would describe the target and could not tell whether
    // the link survived.
    ASSERT_EQ(lstat(Path("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    EXPECT_EQ(Get("real/target"), "new");
    EXPECT_EQ(Mode("real/target"), 0600u);
    EXPECT_EQ(Names(), (std::set<std::string>{"link", "real"}));
}

TEST_F(FilesTest, SafeWriteReportsCreateFailed) {
    Put("file", "x");
    // Three names under which nothing can be created: one below a plain file, one below missing
    // directories, which are not made on the way, and the empty one.
    EXPECT_EQ(WriteFileSafely(Path("file/inside"), "x"), TWriteResult::CreateFailed);
    EXPECT_EQ(WriteFileSafely(Path("no/such/dir"), "x"), TWriteResult::CreateFailed);
    EXPECT_EQ(WriteFileSafely("", "x"), TWriteResult::CreateFailed);
    EXPECT_EQ(Get("file"), "x");
}

// A read-only file is refused whole (as the unprivileged user "nobody" when
// the tests run as root, for whom every file is writable).
TEST_F(FilesTest, ReadOnlyFileIsRefusedAndKept) {
    // Opens the directory to the other user, so that the refusal comes from the file's own mode
    // and not from the directory.
    chmod(dir_.c_str(), 0777);
    Put("msg", "old", 0444);
    // The change of user cannot be undone, so it happens in a child. _exit ends the child at once
    // and keeps it from returning into the test runner and the fixture's cleanup.
    const pid_t pid = fork();
    if (pid == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Status 100 stands for a failed change of user.
        if (Root() && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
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
    // No file can be created beside msg now, but msg itself is still writable, so its content is
    // replaced in place. ro/other would have to be created and fails.
    chmod(Path("ro").c_str(), 0555);
    EXPECT_EQ(WriteFileSafely(Path("ro/msg"), "new"), TWriteResult::Ok);
    EXPECT_EQ(WriteFileSafely(Path("ro/other"), "x"), TWriteResult::CreateFailed);
    // Write permission has to come back before the scratch directory can be cleared.
    chmod(Path("ro").c_str(), 0755);
    EXPECT_EQ(Get("ro/msg"), "new");
    EXPECT_EQ(Mode("ro/msg"), 0640u);
}

// Runs a write in a child whose file size limit is limit bytes (a full disk
// as far as the writer can tell) and returns its result.
TWriteResult WriteWithSizeLimit(const std::string& name, const std::string& bytes, rlim_t limit) {
    const pid_t pid = fork();
    if (pid == 0) {
        // Going over the limit raises SIGXFSZ, which would kill the child. With the signal
        // ignored, the write call fails with an error that the writer can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{limit, limit};
        // The limit holds for the child alone; the test process goes on without it.
        setrlimit(RLIMIT_FSIZE, &rl);
        _exit(static_cast<int>(WriteFileSafely(name, bytes)));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that did not exit normally counts as Ok, which fails the tests here, since they all
    // expect WriteFailed.
    return WIFEXITED(status) ? static_cast<TWriteResult>(WEXITSTATUS(status)) : TWriteResult::Ok;
}

TEST_F(FilesTest, FullDiskKeepsTheOldFile) {
    const std::string old(1000, 'o');
    Put("msg", old, 0600);
    // The 10000 new bytes break the limit of 4096, while the 1000 old ones fit under it.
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
    // Writing in place destroys the old content before the limit is hit, so it has to be put back.
    // Its 1000 bytes fit under the same limit.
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
    EXPECT_EQ(WriteWithSizeLimit(Path(longName), std::string(10000, 'n'), 4096), TWriteResult::WriteFailed);
    EXPECT_EQ(Get(longName), old) << "the old content is written back";
    // The same name works without the limit, so the failure before came from the size and not from
    // the long name.
    EXPECT_EQ(WriteFileSafely(Path(longName), "new"), TWriteResult::Ok);
    EXPECT_EQ(Get(longName), "new");
    EXPECT_EQ(Mode(longName), 0640u);
    EXPECT_EQ(Names(), (std::set<std::string>{longName}));
}

TEST_F(FilesTest, Cp866NamesAreUtf8OnDisk) {
    // Inside the program a name has one byte per letter; on disk these six letters take twelve
    // bytes of UTF-8.
    const std::string cp866 = "\xAF\xA8\xE1\xEC\xAC\xAE.txt";  // письмо.txt
    EXPECT_EQ(NameToLocale(cp866), "письмо.txt");
    EXPECT_EQ(NameFromLocale("письмо.txt"), cp866);
    ASSERT_EQ(WriteFileSafely(Path(cp866), "x"), TWriteResult::Ok);
    EXPECT_TRUE(FileExists(Path(cp866)));
    // Opens the UTF-8 name directly, past the program's own conversion, to see what is really on
    // disk.
    std::ifstream onDisk(dir_ + "/письмо.txt");
    EXPECT_TRUE(onDisk.good());
    std::string lossy;
    // These characters have no CP866 code, and the result says that the conversion lost something.
    EXPECT_FALSE(NameFromLocale("日本.txt", lossy));
}

TEST_F(FilesTest, ListDirectoryConvertsAndSkipsForeignNames) {
    // Put passes the name on unconverted, so both files get UTF-8 names. The second has no CP866
    // form and must be missing from the listing.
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
    // The root has no parent to offer. The vector still holds the first listing, with its "..", so
    // this also shows that old entries are replaced.
    ASSERT_TRUE(ListDirectory("/", entries));
    for (const TDirEntry& e : entries) EXPECT_NE(e.Name, "..");
    EXPECT_FALSE(ListDirectory(Path("missing"), entries));
}

TEST_F(FilesTest, TempFileIsPrivateAndRemoved) {
    std::string name;
    {
        // The inner block ends the life of both objects, and it is their destruction that removes
        // the file or leaves it.
        TTempFile temp(dir_, "tmp");
        ASSERT_TRUE(temp.Valid());
        name = temp.Name();
        // rfind with position 0 tests for a prefix: the name must begin with the directory and
        // "tmp".
        EXPECT_EQ(name.rfind(dir_ + "/tmp", 0), 0u) << name;
        struct stat st {};
        ASSERT_EQ(stat(name.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // A directory given with a trailing slash works as well.
        TTempFile other(dir_ + "/", "tmp");
        EXPECT_NE(other.Name(), name);
        other.Keep();
    }
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(Names().size(), 1u) << "the kept one stays";
    TTempFile nowhere(Path("missing"), "x");
    EXPECT_FALSE(nowhere.Valid());
}

TEST_F(FilesTest, RemoveFile) {
    Put("gone", "x");
    EXPECT_TRUE(RemoveFile(Path("gone")));
    EXPECT_FALSE(FileExists(Path("gone")));
    EXPECT_TRUE(RemoveFile(Path("gone"))) << "a missing file is gone already";
}

// The steps are taken from the text: in /a/b/../c/./d// the .. drops b, the dot and the extra
// slashes vanish, and /a/c/d is left. A .. at the root stays at the root.
TEST(Paths, ExpandPathRemovesDotSteps) {
    const struct {
        const char *In, *Expected;
    } cases[] = {
        {"/", "/"},         {"/a/b/../c/./d//", "/a/c/d"}, {"/..", "/"},
        {"/a/..", "/"},     {"//x///y/", "/x/y"},          {"/a/b/c/../../..", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandPath(c.In), c.Expected) << c.In;
    const std::string cwd = CurrentDirectory();
    // In the root directory the prefix must be empty, or the expected path would begin with two
    // slashes.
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
    // With PWD naming another directory, the answer has to come from the system and not from the
    // variable.
    setenv("PWD", "/usr", 1);  // stale: not the current directory
    const std::string tmp = CurrentDirectory();
    ASSERT_EQ(chdir("/"), 0);
    setenv("PWD", "/", 1);
    EXPECT_EQ(CurrentDirectory(), "/");
    // The directory and PWD belong to the process and would carry over into later tests, so both
    // are put back. The name is converted because chdir wants it in the locale's form.
    ASSERT_EQ(chdir(NameToLocale(start).c_str()), 0);
    setenv("PWD", NameToLocale(start).c_str(), 1);
    char real[4096];
    // /tmp is a symbolic link on some systems, so the result is compared with its resolved path.
    ASSERT_NE(realpath("/tmp", real), nullptr);
    EXPECT_EQ(tmp, real);
}

TEST_F(FilesTest, FindInPathGivesTheDirectory) {
    Put("tool", "#!/bin/sh\n", 0755);
    Put("data", "x", 0644);
    TEnvVar path("PATH", "/nonexistent:" + dir_);
    // The result is the directory with a trailing slash, ready for the name to be appended.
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
    EXPECT_FALSE(MakeDirectory(Path("file"), 0700));
}

}  // namespace
