// Attacks on the files through the real binary in a pseudo-terminal: a link
// another user planted in a shared directory, a file changed on disk
// between load and save (a link swapped in, a rewrite, a second editor), a
// backup a cut-short save left, a golded.cfg others may change or of any
// size, and control characters from outside on standard error.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/e2e/support/palvorpty.h"

namespace {

namespace fs = std::filesystem;

class FileSafetyPty : public TPalvorPtyTest {
protected:
    static bool Root() { return geteuid() == 0; }
    void Ready() {
        ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
        pty.WaitSettled();
    }
    // F2, and the box it brings up.
    void SaveShowing(const std::string& box) {
        pty.Send(e2ekeys::F(2));
        ASSERT_TRUE(pty.WaitForText(box)) << pty.ScreenUtf8();
        pty.WaitSettled();
    }
    // Runs the editor with its standard error going to the file `err`.
    bool StartCapturingErrors(const fs::path& err, const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& extra = {}) {
        return StartVia({"/bin/sh", "-c", "exec \"$@\" 2>\"$0\"", err.string()}, args, extra);
    }
};

// Every byte of the text a terminal would take as a control, but LF.
std::string ControlBytes(const std::string& text) {
    std::string found;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\n') || (b >= 0x7F && b <= 0x9F)) found += c;
    }
    return found;
}

}  // namespace

TEST_F(FileSafetyPty, AnotherUsersLinkInASharedDirectoryIsNotSavedThrough) {
    const fs::path spool = dir / "spool";
    fs::create_directories(spool);
    chmod(spool.c_str(), 01777);
    WriteFile(dir / "bashrc", "victim\n");
    fs::create_symlink(dir / "bashrc", spool / "golded.msg");

    // The user's own link is followed, and stays a link.
    ASSERT_TRUE(Start({(spool / "golded.msg").string()}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    Press("own ");
    pty.Send(e2ekeys::F(2));
    EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "bashrc") == "own victim\n"; })) << pty.ScreenUtf8();
    EXPECT_TRUE(fs::is_symlink(spool / "golded.msg"));
    EXPECT_TRUE(Quit());

    if (!Root()) GTEST_SKIP() << "only root can give a link to another user";
    ASSERT_EQ(lchown((spool / "golded.msg").c_str(), 65534, 65534), 0);
    ASSERT_TRUE(Start({(spool / "golded.msg").string()}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    // The kernel itself may refuse to open it (fs.protected_symlinks).
    if (pty.ScreenContains("Error reading")) Press(e2ekeys::Enter);
    Press("attack ");
    pty.Send(e2ekeys::F(2));
    ASSERT_TRUE(pty.WaitFor([&] { return pty.ScreenContains("Save anyway?") || pty.ScreenContains("nobody"); }));
    if (pty.ScreenContains("Save anyway?")) pty.Send("y");
    ASSERT_TRUE(pty.WaitForText("is a link of nobody")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("golded.msg")) << pty.ScreenUtf8();
    Press(e2ekeys::Enter);
    EXPECT_TRUE(Quit());
    EXPECT_EQ(ReadFile(dir / "bashrc"), "own victim\n");
}

// Whatever changed the file since it was loaded, F2 asks first, with No
// the default: No (and Enter) leaves the other version, Yes writes over it,
// and the next F2 asks no more.
TEST_F(FileSafetyPty, FileChangedOnDiskIsOnlyReplacedWhenTheUserAgrees) {
    struct TCase {
        const char* what;
        std::function<void()> change;
        fs::path written;  // where Yes puts the text
    };
    const fs::path msg = dir / "msg.txt";
    const TCase cases[] = {
        {"a link swapped in",
         [&] {
             WriteFile(dir / "profile", "profile\n");
             fs::remove(msg);
             fs::create_symlink(dir / "profile", msg);
         },
         dir / "profile"},
        {"rewritten by another process", [&] { WriteFile(msg, "other process\n"); }, msg},
        {"a second editor saved first",
         [&] {
             TPtyHarness second;
             ASSERT_TRUE(second.Start(Binary(), {Binary(), msg.string()}, Options()));
             ASSERT_TRUE(second.WaitForText("F10 Menu"));
             second.WaitSettled();
             second.Send("second ");
             second.WaitSettled();
             second.Send(e2ekeys::F(2));
             ASSERT_TRUE(second.WaitFor([&] { return ReadFile(msg) == "second text\n"; }));
             second.Send(e2ekeys::Esc);
             int status = 0;
             ASSERT_TRUE(second.WaitExit(TPtyHarness::kLongWait, &status));
         },
         msg},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        fs::remove(msg, ignored);
        WriteFile(msg, "text\n");
        ASSERT_TRUE(Start({msg.string()}));
        ASSERT_NO_FATAL_FAILURE(Ready());
        Press("mine ");
        c.change();
        const std::string other = ReadFile(c.written);
        ASSERT_NO_FATAL_FAILURE(SaveShowing("Save anyway?"));
        EXPECT_TRUE(pty.ScreenContains("The file was changed on disk since it was loaded."));
        EXPECT_TRUE(pty.ScreenContains("Saving replaces that version."));
        Press(e2ekeys::Enter);  // No is the default
        EXPECT_FALSE(pty.ScreenContains("Save anyway?"));
        EXPECT_EQ(ReadFile(c.written), other);
        ASSERT_NO_FATAL_FAILURE(SaveShowing("Save anyway?"));
        pty.Send("y");
        EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(c.written) == "mine text\n"; })) << pty.ScreenUtf8();
        pty.WaitSettled();
        Press("again ");
        pty.Send(e2ekeys::F(2));
        EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(c.written) == "mine again text\n"; })) << pty.ScreenUtf8();
        EXPECT_FALSE(pty.ScreenContains("Save anyway?"));
        EXPECT_TRUE(Quit());
    }
}

