// Paste From File and Paste As UUE on a chosen file: the lines they insert
// between the import lines or UU-encoded, the block and the clipboard they
// leave, one undo step each, and the refusals that leave the text alone.

#include "document/insertfile.h"

#include "system/charset.h"
#include "system/cp866.h"
#include "state/globals.h"
#include "state/goldedcfg.h"
#include "tests/support/editorfixture.h"
#include "text/unicode.h"

namespace {

using TLines = std::vector<std::string>;

class InsertFileTest : public EditorTest {
protected:
    // Each test gets a new fixture, so the templates are back at these values even after a test
    // that sets its own. The file's name replaces @file in either case of letters.
    InsertFileTest() {
        ImportBegin = U"> begin @file";
        ImportEnd = U"> end @FILE!";
    }
    // The name may hold a directory, as in "dir/f.txt"; the import lines are then expected to show
    // just its last part.
    std::string File(const std::string& name, const std::string& bytes) const { return files.Write(name, bytes); }

    // The text, the cursor and the block mode are as before; the message
    // asked for was `dialog`.
    void ExpectRefused(const TLines& before, int dialog) {
        EXPECT_EQ(Text(), before);
        EXPECT_FALSE(editor->Doc.Modified);
        // The list must hold this one message and no other, so a test with several refusals has to
        // clear dialogs before each.
        EXPECT_EQ(dialogs, std::vector<int>{dialog});
    }

    TTestDir files;
};

struct TFramedCase {
    const char* name;
    std::string bytes;
    std::string beginTemplate;
    std::string endTemplate;
    TLines inserted;  // the lines in front of the cursor's line
};

// Every line break starts another line, so "a\n" gives "a" and an empty line, and an empty file
// still gives one empty line. An empty template likewise leaves an empty line instead of being
// left out. The byte 8Dh turns into a Latin H, its neighbour 8Ch stays, and just the first @file
// of a template is replaced.
const TFramedCase FramedCases[] = {
    {"TwoLines", "a\r\nb", "> begin @file", "> end @FILE!", {"> begin f.txt", "a", "b", "> end f.txt!"}},
    {"EmptyFile", "", "> begin @file", "> end @FILE!", {"> begin f.txt", "", "> end f.txt!"}},
    {"EndingWithALineBreak", "a\n", "> begin @file", "> end @FILE!", {"> begin f.txt", "a", "", "> end f.txt!"}},
    {"SoftCrBecomesH", "\x8D\x8Dx\x8C", "[@File]", "[/@FILE]", {"[f.txt]", "HHx\x8C", "[/f.txt]"}},
    {"TemplateWithoutName", "a", "--- cut ---", "--- end ---", {"--- cut ---", "a", "--- end ---"}},
    {"NameTwiceFirstReplaced", "a", "@file and @file", "", {"f.txt and @file", "a", ""}},
};

}  // namespace

TEST_F(InsertFileTest, PasteFromPutsTheFileBetweenTheImportLines) {
    for (const TFramedCase& c : FramedCases) {
        SCOPED_TRACE(c.name);
        ImportBegin = TextFromCp866(c.beginTemplate);
        ImportEnd = TextFromCp866(c.endTemplate);
        // The cursor stands inside "two" to show that the line is not split: the inserted lines go
        // in front of it and the cursor moves to column 0.
        SetText({"one", "two"}, 2, 2);
        const std::string name = File("dir/f.txt", c.bytes);
        ASSERT_TRUE(editor->Doc.InsertFramedFile(name));

        TLines expected = {"one"};
        expected.insert(expected.end(), c.inserted.begin(), c.inserted.end());
        expected.push_back("two");
        EXPECT_EQ(Text(), expected);
        EXPECT_EQ(editor->Doc.CurX, 0);
        EXPECT_EQ(editor->Doc.CurY, 2);
        // The block ends at column 0 of the line after the insertion. For TwoLines four lines go
        // in as 2 to 5, and the block runs from (0, 2) to (0, 6), the start of "two".
        const int last = 2 + static_cast<int>(c.inserted.size());
        EXPECT_EQ(editor->Doc.Block, TRect(0, 2, 0, last)) << "the inserted lines are the block";
        EXPECT_TRUE(editor->Doc.BlockShown);
        EXPECT_TRUE(editor->Doc.Modified);
        // The clipboard must hold the whole framed text, import lines included, and not just the
        // file's content.
        EXPECT_EQ(ClipboardBytes(), Cp866FromText(ImportFramedText(c.bytes, name, ImportBegin, ImportEnd)));

        editor->SendCommand(cmUndo);
        EXPECT_EQ(Text(), (TLines{"one", "two"})) << "one undo step takes it out";
    }
    EXPECT_TRUE(dialogs.empty());
}

