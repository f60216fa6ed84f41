/*
 * Checks how message bytes become lines in the shared store Lines and how those lines become bytes
 * in a file again. A load also sets globals such as MessageLineEnd, MessageCharset, WriteTearline
 * and CurFileName, and a later save reads them, so the order of load, edit and save matters in the
 * tests. The fixture puts these globals back to known values before each test. Stored text is
 * mostly compared as CP866 bytes, and as characters where other sets are involved. Failing saves
 * run in a forked child, while the parent checks that the old file survived.
 */
#include "document/messagefile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "system/charset.h"
#include "system/cp866.h"
#include "state/globals.h"
#include "tests/support/tempdir.h"
#include "text/linestore.h"
#include "text/unicode.h"

namespace {

// The text given and read back as CP866 bytes, the form of a CP866 message.
void SetText(const std::vector<std::string>& lines) {
    // Lines are numbered from 1, so setting line Count() + 1 appends. Nothing but the store is
    // touched: the line end, the charset and the file name stay as the test set them.
    Lines.Clear();
    for (const std::string& line : lines) Lines.SetLine(Lines.Count() + 1, TextFromCp866(line));
}

// Characters that CP866 lacks do not come through this conversion unchanged, so tests of other
// sets compare StoredText() instead.
std::vector<std::string> StoredLines() {
    std::vector<std::string> out;
    for (int i = 1; i <= Lines.Count(); ++i) out.push_back(Cp866FromText(Lines.LineRef(i)));
    return out;
}

std::vector<TText> StoredText() {
    std::vector<TText> out;
    for (int i = 1; i <= Lines.Count(); ++i) out.push_back(Lines.LineRef(i));
    return out;
}

class MessageFileTest : public testing::Test {
protected:
    void SetUp() override {
        Lines.Clear();
        UndoLog.Clear();
        DeletedLines.Clear();
        ProgramArgs.clear();
        CurFileName.clear();
        // With the tearline mode off, a save puts an identification line first unless the text has
        // one. A test that calls LoadFile() gets the mode from ProgramArgs instead.
        WriteTearline = false;
        MessageLineEnd = TLineEnd::CrLf;
        ChosenCharset = MessageCharset = Cp866Charset;
        CharsetForced = false;
        IncompleteSource.clear();
    }
    TTestDir dir;
};

// One input for LoadLines() with the lines and the line end it must leave behind. A zero
// endMarkLine means that nothing was lost behind an end mark, so the load counts as complete.
struct TReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    TLineEnd lineEnd;
    int endMarkLine = 0;  // the line of a 1Ah that more bytes follow
};

TEST_F(MessageFileTest, LineEndsAndEndOfTextReadAsDesigned) {
    // The first line end found decides the style, and a lone CR counts as CR LF. A CR takes a
    // directly following LF with it, so "a\r\r\nb" gives "a", an empty line and "b". Text stops at
    // 1Ah; that is reported only if more bytes follow, so a 1Ah as the last byte still loads
    // complete. Without any line end before the stop, the style is LF. The literal "ab\x1A" "cd"
    // is split because c and d would otherwise be read as hex digits of the escape.
    const TReadCase cases[] = {
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}, TLineEnd::CrLf},
        {"CR only", "one\rtwo\r", {"one", "two"}, TLineEnd::CrLf},
        {"LF only", "one\ntwo\n", {"one", "two"}, TLineEnd::Lf},
        {"mixed, first LF", "a\nb\r\nc\rd", {"a", "b", "c", "d"}, TLineEnd::Lf},
        {"mixed, first CR LF", "a\r\nb\nc", {"a", "b", "c"}, TLineEnd::CrLf},
        {"no final line end", "last", {"last"}, TLineEnd::Lf},
        {"empty lines", "\r\n\r\n", {"", ""}, TLineEnd::CrLf},
        {"LF then CR are two ends", "a\n\rb", {"a", "", "b"}, TLineEnd::Lf},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}, TLineEnd::CrLf},
        {"1Ah in a line", "ab\x1A" "cd\r\nef\r\n", {"ab"}, TLineEnd::Lf, 1},
        {"1Ah after a line end", "ab\n\x1A\n\n", {"ab"}, TLineEnd::Lf, 2},
        {"1Ah before any line end", "ab\x1A\n", {"ab"}, TLineEnd::Lf, 1},
        {"1Ah as the last byte", "ab\r\n\x1A", {"ab"}, TLineEnd::CrLf},
        {"tab reads as one blank", "a\tb\t\tc\n", {"a b  c"}, TLineEnd::Lf},
        {"empty file", "", {}, TLineEnd::Lf},
        {"CP866 bytes kept", "\x8F\xE0\xA8\xA2\xA5\xE2\x01\x7F\xFF\r\n", {"\x8F\xE0\xA8\xA2\xA5\xE2\x01\x7F\xFF"},
         TLineEnd::CrLf},
    };
    for (const TReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The opposite of the expected line end is set first, so a load that left the old value in
        // place would fail here.
        MessageLineEnd = c.lineEnd == TLineEnd::Lf ? TLineEnd::CrLf : TLineEnd::Lf;
        const TLoadResult result = LoadLines(c.bytes);
        EXPECT_TRUE(result.Loaded);
        EXPECT_EQ(result.EndMarkLine, c.endMarkLine);
        EXPECT_EQ(result.Complete, c.endMarkLine == 0);
        EXPECT_EQ(result.Message.empty(), c.endMarkLine == 0) << result.Message;
        EXPECT_EQ(StoredLines(), c.lines);
        EXPECT_EQ(MessageLineEnd, c.lineEnd);
    }
}

