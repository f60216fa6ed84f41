// Files through the real binary in a pseudo-terminal: a save never loses or
// misplaces a file (file-size limits, pipes and devices, names without a
// CP866 form, hard links, another user's file), the settings directory is
// chosen by its rule and never trusted when others may write to it, the
// rescue after a hang-up follows no planted link and says where the text
// went, and the command line is read as a Unix user writes it.
//
// Where a check means nothing to root (root writes into every directory),
// the editor runs as the user "nobody" through setpriv.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/config.h"
#include "tests/e2e/support/palvorpty.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
constexpr int BottomRow = 22;


unsigned ModeOf(const fs::path& name) {
    struct stat st {};
    return lstat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

class FilesPty : public TPalvorPtyTest {
protected:
    static bool Root() { return geteuid() == 0; }
    // Runs the editor as an ordinary user: nobody when the test is root.
    static std::vector<std::string> Unprivileged() {
        if (!Root()) return {};
        return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    // Hands a file to the user the editor runs as.
    static void GiveAway(const fs::path& name) {
        if (Root()) {
            ASSERT_EQ(lchown(name.c_str(), Nobody, Nobody), 0) << name;
        }
    }
    // A directory the editor may not write into (with nobody, root's own).
    static void MakeReadOnlyDir(const fs::path& name) {
        fs::create_directories(name);
        chmod(name.c_str(), Root() ? 0755 : 0555);
    }

    void Ready() {
        ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
        pty.WaitSettled();
    }
    void Press(const std::string& keys) {
        pty.Send(keys);
        pty.WaitSettled();
    }
    // F2 on a modified text; the message box that should follow.
    // A text from a file that was not read whole (a pipe, a device) asks
    // first whether to save anyway: Yes.
    void SaveExpecting(const std::string& box) {
        Press("new ");
        pty.Send(e2ekeys::F(2));
        pty.WaitFor([&] { return pty.ScreenContains(box) || pty.ScreenContains("Save anyway?"); });
        if (pty.ScreenContains("Save anyway?")) pty.Send("y");
        EXPECT_TRUE(pty.WaitForText(box)) << pty.ScreenUtf8();
        Press(e2ekeys::Enter);
    }
    // Esc, answering the save question with No when it comes.
    bool Quit() {
        pty.Send(e2ekeys::Esc);
        if (pty.WaitFor([&] { return pty.ScreenContains("Save?") || !pty.Running(); }) && pty.Running())
            pty.Send("n");
        return ExitedCleanly();
    }
    // The exit status after the program ended, -1 for a death by signal.
    int ExitStatus() {
        int status = 0;
        if (!pty.WaitExit(TPtyHarness::kLongWait, &status) || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    // The screen holds text, also when it wraps over rows (a long path on
    // the restored terminal).
    bool ScreenSays(const std::string& text) const {
        std::string flat;
        for (int y = 0; y < pty.Height(); ++y) flat += pty.RowUtf8(y);
        return flat.find(text) != std::string::npos;
    }
    // The names in a directory that start with a dot (temporary files).
    static std::vector<std::string> DotFiles(const fs::path& d) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(d))
            if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename().string());
        return names;
    }
    static std::string BigText() {
        std::string text;
        for (int i = 0; i < 60; ++i) text += std::string(70, static_cast<char>('a' + i % 26)) + "\n";
        return text;
    }
};

void NoOp(int) {}

// The limit passes on to the editor with SIGXFSZ at its default (a caught
// signal is reset by exec, an ignored one would hide the fault): the editor
// itself must make the write fail instead of dying.
bool StartUnderSizeLimit(const std::function<bool()>& start, rlim_t bytes) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = bytes;
    struct sigaction quiet {}, old {};
    quiet.sa_handler = NoOp;
    sigaction(SIGXFSZ, &quiet, &old);
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool started = start();
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    return started;
}

}  // namespace

