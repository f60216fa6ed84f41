// The in-place save against kills, the shared-directory link rule and the
// identity that tells a file changed on disk.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "system/fileidentity.h"
#include "system/files.h"
#include "tests/support/tempdir.h"

namespace {

TSaveStep KillAt = TSaveStep::BackupWritten;

void KillHere(TSaveStep step) {
    if (step == KillAt) raise(SIGKILL);
}

class SafeWriteTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir / name; }
    TTestDir dir;
};

// A hard-linked file is saved in place. Killed at every step, the file holds
// the old or the new content whole, or the old content is whole in the
// backup; a save that ran to its end leaves no backup.
TEST_F(SafeWriteTest, KilledInPlaceSaveLeavesAWholeCopy) {
    const std::string oldText(5000, 'o');
    for (const std::string& newText : {std::string(1200, 'n'), std::string(9000, 'N')}) {
        for (const TSaveStep step : {TSaveStep::BackupWritten, TSaveStep::FileHalfWritten, TSaveStep::FileWritten,
                                     TSaveStep::FileSynced}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(step)) + " new size " + std::to_string(newText.size()));
            const std::string file = dir.Write("msg.txt", oldText);
            unlink(Path("link").c_str());
            ASSERT_EQ(link(file.c_str(), Path("link").c_str()), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                KillAt = step;
                SetSaveStepHook(KillHere);
                WriteFileSafely(file, newText);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the hook ended the save";
            const std::string now = TTestDir::Read(file);
            const bool whole = now == oldText || now == newText;
            EXPECT_TRUE(whole || TTestDir::Read(file + ".bak") == oldText) << now.size();
            if (!whole) {
                EXPECT_EQ(FoundBackup(file, ""), file + ".bak");
            }
            unlink((file + ".bak").c_str());
        }
    }
    const std::string file = dir.Write("msg.txt", oldText);
    ASSERT_EQ(WriteFileSafely(file, "done\n"), TWriteResult::Ok);
    EXPECT_EQ(TTestDir::Read(Path("link")), "done\n") << "the hard link still shares the file";
    EXPECT_EQ(FoundBackup(file, ""), "");
}

// The backup is made new beside the file, numbered past a name that is
// taken (a planted link included), with the file's mode; in the spare
// directory when the file's own takes none.
TEST_F(SafeWriteTest, BackupIsMadeNewWithTheFilesMode) {
    const std::string file = dir.Write("msg.txt", "old\n");
    chmod(file.c_str(), 0640);
    ASSERT_EQ(link(file.c_str(), Path("second").c_str()), 0);
    const std::string victim = dir.Write("victim", "keep\n");
    ASSERT_EQ(symlink(victim.c_str(), (file + ".bak").c_str()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed before the backup is removed, so it can be looked at.
        KillAt = TSaveStep::FileSynced;
        SetSaveStepHook(KillHere);
        WriteFileSafely(file, "new\n");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(TTestDir::Read(file), "new\n");
    EXPECT_EQ(TTestDir::Read(file + ".bak1"), "old\n");
    struct stat st {};
    ASSERT_EQ(lstat((file + ".bak1").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(TTestDir::Read(victim), "keep\n") << "never through a link";
    EXPECT_EQ(FirstFreeName(file + ".bak"), file + ".bak2");
}

TEST_F(SafeWriteTest, BackupGoesToTheSpareDirectoryWhenTheFilesTakesNone) {
    const std::string file = dir.Write("ro/msg.txt", "old\n");
    const std::string spare = dir / "spare";
    mkdir(spare.c_str(), 0700);
    chmod((dir / "ro").c_str(), 0555);
    // Root writes into every directory: the save runs as nobody.
    const bool root = geteuid() == 0;
    for (const std::string& name : {dir.Path(), dir / "ro", file, spare}) {
        if (root) {
            ASSERT_EQ(chown(name.c_str(), 65534, 65534), 0);
        }
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(1);
        KillAt = TSaveStep::FileHalfWritten;
        SetSaveStepHook(KillHere);
        WriteFileSafely(file, "a much longer new text\n", TFileKind::User, spare);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(TTestDir::Read(spare + "/msg.txt.bak"), "old\n");
    EXPECT_EQ(FoundBackup(file, spare), spare + "/msg.txt.bak");
    chmod((dir / "ro").c_str(), 0755);
}

// The rule the kernel keeps for links in sticky directories others may
// write to (fs.protected_symlinks): another user's link there is refused,
// the user's own is followed, and one outside such a directory always is.
TEST_F(SafeWriteTest, LinkInASharedStickyDirectoryIsFollowedOnlyWhenTrusted) {
    const std::string shared = dir / "shared";
    mkdir(shared.c_str(), 0700);
    chmod(shared.c_str(), 01777);
    const std::string victim = dir.Write("victim", "keep\n");
    const std::string link = shared + "/golded.msg";
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
    EXPECT_FALSE(RefusedLink(link)) << "the user's own link";
    ASSERT_EQ(WriteFileSafely(link, "own\n"), TWriteResult::Ok);
    EXPECT_EQ(TTestDir::Read(victim), "own\n");

    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0);
    const std::optional<TRefusedLink> refused = RefusedLink(link);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Link, link);
    EXPECT_EQ(refused->Owner, "nobody");
    EXPECT_EQ(WriteFileSafely(link, "attack\n"), TWriteResult::CreateFailed);
    EXPECT_EQ(TTestDir::Read(victim), "own\n");
    // Not sticky, or not writable by others: the kernel follows it too.
    for (const mode_t mode : {0777, 01775}) {
        chmod(shared.c_str(), mode);
        EXPECT_FALSE(RefusedLink(link)) << std::oct << mode;
    }
    // The directory's owner may hand out links there.
    chmod(shared.c_str(), 01777);
    ASSERT_EQ(chown(shared.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(RefusedLink(link));
}

TEST_F(SafeWriteTest, IdentityTellsEveryChangeButAVanishedFile) {
    const std::string file = dir.Write("msg.txt", "one\n");
    TKnownFile known;
    RememberFile(known, file);
    EXPECT_FALSE(ChangedOnDisk(known, file));
    EXPECT_FALSE(ChangedOnDisk(known, dir / "other.txt")) << "only the known file is compared";

    struct TCase {
        const char* what;
        void (*change)(const TTestDir& d);
    };
    const TCase cases[] = {
        {"rewritten, same size", [](const TTestDir& d) {
             struct stat st {};
             stat((d / "msg.txt").c_str(), &st);
             d.Write("msg.txt", "two\n");
             const timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
             utimensat(AT_FDCWD, (d / "msg.txt").c_str(), times, 0);
         }},
        {"replaced by rename", [](const TTestDir& d) {
             d.Write("new", "one\n");
             rename((d / "new").c_str(), (d / "msg.txt").c_str());
         }},
        {"a link swapped in", [](const TTestDir& d) {
             d.Write("elsewhere", "one\n");
             unlink((d / "msg.txt").c_str());
             symlink((d / "elsewhere").c_str(), (d / "msg.txt").c_str());
         }},
        {"a dangling link swapped in", [](const TTestDir& d) {
             unlink((d / "msg.txt").c_str());
             symlink((d / "nothing").c_str(), (d / "msg.txt").c_str());
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        unlink(file.c_str());
        dir.Write("msg.txt", "one\n");
        RememberFile(known, file);
        c.change(dir);
        EXPECT_TRUE(ChangedOnDisk(known, file));
    }
    unlink(file.c_str());
    EXPECT_FALSE(ChangedOnDisk(known, file)) << "a vanished file is simply written";
}

}  // namespace