TEST_F(MessageFileTest, LongLinesAreCutAndReported) {
    // A line of exactly 4096 characters is kept whole and not counted as cut, while 4097 loses one
    // character. The first load also shows that the line behind two cut ones is read from its
    // proper start.
    const std::string fits(4096, 'x');
    LoadLines(fits + "\n" + std::string(4097, 'y') + "\n" + std::string(50000, 'z') + "\nend\n");
    ASSERT_EQ(Lines.Count(), 4);
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{fits, std::string(4096, 'y'), std::string(4096, 'z'), "end"}));

    const TLoadResult result = LoadLines(fits + "\n" + std::string(4097, 'y') + "\n" + std::string(50000, 'z') + "\n");
    EXPECT_EQ(result.LinesCut, 2);
    EXPECT_EQ(result.LinesLeftOut, 0);
    EXPECT_EQ(result.Message, "2 lines were longer than 4096 characters and cut.");
}

TEST_F(MessageFileTest, LinesBeyondTheStoreAreLeftOutAndReported) {
    std::string bytes;
    // With the long line added below there are 100004 lines, of which 100000 fit, so 4 are left
    // out.
    for (int i = 1; i <= 100003; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    bytes += std::string(5000, 'w') + "\r\n";  // beyond the store: counted as left out only
    const TLoadResult result = LoadLines(bytes);
    EXPECT_EQ(Lines.Count(), 100000);
    EXPECT_EQ(Lines.GetLine(100000), U"line 100000");
    EXPECT_EQ(result.LinesLeftOut, 4);
    EXPECT_EQ(result.LinesCut, 0);
    EXPECT_EQ(result.Message, "Only the first 100000 lines were loaded; 4 more lines were left out.");

    // The long line now comes first and is kept, so it counts as cut. It makes 100001 lines in
    // all, one too many. Both reports appear, the lines left out first, and both use the singular.
    bytes = std::string(5000, 'a') + "\n";
    for (int i = 1; i <= 100000; ++i) bytes += "l\n";
    EXPECT_EQ(LoadLines(bytes).Message,
              "Only the first 100000 lines were loaded; 1 more line was left out.\n"
              "1 line was longer than 4096 characters and cut.");
}

// 16 MiB of the lines' bytes in all: the lines past them are left out.
TEST_F(MessageFileTest, TheTextTakesAtMost16MiBOfTheFile) {
    std::string bytes;
    // 16 MiB are 16777216 bytes. 4195 lines of 3999 bytes take 16775805, and one more would pass
    // the limit. If line ends counted, only 4194 lines would fit. Of the 4200 lines, 5 are left
    // out.
    for (int i = 0; i < 4200; ++i) bytes += std::string(3999, 'b') + "\n";
    const TLoadResult result = LoadLines(bytes);
    EXPECT_EQ(Lines.Count(), 4195) << "4195 lines of 3999 bytes (their line ends aside) fit into 16 MiB";
    EXPECT_FALSE(result.Complete);
    EXPECT_EQ(result.Message, "Only the first 4195 lines were loaded; 5 more lines were left out.");
}

TEST_F(MessageFileTest, LoadFileSetsTheProgramWideState) {
    const std::string name = dir.Write("msg.txt", "Hello\n--- GoldED+/LNX 1.1.5\n * Origin: here (2:5020/1)\n");
    // Both stores get an entry so that the zero counts below prove the load emptied them.
    UndoLog.SetLine(1, U"journal");
    DeletedLines.SetLine(1, U"deleted");
    const TLoadResult result = LoadFile(name);
    EXPECT_TRUE(result.Loaded);
    EXPECT_TRUE(WriteTearline);
    EXPECT_EQ(CurFileName, name);
    EXPECT_EQ(UndoLog.Count(), 0);
    EXPECT_EQ(DeletedLines.Count(), 0);
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{"Hello", "--- Palvor v1.60", " * Origin: here (2:5020/1)"}));

    // With "/n" among the arguments the load turns the tearline mode off and leaves the tearline
    // as it stands in the file.
    ProgramArgs = {name, "/n"};
    LoadFile(name);
    EXPECT_FALSE(WriteTearline);
    EXPECT_EQ(Lines.GetLine(2), U"--- GoldED+/LNX 1.1.5");

    ProgramArgs = {name, "/N"};  // only the lower-case form counts
    LoadFile(name);
    EXPECT_TRUE(WriteTearline);
}