// The inserted file is decoded like the message, nothing replaced: UTF-8
// by its content, else in the message's set; the 8Dh rule holds for CP866
// messages only.
TEST_F(InsertFileTest, PasteFromDecodesTheFileLikeTheMessage) {
    // In CP866 the byte 8Dh is the Cyrillic Н, so in a CP866 message even a Н decoded from UTF-8
    // comes out as a Latin H. In the last case 8Fh 8Dh is not valid UTF-8 and is read as CP866,
    // yet its Н stays because the message is not CP866.
    const struct {
        const char* what;
        const char* messageCharset;
        std::string bytes;
        const char* line;  // UTF-8
    } cases[] = {
        {"UTF-8 file into a CP866 message", "CP866", "П«Н张", "П«H张"},
        {"KOI8-R file into a KOI8-R message", "KOI8-R", "\xF0\xEE", "ПН"},
        {"KOI8-U file into a KOI8-U message", "KOI8-U", "\xA6\xA7\xA4\xAD", "іїєґ"},
        {"CP866 file into a UTF-8 message", "UTF-8", "\x8F\x8D", "ПН"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageCharset = c.messageCharset;
        SetText({"one"}, 0, 1);
        ASSERT_TRUE(editor->Doc.InsertFramedFile(File("f.txt", c.bytes)));
        // Two import lines, the one line of the file and the old "one" make four.
        ASSERT_EQ(Lines.Count(), 4);
        EXPECT_EQ(Lines.GetLine(1), U"> begin f.txt");
        EXPECT_EQ(Lines.GetLine(2), TextFromUtf8(c.line));
    }
    // The charset is global and would otherwise carry over from the last case.
    MessageCharset = Cp866Charset;
}

// The cursor is in the middle of "abc", but column mode neither splits that line nor pastes at its
// column; the insertion switches the mode off.
TEST_F(InsertFileTest, PasteFromInAColumnBlockStillInsertsWholeLines) {
    SetText({"abc"}, 2, 1);
    editor->Doc.ColumnBlock = true;
    ASSERT_TRUE(editor->Doc.InsertFramedFile(File("f.txt", "x\r\n")));
    EXPECT_EQ(Text(), (TLines{"> begin f.txt", "x", "", "> end f.txt!", "abc"}));
    EXPECT_FALSE(editor->Doc.ColumnBlock);
}

// In "#0V%T" the # is the length 3 plus 32, and the four characters are the 6-bit groups 16, 54, 5
// and 52 of "Cat", each plus 32. The line with a lone ` has length 0 and closes the data.
TEST_F(InsertFileTest, PasteAsUueSplitsTheLineAtTheCursor) {
    SetText({"abcdef", "next"}, 3, 1);
    editor->Doc.ColumnBlock = true;
    ASSERT_TRUE(editor->Doc.InsertUueFile(File("in/A.TXT", "Cat")));
    EXPECT_EQ(Text(), (TLines{"abc", "section 1 of file A.TXT <DudUziv By Palvor>", "begin 644 A.TXT", "#0V%T", "`",
                              "end", "def", "next"}));
    EXPECT_FALSE(editor->Doc.BlockMarked()) << "the encoded text is not left marked";
    EXPECT_FALSE(editor->Doc.ColumnBlock);
    EXPECT_EQ(editor->Doc.CurX, 3);
    EXPECT_EQ(editor->Doc.CurY, 1);
    EXPECT_TRUE(editor->Doc.Modified);

    editor->SendCommand(cmUndo);
    EXPECT_EQ(Text(), (TLines{"abcdef", "next"}));
}

TEST_F(InsertFileTest, PasteAsUueKeepsTheSoftCrByte) {
    SetText({""});
    ASSERT_TRUE(editor->Doc.InsertUueFile(File("b", std::string("\0\x8D\xFF", 3))));
    EXPECT_EQ(Lines.GetLine(4), U"#`(W_");
}

TEST_F(InsertFileTest, RefusedWholeAtTheLineStoreLimits) {
    struct TCase {
        const char* name;
        int textLines;
        std::string bytes;
        bool uue;
        int linesAfter;  // 0: refused
    };
    const std::string tenLines = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10";
    // Ten lines and two import lines are 12, so 99988 lines reach 100000 exactly and 99989 go one
    // over. The 225 bytes encode to 5 data lines of 45 plus 4 framing lines, and splitting the
    // cursor's line adds one more: 99991 + 10 = 100001. In the last case the file is smaller than
    // in the one before, but encoding makes four characters of every three bytes and adds a length
    // mark and a break per line.
    const TCase cases[] = {
        {"OverTheLineCount", 99989, tenLines, false, 0},
        {"ExactlyTheLineCount", 99988, tenLines, false, 100000},
        {"LineOver4096", 1, std::string(4097, 'x'), false, 0},
        {"LineOf4096", 1, std::string(4096, 'x'), false, 4},
        {"UueOverTheLineCount", 99991, std::string(45 * 5, 'u'), true, 0},
        {"OverTheTransferLimit", 1, std::string(65001, 'x'), false, 0},
        {"UueOverTheTransferLimit", 1, std::string(47000, 'x'), true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one editor, so text, undo log, cursor, block and flags are all set anew;
        // a leftover from an accepted case would spoil the checks of a refusal.
        Lines.Clear();
        UndoLog.Clear();
        for (int i = 1; i <= c.textLines; ++i) Lines.SetLine(i, U"line");
        editor->Doc.CurX = 2;
        editor->Doc.CurY = 1;
        editor->Doc.ColumnBlock = true;
        editor->Doc.BlockShown = false;
        editor->Doc.Modified = false;
        editor->Doc.UnmarkBlock();
        dialogs.clear();
        const TLines before = Text();
        const std::string name = File("big", c.bytes);
        const bool done = c.uue ? editor->Doc.InsertUueFile(name) : editor->Doc.InsertFramedFile(name);
        EXPECT_EQ(done, c.linesAfter != 0);
        if (done) {
            EXPECT_EQ(Lines.Count(), c.linesAfter);
            // What follows checks refusals only.
            continue;
        }
        ExpectRefused(before, dlgOutOfMemory);
        EXPECT_EQ(editor->Doc.CurX, 2) << "the cursor stays";
        EXPECT_TRUE(editor->Doc.ColumnBlock) << "the block mode stays";
        EXPECT_FALSE(editor->Doc.BlockShown);
        EXPECT_FALSE(editor->Doc.BlockMarked());
        EXPECT_EQ(UndoLog.Count(), 0) << "nothing journalled";
    }
}

TEST_F(InsertFileTest, FileErrorsShowTheMessageAndChangeNothing) {
    SetText({"keep"});
    EXPECT_FALSE(editor->Doc.InsertFramedFile(files.Path())) << "a directory cannot be read as a file";
    ExpectRefused({"keep"}, dlgReadError);

    dialogs.clear();
    EXPECT_FALSE(editor->Doc.InsertUueFile(files / "vanished"));
    ExpectRefused({"keep"}, dlgReadError);

    dialogs.clear();
    // The source file can be read here; what fails is creating a file under ProgramDir, and that
    // has to happen before the text is touched.
    ProgramDir = files / "no-such-dir/";
    EXPECT_FALSE(editor->Doc.InsertFramedFile(File("f", "a")));
    ExpectRefused({"keep"}, dlgCreateError);
}