// A hard-linked file is saved in place with a backup that is gone once the
// save is through; a backup found at the start is named in the load report.
TEST_F(FileSafetyPty, BackupOfACutShortSaveIsReportedAtTheLoad) {
    WriteFile(dir / "msg.txt", "text\n");
    fs::create_hard_link(dir / "msg.txt", dir / "second");
    ASSERT_TRUE(Start({"msg.txt"}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    EXPECT_FALSE(pty.ScreenContains("cut short"));
    Press("new ");
    pty.Send(e2ekeys::F(2));
    EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "second") == "new text\n"; })) << pty.ScreenUtf8();
    EXPECT_TRUE(Quit());
    EXPECT_FALSE(fs::exists(dir / "msg.txt.bak"));

    WriteFile(dir / "msg.txt.bak", "old text\n");
    ASSERT_TRUE(Start({"msg.txt"}));
    ASSERT_TRUE(pty.WaitForText("cut short")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("msg.txt.bak")) << pty.ScreenUtf8();
    Press(e2ekeys::Enter);
    EXPECT_TRUE(Quit());
}

TEST_F(FileSafetyPty, ControlCharactersFromOutsideNeverReachTheTerminal) {
    const fs::path err = dir / "err";
    ASSERT_TRUE(StartCapturingErrors(err, {"a\x1b]0;pwned\x07.msg", "second\x9b" "31m"}));
    EXPECT_TRUE(pty.WaitExit(TPtyHarness::kLongWait));
    std::string text = ReadFile(err);
    EXPECT_NE(text.find("a\\e]0;pwned\\x07.msg"), std::string::npos) << text;
    EXPECT_EQ(ControlBytes(text), "") << text;

    ASSERT_TRUE(StartCapturingErrors(err, {"msg.txt"}, {{"TERM", "x\x1b]0;pwned\x07\xc2\x9b"}}));
    EXPECT_TRUE(pty.WaitExit(TPtyHarness::kLongWait));
    text = ReadFile(err);
    EXPECT_NE(text.find("x\\e]0;pwned\\x07\\x9b"), std::string::npos) << text;
    EXPECT_EQ(ControlBytes(text), "") << text;
}

// A golded.cfg others may write to decides nothing and is named on standard
// error; one of any size (a 2 GB sparse file) is read only to its limit.
TEST_F(FileSafetyPty, GoldedCfgIsReadOnlyWhenTrustedAndOnlyToItsLimit) {
    const fs::path err = dir / "err", cfg = dir / "golded.cfg";
    WriteFile(cfg, "XLATLOCALSET CP1251\n");
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "writable by others" : "the user's own");
        chmod(cfg.c_str(), open ? 0666 : 0644);
        ASSERT_TRUE(StartCapturingErrors(err, {"msg.txt"}, {{"GOLDED", cfg.string()}}));
        ASSERT_NO_FATAL_FAILURE(Ready());
        EXPECT_EQ(pty.ScreenContains("[CP1251]"), !open) << pty.ScreenUtf8();
        EXPECT_TRUE(Quit());
        EXPECT_EQ(ReadFile(err).find(cfg.string() + " is not used") != std::string::npos, open) << ReadFile(err);
    }

    ASSERT_EQ(truncate(cfg.c_str(), 2LL << 30), 0);
    ASSERT_TRUE(StartCapturingErrors(err, {"msg.txt"}, {{"GOLDED", cfg.string()}}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    EXPECT_TRUE(pty.ScreenContains("[CP1251]"));
    EXPECT_TRUE(Quit());
    EXPECT_NE(ReadFile(err).find("only the first 64 MiB of " + cfg.string() + " were read"), std::string::npos)
        << ReadFile(err);
}