// LoadLines() makes no line of an empty file. The single empty line comes from ReplaceTearline(),
// which the load skips with "/n", so the store then stays empty.
TEST_F(MessageFileTest, EmptyFileGetsOneLineOnlyFromTheTearlineRule) {
    const std::string name = dir.Write("empty.txt", "");
    LoadFile(name);
    EXPECT_EQ(StoredLines(), std::vector<std::string>{""});
    ProgramArgs = {name, "/n"};
    LoadFile(name);
    EXPECT_EQ(Lines.Count(), 0);
}

// An empty name is not a read error: the text becomes one line holding a single blank and the file
// name is cleared. With no file to take a line end from, the one set before stays.
TEST_F(MessageFileTest, LoadWithoutANameStartsANewText) {
    CurFileName = "old";
    MessageLineEnd = TLineEnd::Lf;
    EXPECT_TRUE(LoadFile("").Loaded);
    EXPECT_EQ(StoredLines(), std::vector<std::string>{" "});
    EXPECT_EQ(CurFileName, "");
    EXPECT_EQ(MessageLineEnd, TLineEnd::Lf);
}

TEST_F(MessageFileTest, UnreadableFileChangesNothing) {
    // The store, the journal and the name are filled first. A failed read has to be noticed before
    // any of them is cleared, or the user would lose the current text to a mistyped name.
    SetText({"kept"});
    UndoLog.SetLine(1, U"journal");
    CurFileName = "current";
    const std::string missing = dir / "missing.txt";
    const TLoadResult result = LoadFile(missing);
    EXPECT_FALSE(result.Loaded);
    EXPECT_EQ(result.Error, TFileError::Read);
    EXPECT_EQ(result.Message, "Error reading file " + missing + ".");
    EXPECT_EQ(StoredLines(), std::vector<std::string>{"kept"});
    EXPECT_EQ(UndoLog.Count(), 1);
    EXPECT_EQ(CurFileName, "current");
}

struct TTearlineCase {
    std::vector<std::string> before;
    std::vector<std::string> after;
};

TEST_F(MessageFileTest, TearlineReplacedOnTheLastTwoLinesOnly) {
    // A line counts as a tearline when it starts with three dashes in the first column, whatever
    // follows. If both of the last two lines do, both are replaced, while "--- top" in third place
    // from the end is left alone. An empty text gets one empty line.
    const TTearlineCase cases[] = {
        {{"text", "--- GoldED 3.0", " * Origin: x"}, {"text", "--- Palvor v1.60", " * Origin: x"}},
        {{"text", "----------"}, {"text", "--- Palvor v1.60"}},
        {{"--- a", "--- b"}, {"--- Palvor v1.60", "--- Palvor v1.60"}},
        {{"--- top", "text", "origin"}, {"--- top", "text", "origin"}},
        {{"---"}, {"--- Palvor v1.60"}},
        {{"-- two dashes", " ---"}, {"-- two dashes", " ---"}},
        {{"plain"}, {"plain"}},
        {{}, {""}},
    };
    for (const TTearlineCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        SetText(c.before);
        ReplaceTearline();
        EXPECT_EQ(StoredLines(), c.after);
    }
}