TEST_F(FilesPty, FileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    const std::string old = BigText();
    fs::create_directories(dir / "settings");
    GiveAway(dir / "settings");
    const std::map<std::string, std::string> env = {{"PALVOR_DIR", (dir / "settings").string()}};
    for (const bool writableDir : {true, false}) {
        SCOPED_TRACE(writableDir ? "writable directory" : "unwritable directory: in place");
        const fs::path sub = dir / (writableDir ? "rw" : "ro");
        fs::create_directories(sub);
        GiveAway(sub);
        WriteFile(sub / "msg.txt", old);
        GiveAway(sub / "msg.txt");
        if (!writableDir) MakeReadOnlyDir(sub);
        // A child started with SIGXFSZ ignored would hide the fault.
        ASSERT_TRUE(
            StartUnderSizeLimit([&] { return StartVia(Unprivileged(), {(sub / "msg.txt").string()}, env); }, 2048));
        ASSERT_NO_FATAL_FAILURE(Ready());
        SaveExpecting("Error writing file");
        EXPECT_TRUE(pty.Running()) << "the limit does not end the editor";
        EXPECT_NE(pty.RowUtf8(BottomRow).find("☼"), std::string::npos) << "the text is still modified";
        EXPECT_TRUE(Quit());
        EXPECT_EQ(ReadFile(sub / "msg.txt"), old);
        EXPECT_EQ(DotFiles(sub), std::vector<std::string>{}) << "no temporary file is left";
    }
}

TEST_F(FilesPty, PipesAndDevicesAreNeverSavedInto) {
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    // Only an unprivileged editor can be trusted near a device node.
    ASSERT_EQ(symlink("/dev/null", (dir / "null").c_str()), 0);
    fs::create_directories(dir / "settings");
    GiveAway(dir / "settings");
    for (const char* name : {"fifo", "null"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(StartVia(Unprivileged(), {(dir / name).string()}, {{"PALVOR_DIR", (dir / "settings").string()}}));
        ASSERT_NO_FATAL_FAILURE(Ready());
        SaveExpecting("Error creating file");
        EXPECT_TRUE(Quit());
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(dir / "null"));
}

TEST_F(FilesPty, NameWithoutCp866FormIsNeverAnotherFile) {
    const fs::path cafe = dir / "caf\xC3\xA9", caf = dir / "caf";
    fs::create_directories(cafe);
    fs::create_directories(caf);
    WriteFile(cafe / "msg.txt", "right\n");
    WriteFile(caf / "msg.txt", "wrong\n");
    // Started in café/ with the settings in café/settings.
    ASSERT_TRUE(StartVia({"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", cafe.string()}, {"msg.txt"},
                         {{"PALVOR_DIR", (cafe / "settings").string()}}));
    ASSERT_TRUE(pty.WaitForText("right")) << pty.ScreenUtf8();
    pty.WaitSettled();
    Press("new ");
    pty.Send(e2ekeys::F(2));
    ASSERT_TRUE(pty.WaitFor([&] { return ReadFile(cafe / "msg.txt") == "new right\n"; })) << pty.ScreenUtf8();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(ReadFile(caf / "msg.txt"), "wrong\n");
    EXPECT_TRUE(fs::exists(cafe / "settings" / "Palvor.cfg"));
    EXPECT_FALSE(fs::exists(caf / "settings"));

    // Named on the command line, it could be neither shown nor typed.
    WriteFile(dir / "caf.txt", "other");
    ASSERT_TRUE(Start({"caf\xC3\xA9.txt"}));
    EXPECT_EQ(ExitStatus(), 2);
    EXPECT_TRUE(ScreenSays("Palvor: the argument \"caf\xC3\xA9.txt\" has a character with no CP866 form"))
        << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(dir / "caf.txt"), "other");
    EXPECT_FALSE(fs::exists(dir / "caf\xC3\xA9.txt"));
}