// The three settings MessageFileBytes() depends on, which are the mode, the lines and the line
// end, with the exact bytes they must give.
struct TBytesCase {
    const char* name;
    bool writeTearline;
    std::vector<std::string> lines;
    TLineEnd lineEnd;
    std::string bytes;
};

TEST_F(MessageFileTest, SavedBytesFollowTheKludgeRuleAndTheLineEnd) {
    const std::string kludge = "\x01MSGPID: Palvor v1.60";
    // Without the tearline mode the leading lines that start with 01h are searched for a MSGPID
    // one, and an identification line goes first if none is found. The search ends at the first
    // other line, even an empty one, so a MSGPID below it does not count. Literals such as "\x01"
    // "CHRS" are split because C would be taken as another hex digit.
    const TBytesCase cases[] = {
        {"tearline mode writes no kludge", true, {"a", "b"}, TLineEnd::CrLf, "a\r\nb\r\n"},
        {"kludge first with /n", false, {"a"}, TLineEnd::CrLf, kludge + "\r\na\r\n"},
        {"kludge with LF ends", false, {"a"}, TLineEnd::Lf, kludge + "\na\n"},
        {"a leading MSGPID kludge suffices", false, {"\x01" "CHRS: CP866 2", "\x01MSGPID: GED+ 1.1", "a"},
         TLineEnd::Lf, "\x01" "CHRS: CP866 2\n\x01MSGPID: GED+ 1.1\na\n"},
        {"a MSGPID after the kludge lines does not count", false, {"\x01" "CHRS: CP866 2", "text", "\x01MSGPID: x"},
         TLineEnd::CrLf, kludge + "\r\n\x01" "CHRS: CP866 2\r\ntext\r\n\x01MSGPID: x\r\n"},
        {"all kludge lines, none MSGPID", false, {"\x01" "A", "\x01" "B"}, TLineEnd::CrLf,
         kludge + "\r\n\x01" "A\r\n\x01" "B\r\n"},
        {"MSGPID needs the 01h byte", false, {"MSGPID: x"}, TLineEnd::CrLf, kludge + "\r\nMSGPID: x\r\n"},
        {"empty text with /n", false, {}, TLineEnd::CrLf, kludge + "\r\n"},
        {"empty text", true, {}, TLineEnd::CrLf, ""},
        {"empty lines stop the kludge scan", false, {"", "\x01MSGPID: x"}, TLineEnd::CrLf,
         kludge + "\r\n\r\n\x01MSGPID: x\r\n"},
    };
    for (const TBytesCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTearline = c.writeTearline;
        SetText(c.lines);
        MessageLineEnd = c.lineEnd;
        EXPECT_EQ(MessageFileBytes(), c.bytes);
    }
}

TEST_F(MessageFileTest, FilesRoundTripWithTheirOwnLineEnds) {
    const std::string files[] = {
        "Hi!\n\n> quoted\n--- GoldED+/LNX\n * Origin: x (2:5020/1)\n",
        "Hi!\r\n\r\n> quoted\r\n--- Palvor v1.60\r\n * Origin: x (2:5020/1)\r\n",
        "CR only\rline two\r",
    };
    // The first file changes in its tearline alone. The second already has the tearline a load
    // writes and comes back unchanged. Lone CRs are read as the CR LF style, so the third file
    // gains an LF after each line.
    const std::string expected[] = {
        "Hi!\n\n> quoted\n--- Palvor v1.60\n * Origin: x (2:5020/1)\n",
        files[1],
        "CR only\r\nline two\r\n",
    };
    for (int i = 0; i < 3; ++i) {
        // The load stores the name in CurFileName, which is where SaveFile() writes to. The same
        // name serves all three rounds, each starting from fresh content.
        const std::string name = dir.Write("reply.msg", files[i]);
        ASSERT_TRUE(LoadFile(name).Loaded);
        const TSaveResult saved = SaveFile();
        EXPECT_TRUE(saved.Written);
        EXPECT_EQ(saved.Error, TFileError::None);
        EXPECT_EQ(TTestDir::Read(name), expected[i]);
    }
}

// Lines edited since the load lose their trailing blanks on the save (the
// padding typing leaves, the ends a wrap or a reflow writes); the others
// keep every byte, blanks at their ends too, also after they were stored
// back unchanged. A new load starts the count again.
TEST_F(MessageFileTest, OnlyEditedLinesLoseTheirTrailingBlanks) {
    const std::string file = "kept  \nedited \nsame \n  \n";
    const std::string name = dir.Write("reply.msg", file);
    ASSERT_TRUE(LoadFile(name).Loaded);
    EXPECT_EQ(MessageFileBytes(), file) << "an unedited file saves byte for byte";
    // Only the blanks at the end go; the two inside the line are part of the text.
    Lines.SetLine(2, U"edited  and typed ");
    // Storing the same text again is no edit, so "same " keeps its blank.
    Lines.SetLine(3, Lines.GetLine(3));
    // The insertion pushes the line of two blanks from 4 to 5. Its unedited state has to move
    // along with it, or its blanks would be trimmed in place of those of the new line.
    Lines.InsertLine(4, U"inserted   ");
    Lines.SetLine(Lines.Count() + 1, U"   ");
    const std::string saved = "kept  \nedited  and typed\nsame \ninserted\n  \n\n";
    EXPECT_EQ(MessageFileBytes(), saved);
    ASSERT_TRUE(SaveFile().Written);
    EXPECT_EQ(TTestDir::Read(name), saved);
    EXPECT_EQ(MessageFileBytes(), saved) << "a second save trims the same lines";
    ASSERT_TRUE(LoadFile(name).Loaded);
    Lines.SetLine(1, U"kept ");
    EXPECT_EQ(MessageFileBytes(), "kept" + saved.substr(6));
}

// A missing name is reported through NeedsName, so the caller can tell it from a failed write and
// ask for a name.
TEST_F(MessageFileTest, SaveWithoutANameAsksForOne) {
    SetText({"x"});
    const TSaveResult result = SaveFile();
    EXPECT_FALSE(result.Written);
    EXPECT_TRUE(result.NeedsName);
}

TEST_F(MessageFileTest, SaveAsTakesTheNameOnlyOnceWritten) {
    SetText({"new text"});
    CurFileName = "before";
    const std::string good = dir / "saved.msg";
    EXPECT_TRUE(SaveFileAs(good).Written);
    EXPECT_EQ(CurFileName, good);
    // A text from no file: CR LF and the kludge line.
    EXPECT_EQ(TTestDir::Read(good), "\x01MSGPID: Palvor v1.60\r\nnew text\r\n");

    // A regular file stands where the path needs a directory, so creating the file fails even for
    // root, which a permission test would not ensure.
    const std::string bad = dir.Write("plain", "a regular file") + "/sub.msg";
    const TSaveResult failed = SaveFileAs(bad);
    EXPECT_FALSE(failed.Written);
    EXPECT_EQ(failed.Error, TFileError::Create);
    EXPECT_EQ(failed.Message, "Error creating file " + bad + ".");
    // The name of the last good save stays current, so a later plain save does not go to the path
    // that failed.
    EXPECT_EQ(CurFileName, good);
}