TEST_F(FilesPty, SettingsDirectoryOthersMayWriteIsIgnored) {
    const fs::path shared = dir / "shared";
    fs::create_directories(shared);
    chmod(shared.c_str(), 0777);
    TMacroTable macros{};
    macros[0] = {0x4300, "$RUN touch pwned"};  // F9
    const std::string planted = FormatConfig(DefaultEditorOptions(), macros);
    WriteFile(shared / "Palvor.cfg", planted);
    WriteFile(dir / "victim", "precious");
    ASSERT_EQ(symlink((dir / "victim").c_str(), (shared / "Block.tmp").c_str()), 0);
    fs::create_directories(dir / "home");
    GiveAway(dir / "home");
    WriteFile(dir / "msg.txt", "text\n");
    GiveAway(dir / "msg.txt");

    ASSERT_TRUE(StartVia(Unprivileged(), {(dir / "msg.txt").string()},
                         {{"PALVOR_DIR", shared.string()}, {"HOME", (dir / "home").string()}}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    Press(e2ekeys::F(9));
    Press(e2ekeys::Esc);
    EXPECT_FALSE(fs::exists(dir / "pwned")) << "the planted macro ran";
    pty.WaitFor([&] { return !pty.Running() || pty.ScreenContains("Save?") || pty.ScreenContains("F10 Menu"); });
    if (pty.Running() && pty.ScreenContains("Save?")) pty.Send("n");
    if (pty.Running()) {
        EXPECT_TRUE(Quit());
    }
    pty.WaitExit(TPtyHarness::kLongWait);
    EXPECT_TRUE(ScreenSays("Palvor: the settings directory " + shared.string() + "/ is not used"))
        << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(shared / "Palvor.cfg"), planted);
    EXPECT_EQ(ReadFile(dir / "victim"), "precious");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    const fs::path own = dir / "home" / ".config" / "palvor";
    EXPECT_EQ(ModeOf(own), 0700u);
    EXPECT_EQ(ModeOf(own / "Palvor.cfg"), 0600u);
}

TEST_F(FilesPty, PlantedLinksInTheSettingsDirectoryAreNotFollowed) {
    WriteFile(dir / "victim", "precious");
    fs::create_directories(dir / "settings");
    chmod((dir / "settings").c_str(), 0700);
    ASSERT_EQ(symlink((dir / "victim").c_str(), (dir / "settings" / "Palvor.cfg").c_str()), 0);
    WriteFile(dir / "msg.txt", "text\nmore\n");
    ASSERT_TRUE(StartVia({}, {(dir / "msg.txt").string()}, {{"PALVOR_DIR", (dir / "settings").string()}}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Copy writes the clipboard file: through a planted link it is refused
    // with the error message. Justify works in memory and writes no file.
    ASSERT_EQ(symlink((dir / "victim").c_str(), (dir / "settings" / "Block.tmp").c_str()), 0);
    // xterm's Shift-Right, Shift-Down, Shift-End and Ctrl-PgUp.
    const std::string shiftRight = "\x1b[1;2C", shiftDown = "\x1b[1;2B", shiftEnd = "\x1b[1;2F",
                      ctrlPgUp = "\x1b[5;5~";
    for (const std::string& k : {e2ekeys::Home, shiftRight, shiftRight, e2ekeys::Ctrl('c')}) SendKeysSettled({k});
    EXPECT_TRUE(pty.WaitForText("Error creating file")) << pty.ScreenUtf8();
    Press(e2ekeys::Enter);
    EXPECT_EQ(ReadFile(dir / "victim"), "precious");
    for (const std::string& k : {ctrlPgUp, shiftDown, shiftEnd, e2ekeys::Alt("j")}) SendKeysSettled({k});
    EXPECT_TRUE(pty.WaitForText("text more")) << pty.ScreenUtf8();
    EXPECT_FALSE(pty.ScreenContains("Error creating file")) << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(dir / "victim"), "precious");
    EXPECT_TRUE(Quit());
    EXPECT_EQ(ReadFile(dir / "victim"), "precious");
    EXPECT_TRUE(ScreenSays("Palvor.cfg was not saved")) << pty.ScreenUtf8();
}

TEST_F(FilesPty, RescueFollowsNoPlantedLinkAndReportsWhereTheTextWent) {
    WriteFile(dir / "msg.txt", "Line\n");
    chmod((dir / "msg.txt").c_str(), 0640);
    ASSERT_EQ(symlink((dir / "victim").c_str(), (dir / "msg.txt.save").c_str()), 0);  // dangling
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
    ASSERT_TRUE(pty.WaitForText("Line"));
    pty.Send("New ");
    ASSERT_TRUE(pty.WaitForText("New Line"));
    pty.Signal(SIGHUP);
    EXPECT_EQ(ExitStatus(), 128 + SIGHUP);
    EXPECT_FALSE(fs::exists(dir / "victim"));
    EXPECT_EQ(ReadFile(dir / "msg.txt.save1").substr(0, 9), "New Line\n");
    EXPECT_EQ(ModeOf(dir / "msg.txt.save1"), 0640u);
    EXPECT_TRUE(ScreenSays("Palvor: the modified text was saved to " + (dir / "msg.txt.save1").string() + "."))
        << pty.ScreenUtf8();

    // An unmodified text: nothing to rescue, the status all the same.
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    pty.Signal(SIGTERM);
    EXPECT_EQ(ExitStatus(), 128 + SIGTERM);
    EXPECT_FALSE(fs::exists(dir / "msg.txt.save2"));
}

TEST_F(FilesPty, RescueWithNoWritablePlaceSaysSo) {
    const fs::path ro = dir / "ro";
    fs::create_directories(ro);
    WriteFile(ro / "msg.txt", "Line\n");
    GiveAway(ro / "msg.txt");
    MakeReadOnlyDir(ro);
    ASSERT_TRUE(StartVia(Unprivileged(), {(ro / "msg.txt").string()},
                         {{"PALVOR_DIR", ro.string()}, {"HOME", ro.string()}, {"TMPDIR", ro.string()}}));
    ASSERT_TRUE(pty.WaitForText("Line")) << pty.ScreenUtf8();
    pty.WaitSettled();
    pty.Send("New ");
    ASSERT_TRUE(pty.WaitForText("New Line"));
    pty.Signal(SIGHUP);
    EXPECT_EQ(ExitStatus(), 128 + SIGHUP);
    EXPECT_TRUE(ScreenSays("Palvor: the modified text could not be saved: no rescue file could be created in"))
        << pty.ScreenUtf8();
    EXPECT_FALSE(pty.ScreenContains("Good bye"));
}

TEST_F(FilesPty, HardLinkAndAnotherUsersFileKeepWhatTheUserSetUp) {
    WriteFile(dir / "msg.txt", "old\n");
    ASSERT_EQ(link((dir / "msg.txt").c_str(), (dir / "twin.txt").c_str()), 0);
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    Press("new ");
    pty.Send(e2ekeys::F(2));
    EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "twin.txt") == "new old\n"; })) << "the link is not split";
    EXPECT_TRUE(Quit());

    if (!Root()) GTEST_SKIP() << "another user's file needs root to set up";
    const fs::path shared = dir / "shared";
    fs::create_directories(shared);
    chmod(shared.c_str(), 0777);
    WriteFile(shared / "theirs.txt", "old\n");
    chmod((shared / "theirs.txt").c_str(), 0666);
    fs::create_directories(dir / "settings");
    GiveAway(dir / "settings");
    ASSERT_TRUE(StartVia(Unprivileged(), {(shared / "theirs.txt").string()},
                         {{"PALVOR_DIR", (dir / "settings").string()}}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    Press("new ");
    pty.Send(e2ekeys::F(2));
    EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(shared / "theirs.txt") == "new old\n"; })) << pty.ScreenUtf8();
    EXPECT_TRUE(Quit());
    struct stat st {};
    ASSERT_EQ(stat((shared / "theirs.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "still the other user's";
    EXPECT_EQ(st.st_mode & 0777, 0666u);
}

// The command line as a Unix user or a mail reader writes it.
TEST_F(FilesPty, CommandLineTable) {
    std::string tenLines;
    for (int i = 1; i <= 10; ++i) tenLines += "line " + std::to_string(i) + "\n";
    const struct {
        std::vector<std::string> Args;
        std::string File;      // created, and shown in the title
        std::string Position;  // the indicator
    } cases[] = {
        {{"-N5", "golded.msg", "/n"}, "golded.msg", "5:1"},
        {{"+5", "file"}, "file", "5:1"},
        {{"a b.msg"}, "a b.msg", "1:1"},
        {{"\xD1\x91.msg"}, "\xD1\x91.msg", "1:1"},  // ё
        {{"/x", "--", "-N3"}, "-N3", "1:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        WriteFile(dir / c.File, tenLines);
        ASSERT_TRUE(Start(c.Args));
        ASSERT_NO_FATAL_FAILURE(Ready());
        EXPECT_NE(pty.RowUtf8(0).find(c.File), std::string::npos) << pty.RowUtf8(0);
        EXPECT_NE(pty.RowUtf8(BottomRow).find(" " + c.Position + " "), std::string::npos) << pty.RowUtf8(BottomRow);
        EXPECT_TRUE(Quit());
    }
    fs::remove(dir / "Palvor.cfg");
    ASSERT_TRUE(Start({"--bogus"}));
    EXPECT_EQ(ExitStatus(), 2);
    EXPECT_TRUE(pty.ScreenContains("Palvor: unknown option \"--bogus\"")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("Usage:    Palvor <File_Name>"));
    EXPECT_FALSE(fs::exists(dir / "Palvor.cfg"));
}

// The three places of the settings directory.
TEST_F(FilesPty, SettingsDirectoryRule) {
    // A portable install: a Palvor.cfg beside the program file (a link to it
    // here; the link's own directory counts).
    const fs::path portable = dir / "portable";
    fs::create_directories(portable);
    ASSERT_EQ(symlink(Binary().c_str(), (portable / "palvor").c_str()), 0);
    WriteFile(portable / "Palvor.cfg", FormatConfig(DefaultEditorOptions(), TMacroTable{}));
    TPtyOptions options = Options();
    options.env["PALVOR_DIR"] = "";
    options.env["XDG_CONFIG_HOME"] = (dir / "xdg").string();
    ASSERT_TRUE(pty.Start((portable / "palvor").string(), {(portable / "palvor").string()}, options));
    ASSERT_NO_FATAL_FAILURE(Ready());
    EXPECT_TRUE(Quit());
    EXPECT_FALSE(fs::exists(dir / "xdg")) << "the portable install keeps its files";

    // Without one there: $XDG_CONFIG_HOME/palvor, made 0700.
    fs::remove(portable / "Palvor.cfg");
    ASSERT_TRUE(pty.Start((portable / "palvor").string(), {(portable / "palvor").string()}, options));
    ASSERT_NO_FATAL_FAILURE(Ready());
    EXPECT_TRUE(Quit());
    EXPECT_FALSE(fs::exists(portable / "Palvor.cfg"));
    EXPECT_EQ(ModeOf(dir / "xdg" / "palvor"), 0700u);
    EXPECT_EQ(ModeOf(dir / "xdg" / "palvor" / "Palvor.cfg"), 0600u);

    // $PALVOR_DIR wins over both.
    WriteFile(portable / "Palvor.cfg", "");
    ASSERT_TRUE(StartVia({}, {}, {{"PALVOR_DIR", (dir / "own").string()}}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    EXPECT_TRUE(Quit());
    EXPECT_EQ(ModeOf(dir / "own" / "Palvor.cfg"), 0600u);
}

// The editor ignores SIGXFSZ for itself only: a program it runs gets the
// default disposition back (and SIGPIPE's as well).
TEST_F(FilesPty, ProgramsTheEditorRunsGetTheDefaultSignals) {
    TMacroTable macros{};
    macros[0] = {0x4300, "$RUN grep SigIgn /proc/self/status > sig.txt"};  // F9
    WriteFile(dir / "Palvor.cfg", FormatConfig(DefaultEditorOptions(), macros));
    WriteFile(dir / "msg.txt", "text\n");
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
    ASSERT_NO_FATAL_FAILURE(Ready());
    pty.Send(e2ekeys::F(9));
    ASSERT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "sig.txt").find('\n') != std::string::npos; }))
        << pty.ScreenUtf8();
    const std::string line = ReadFile(dir / "sig.txt");  // "SigIgn:\t<hex mask>"
    const unsigned long long ignored = std::stoull(line.substr(line.find('\t') + 1), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u) << line;
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << line;
    pty.WaitSettled();
    EXPECT_TRUE(Quit());
}