TEST_F(MessageFileTest, SavingKeepsThePermissionBits) {
    const std::string name = dir.Write("perm.msg", "old\n");
    // A new file under the common umask 022 would get 0644, so 0640 shows that the bits were taken
    // over from the old file.
    ASSERT_EQ(chmod(name.c_str(), 0640), 0);
    ASSERT_TRUE(LoadFile(name).Loaded);
    ASSERT_TRUE(SaveFile().Written);
    struct stat st {};
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    // The mask removes the file type from st_mode and leaves the permission bits together with
    // setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Runs save in a forked child (as the unprivileged user "nobody" when the
// tests run as root, so permissions bind) and returns its exit status.
template <typename F>
int InChild(bool dropRoot, F save) {
    // The child gets a copy of the loaded text and the globals, so it can save at once. What it
    // does to its user id, signals and limits ends with it and does not reach the other tests.
    const pid_t child = fork();
    if (child == 0) {
        // The group has to be changed first: once the user id is given up, the process may no
        // longer change its group. Status 2 tells a failed switch from a failed check, which
        // returns 1.
        if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        // _exit() skips the exit handlers and does not flush the stdio buffers inherited from the
        // parent, which would otherwise print their content twice.
        _exit(save());
    }
    int status = 0;
    // A failed fork, a failed wait and a child killed by a signal all give -1, which no exit
    // status can be, so such a case does not pass as success.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(MessageFileTest, UnwritableDirectoryKeepsTheOldFile) {
    const std::string name = dir.Write("ro/msg.txt", "old text\n");
    ASSERT_TRUE(LoadFile(name).Loaded);
    // The test directory itself must be open to the other user. Otherwise the save would fail for
    // lack of access to the path and not because of the read-only directory.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod((dir / "ro").c_str(), 0555), 0);
    ASSERT_EQ(chmod(name.c_str(), 0444), 0);
    Lines.SetLine(1, U"new text");
    // The result object exists only in the child, so it is checked there and comes back as exit
    // status 0 or 1.
    const int status = InChild(true, [&] {
        const TSaveResult result = SaveFile();
        return !result.Written && result.Error == TFileError::Create &&
                       result.Message == "Error creating file " + name + "."
                   ? 0
                   : 1;
    });
    // Removing a file needs write permission on its directory, so that is given back before the
    // checks, whatever they find.
    chmod((dir / "ro").c_str(), 0755);
    EXPECT_EQ(status, 0) << "the failed save was not reported";
    EXPECT_EQ(TTestDir::Read(name), "old text\n");
}

// A disk that fills up while the file is written: the size limit makes
// every write past it fail, as a full disk does.
TEST_F(MessageFileTest, FullDiskKeepsTheOldFileByteForByte) {
    const std::string old = "the old message\r\nsecond line\r\n";
    const std::string name = dir.Write("full.msg", old);
    ASSERT_TRUE(LoadFile(name).Loaded);
    // 1000 lines of 200 characters with CR LF make 202000 bytes, far beyond the limit of 4096 set
    // below, so the save breaks off in the middle of writing.
    SetText(std::vector<std::string>(1000, std::string(200, 'n')));
    const int status = InChild(false, [&] {
        // SIGXFSZ would end the process by default. Ignored, it lets the write return an error
        // that SaveFile() can report. The size limit binds root as well, so no change of user is
        // needed here.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const TSaveResult result = SaveFile();
        return !result.Written && result.Error == TFileError::Write &&
                       result.Message == "Error writing file " + name + "."
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0) << "the failed save was not reported as a write error";
    EXPECT_EQ(TTestDir::Read(name), old);
    EXPECT_EQ(CurFileName, name);
}

TEST(OverwritePrompt, ThreeLines) {
    EXPECT_EQ(OverwritePromptText("/tmp/a.msg"), "File /tmp/a.msg\nalredy exists\nOK to overwrite it?");
}

}  // namespace

// A file in another set is read into text and written back in its set,
// byte for byte when nothing was edited.
TEST_F(MessageFileTest, TextGoesBackInTheSetItCameIn) {
    // Each case holds the same text in another set, so one list of CP866 bytes serves for all. The
    // first case shows that UTF-8 content is recognized although CP866 was chosen and not forced.
    const struct {
        const char* what;
        std::string chosen;
        bool forced;
        std::string bytes;
        std::string charset;
        const char* eol;
    } cases[] = {
        {"UTF-8 by its content", Cp866Charset, false, "\x01MSGID: 1\n\xD0\x9F\xD1\x80\xD0\xB8\n> \xD0\xB6\n", "UTF-8", "\n"},
        {"KOI8-R chosen", "KOI8-R", false, "\x01MSGID: 1\n\xF0\xD2\xC9\n> \xD6\n", "KOI8-R", "\n"},
        {"CP1251 forced", "CP1251", true, "\x01MSGID: 1\r\n\xCF\xF0\xE8\r\n> \xE6\r\n", "CP1251", "\r\n"},
        {"CP866 as always", Cp866Charset, false, "\x01MSGID: 1\r\n\x8F\xE0\xA8\r\n> \xA6\r\n", "CP866", "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChosenCharset = c.chosen;
        CharsetForced = c.forced;
        // "/n" keeps the tearline rule away from the text and makes the save put the
        // identification line first. The MSGID line in the files does not prevent that, as it is
        // not a MSGPID line.
        ProgramArgs = {"msg", "/n"};
        const std::string name = dir.Write("msg.txt", c.bytes);
        const TLoadResult result = LoadFile(name);
        EXPECT_TRUE(result.Complete);
        EXPECT_EQ(MessageCharset, c.charset);
        EXPECT_EQ(StoredLines(), (std::vector<std::string>{"\x01MSGID: 1", "\x8F\xE0\xA8", "> \xA6"}));
        EXPECT_EQ(MessageFileBytes(), "\x01MSGPID: Palvor v1.60" + std::string(c.eol) + c.bytes)
            << "the kludge first, then the file as it came";
        // The set is named in the title only when it is not CP866. A room of 200 leaves a short
        // path uncut.
        EXPECT_EQ(MessageTitle(200), c.charset == "CP866" ? name : name + " [" + c.charset + "]");
    }
    ProgramArgs.clear();
    EXPECT_TRUE(LoadFile("").Loaded);
    EXPECT_EQ(MessageCharset, ChosenCharset) << "a new text takes the chosen set";
}

TEST_F(MessageFileTest, TheTitleKeepsTheCharsetWhenTheNameIsCut) {
    CurFileName = "/home/user/golded.msg";
    MessageCharset = Utf8Charset;
    // The name has 21 characters and " [UTF-8]" has 8, so 29 is the least room that shows both
    // whole. With 20 the name is cut to 12 characters. With 7 the set no longer fits and the cut
    // name stands alone.
    const struct {
        std::size_t room;
        const char* title;
    } cases[] = {
        {80, "/home/user/golded.msg [UTF-8]"},
        {29, "/home/user/golded.msg [UTF-8]"},
        {20, "/home/user/g [UTF-8]"},
        {7, "/home/u"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageTitle(c.room), c.title) << c.room;
    CurFileName.clear();
    // Without a name the blank in front of the bracket is dropped too.
    EXPECT_EQ(MessageTitle(80), "[UTF-8]");
    MessageCharset = Cp866Charset;
    CurFileName = "/home/user/golded.msg";
    EXPECT_EQ(MessageTitle(8), "/home/us");
}

TEST_F(MessageFileTest, OnlyTheIncompleteSourceNeedsAgreement) {
    // The line exceeds 4096 characters, so the store holds less than the file. Saving over that
    // same file would lose the rest, while a save under another name leaves it intact.
    const std::string cut = dir.Write("cut.txt", std::string(5000, 'x') + "\n");
    const std::string whole = dir.Write("whole.txt", "x\n");
    EXPECT_FALSE(LoadFile(cut).Complete);
    EXPECT_EQ(IncompleteSource, cut);
    EXPECT_TRUE(SaveLosesText(cut));
    EXPECT_FALSE(SaveLosesText(whole)) << "another name loses nothing";
    // A complete load clears the remembered name, so the warning does not outlive the text it was
    // about.
    EXPECT_TRUE(LoadFile(whole).Complete);
    EXPECT_FALSE(SaveLosesText(whole));
    EXPECT_TRUE(IncompleteSource.empty());
}

// Every byte a CP866 message can hold in a line (all but the line ends,
// the end mark and the tab, which reads as a blank) goes back as it came.
TEST_F(MessageFileTest, Cp866RoundTripIsByteExact) {
    std::string line, reversed;
    // Four of the 256 values are left out, which leaves 252 in the line. The second line holds
    // them in reverse, so each byte is also tried at the other end of a line and before other
    // neighbours.
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r' && b != 0x1A && b != '\t') line += static_cast<char>(b);
    reversed.assign(line.rbegin(), line.rend());
    const std::string bytes = line + "\r\n" + reversed + "\r\n";
    const std::string name = dir.Write("all.msg", bytes);
    const TLoadResult result = LoadFile(name);
    EXPECT_TRUE(result.Complete);
    EXPECT_EQ(result.Message, "");
    EXPECT_EQ(MessageCharset, Cp866Charset);
    ASSERT_EQ(Lines.Count(), 2);
    // The bytes were added in ascending order, so index 1 holds 01h, right behind the zero byte.
    EXPECT_EQ(Lines.LineRef(1)[1], U'\x01') << "a control byte stays that control character";
    EXPECT_EQ(UnwritableCharacters(), 0u);
    ASSERT_TRUE(SaveFile().Written);
    EXPECT_EQ(TTestDir::Read(name), bytes);
}

// Messages in other sets keep every character: nothing is reported on the
// load, and a save after an edit of one line leaves every other line's
// bytes as they were.
TEST_F(MessageFileTest, OtherSetsLoadWithNoReportAndSaveByteIdentical) {
    const struct {
        const char* charset;
        std::vector<std::string> lines;  // UTF-8
    } cases[] = {
        {"UTF-8", {"Hello,", "«Ёлка» — это… 5 € ’quoted’", "Sébastien, і ґ, 张三 😀 cafe\u0301", "--- GoldED+/LNX"}},
        {"KOI8-U", {"Привіт,", "і ї є ґ І Ї Є Ґ", "--- GoldED+/LNX"}},
        {"CP1251", {"Привет,", "«Ёлка» — № 5", "--- GoldED+/LNX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        ChosenCharset = c.charset;
        ProgramArgs = {"msg", "/n"};
        // The expected bytes come from the same codec, line by line. The test thus checks that
        // loading and saving preserve them, not that the codec's tables are correct.
        TTextCodec codec(c.charset);
        std::string bytes;
        std::vector<TText> text;
        for (const std::string& line : c.lines) {
            text.push_back(TextFromUtf8(line));
            codec.Encode(text.back(), bytes);
            bytes += "\n";
        }
        // The leading MSGPID line keeps the save from adding an identification line, so the saved
        // bytes can be compared directly. It is inserted in front of the expected text below for
        // the same reason.
        const std::string name = dir.Write("msg.txt", "\x01MSGPID: x\n" + bytes);
        const TLoadResult result = LoadFile(name);
        EXPECT_TRUE(result.Complete);
        EXPECT_EQ(result.Message, "");
        EXPECT_EQ(MessageCharset, c.charset);
        text.insert(text.begin(), U"\x01MSGPID: x");
        EXPECT_EQ(StoredText(), text);
        EXPECT_EQ(UnwritableCharacters(), 0u);

        Lines.SetLine(2, U"edited");
        ASSERT_TRUE(SaveFile().Written);
        EXPECT_EQ(TTestDir::Read(name), "\x01MSGPID: x\nedited\n" + bytes.substr(bytes.find('\n') + 1));
    }
    // Three wide characters of two columns each and one blank make 7, so the size of a text counts
    // columns, not characters.
    const TText wide = TextFromUtf8("张三 😀");
    EXPECT_EQ(wide.size(), 7u) << "wide characters take two columns";
}

// A typed character the single-byte set lacks is counted before the save,
// which then writes its closest form.
TEST_F(MessageFileTest, CharactersTheSetLacksAreCountedAndWrittenClosest) {
    ChosenCharset = "KOI8-U";
    ProgramArgs = {"msg", "/n"};
    // The byte A6h is the KOI8-U form of the first letter in the text set below. It loads with
    // nothing to count and is written back as the same byte.
    const std::string name = dir.Write("koi.msg", "\x01MSGPID: x\n\xA6\n");
    ASSERT_TRUE(LoadFile(name).Complete);
    EXPECT_EQ(UnwritableCharacters(), 0u);
    Lines.SetLine(2, TextFromUtf8("і € 张"));
    // The euro sign and the Chinese character are counted, the latter once although it fills two
    // columns. On the save they become "EUR" and "?", so a character may grow longer in the file.
    EXPECT_EQ(UnwritableCharacters(), 2u);
    ASSERT_TRUE(SaveFile().Written);
    EXPECT_EQ(TTestDir::Read(name), "\x01MSGPID: x\n\xA6 EUR ?\n");
}

// The limits of DOS are gone: long messages and long lines load whole.
TEST_F(MessageFileTest, A1200LineMessageAndA3000CharacterLineLoadWhole) {
    std::string bytes;
    for (int i = 1; i <= 1200; ++i) bytes += "> line " + std::to_string(i) + " of the quote\r\n";
    bytes += std::string(3000, 'w') + "\r\n";
    // The tearline already reads as the load would write it, so the tearline mode changes nothing
    // and the file has to come back byte for byte.
    bytes += "--- Palvor v1.60\r\n * Origin: x (2:5020/1)\r\n";
    const std::string name = dir.Write("long.msg", bytes);
    const TLoadResult result = LoadFile(name);
    EXPECT_TRUE(result.Complete);
    EXPECT_EQ(result.Message, "");
    // 1200 quoted lines, the long one, the tearline and the origin line make 1203; the long line
    // is number 1201.
    EXPECT_EQ(Lines.Count(), 1203);
    EXPECT_EQ(Lines.LineRef(1201), TText(3000, U'w'));
    EXPECT_TRUE(IncompleteSource.empty());
    ASSERT_TRUE(SaveFile().Written);
    EXPECT_EQ(TTestDir::Read(name), bytes);
}
