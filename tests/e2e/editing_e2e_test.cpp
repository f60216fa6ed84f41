// Editing through the real palvor binary in a pseudo-terminal: marking,
// the clipboard file and undo; word wrap, Justify and formatting around
// quotes; delete quoted text; abbreviations from a GoldED configuration
// beside the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/support/palvorpty.h"

namespace {

using TMs = std::chrono::milliseconds;

std::string RTrimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// xterm's keys with modifiers (2 Shift, 5 Ctrl).
const std::string ShiftRight = "\x1b[1;2C", ShiftDown = "\x1b[1;2B", CtrlIns = "\x1b[2;5~",
                  ShiftIns = "\x1b[2;2~", CtrlPgUp = "\x1b[5;5~", ShiftEnd = "\x1b[1;2F",
                  AltBackspace = "\x1b\x7f";

class EditingPty : public TPalvorPtyTest {
protected:
    // Starts the editor on a new message file and waits for its screen.
    void Start() {
        ASSERT_TRUE(TPalvorPtyTest::Start({(dir / "msg.txt").string()}));
        ASSERT_TRUE(pty.WaitForText("1:1")) << pty.ScreenUtf8();
        pty.WaitSettled(TMs(100));
        top = -1;
    }
    // Sends keys one at a time, each after the screen has settled, so an
    // Alt key's ESC is never read as part of the next key.
    void Keys(std::initializer_list<std::string> keys) {
        for (const std::string& k : keys) {
            pty.Send(k);
            pty.WaitSettled(TMs(30));
        }
    }
    // The text of screen row y inside the window: frame and scroll bar left out.
    std::string TextRow(int y) const { return RTrimmed(pty.RowCp866(y).substr(1, 78)); }
    // Finds the first text row by the text typed into it.
    int FindTop(const std::string& start) const {
        for (int y = 0; y < pty.Height(); ++y)
            if (TextRow(y).rfind(start, 0) == 0) return y;
        return -1;
    }
    // The text rows from `top` down to the first empty one.
    std::vector<std::string> TextRows() const {
        std::vector<std::string> rows;
        for (int y = top; y >= 0 && y < pty.Height() - 3 && !TextRow(y).empty(); ++y) rows.push_back(TextRow(y));
        return rows;
    }
    bool ClipboardIs(const std::string& bytes) {
        return pty.WaitFor([&] { return ReadFile(dir / "Block.tmp") == bytes; });
    }

    int top = -1;
};

}  // namespace

TEST_F(EditingPty, TypeMarkCopyPasteAndUndo) {
    Start();
    pty.Send("abc def");
    ASSERT_TRUE(pty.WaitForText("abc def")) << pty.ScreenUtf8();
    top = FindTop("abc def");
    Keys({e2ekeys::Enter});
    pty.Send("ghi jkl");
    ASSERT_TRUE(pty.WaitForText("ghi jkl"));

    // A stream block over two lines, then the same block as a column block.
    Keys({CtrlPgUp, ShiftDown, ShiftRight, ShiftRight, ShiftRight, CtrlIns});
    EXPECT_TRUE(ClipboardIs("abc def\r\nghi")) << ReadFile(dir / "Block.tmp");
    Keys({e2ekeys::F(5), CtrlIns});
    EXPECT_TRUE(ClipboardIs("abc\r\nghi\r\n")) << ReadFile(dir / "Block.tmp");
    Keys({e2ekeys::F(5)});

    // A new block within one line (away from the old block's ends), pasted
    // at the end of the first line.
    Keys({CtrlPgUp, e2ekeys::Right, e2ekeys::Right, e2ekeys::Right, e2ekeys::Right});
    Keys({ShiftRight, ShiftRight, ShiftRight, CtrlIns});
    EXPECT_TRUE(ClipboardIs("def")) << ReadFile(dir / "Block.tmp");
    Keys({e2ekeys::End, ShiftIns});
    EXPECT_TRUE(pty.WaitFor([&] { return TextRow(top) == "abc defdef"; })) << pty.ScreenUtf8();
    EXPECT_EQ(TextRow(top + 1), "ghi jkl");

    Keys({AltBackspace});
    EXPECT_TRUE(pty.WaitFor([&] { return TextRow(top) == "abc def"; })) << pty.ScreenUtf8();
    EXPECT_EQ(TextRow(top + 1), "ghi jkl");
    EXPECT_EQ(ReadFile(dir / "Block.tmp"), "def") << "undoing an insertion leaves the clipboard";
}

// A block moved towards the start is one undo step: one Undo gives back the
// five lines (the journal once took back only the insertion, and F2 then
// wrote the text without the block). Redo moves it again.
TEST_F(EditingPty, OneUndoTakesABlockMoveBackWholeAndRedoRepeatsIt) {
    WriteFile(dir / "msg.txt", "one\ntwo\nthree\nfour\nfive\n");
    Start();
    top = FindTop("one");
    ASSERT_GE(top, 0) << pty.ScreenUtf8();
    const std::vector<std::string> original{"one", "two", "three", "four", "five"};
    const std::vector<std::string> moved{"one", "four", "two", "three", "five"};
    const std::string ctrlK = e2ekeys::Ctrl('k');
    const auto gotoLine = [&](const char* line) {
        Keys({e2ekeys::Alt("g")});
        ASSERT_TRUE(pty.WaitForText("Line Number")) << pty.ScreenUtf8();
        Keys({line, e2ekeys::Enter});
        ASSERT_TRUE(pty.WaitForNoText("Line Number")) << pty.ScreenUtf8();
    };
    gotoLine("4");
    Keys({ctrlK, "b", e2ekeys::Down, ctrlK, "k"});
    gotoLine("2");
    Keys({ctrlK, "v"});
    ASSERT_TRUE(pty.WaitFor([&] { return TextRows() == moved; })) << pty.ScreenUtf8();

    Keys({AltBackspace});
    EXPECT_TRUE(pty.WaitFor([&] { return TextRows() == original; })) << pty.ScreenUtf8();
    Keys({e2ekeys::Ctrl('r')});
    EXPECT_TRUE(pty.WaitFor([&] { return TextRows() == moved; })) << pty.ScreenUtf8();
    Keys({AltBackspace});
    EXPECT_TRUE(pty.WaitFor([&] { return TextRows() == original; })) << pty.ScreenUtf8();

    Keys({e2ekeys::F(2)});
    EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "msg.txt") == "one\ntwo\nthree\nfour\nfive\n"; }))
        << ReadFile(dir / "msg.txt");
    EXPECT_TRUE(Quit());
}

TEST_F(EditingPty, ALongParagraphWrapsAndJustifiesWithOneUndoStepEach) {
    Start();
    const std::string paragraph =
        "When a long paragraph is typed into the editor every line is broken at the "
        "right margin of seventy seven columns, nothing lost and nothing split, and a "
        "blank typed at the margin leaves no stray line behind it; then Justify widens "
        "each line but the last to the margin exactly.";
    pty.Send(paragraph);
    ASSERT_TRUE(pty.WaitForText("exactly.")) << pty.ScreenUtf8();
    top = FindTop("When a long");
    const std::vector<std::string> wrapped = TextRows();
    ASSERT_GE(wrapped.size(), 3u);
    std::string joined;
    for (const std::string& row : wrapped) {
        EXPECT_LE(row.size(), 76u) << row;
        joined += row + " ";
    }
    EXPECT_EQ(Words(joined), Words(paragraph));

    // The last wrap is one step: the typing after it, then the wrap itself,
    // which takes the carried text back onto its line.
    Keys({AltBackspace, AltBackspace});
    // Both steps undone: one row fewer, the carried word back on the row above.
    EXPECT_TRUE(pty.WaitFor([&] {
        const std::vector<std::string> rows = TextRows();
        return rows.size() == wrapped.size() - 1 && rows.back().size() > 76;
    })) << pty.ScreenUtf8();
    const std::vector<std::string> unwrapped = TextRows();
    EXPECT_EQ(std::vector<std::string>(unwrapped.begin(), unwrapped.end() - 1),
              std::vector<std::string>(wrapped.begin(), wrapped.end() - 2));
    EXPECT_EQ(unwrapped.back().rfind(wrapped[wrapped.size() - 2], 0), 0u) << unwrapped.back();
    EXPECT_GT(unwrapped.back().size(), 76u) << "the carried word is back on its line";

    // Type the rest again, mark the paragraph's lines and justify them.
    Keys({CtrlPgUp});
    pty.Send(std::string("\x1b[6;5~"));  // Ctrl-PgDn: the end of the text
    pty.WaitSettled(TMs(30));
    pty.Send(" once more.");
    ASSERT_TRUE(pty.WaitForText("once more.")) << pty.ScreenUtf8();
    const std::vector<std::string> before = TextRows();
    Keys({CtrlPgUp});
    for (std::size_t i = 1; i < before.size(); ++i) Keys({ShiftDown});
    Keys({ShiftEnd, e2ekeys::Alt("j")});
    EXPECT_TRUE(pty.WaitFor([&] { return TextRow(top).size() == 77; })) << pty.ScreenUtf8();
    const std::vector<std::string> justified = TextRows();
    ASSERT_EQ(justified.size(), before.size());
    std::string beforeText, justifiedText;
    for (std::size_t i = 0; i < justified.size(); ++i) {
        if (i + 1 < justified.size()) {
            EXPECT_EQ(justified[i].size(), 77u) << justified[i];
        }
        beforeText += before[i] + " ";
        justifiedText += justified[i] + " ";
    }
    EXPECT_EQ(Words(justifiedText), Words(beforeText));

    Keys({AltBackspace});
    EXPECT_TRUE(pty.WaitFor([&] { return TextRows() == before; })) << pty.ScreenUtf8();
}

TEST_F(EditingPty, AbbreviationsFromTheGoldedConfigurationExpandWhileTyping) {
    std::ofstream(dir / "golded.cfg", std::ios::binary) << "; completions\r\n"
                                                           "  editcompletion \"btw\" \"by the way\"\r\n";
    Start();
    pty.Send("I said btw, it works");
    EXPECT_TRUE(pty.WaitForText("I said by the way, it works")) << pty.ScreenUtf8();
}

// Deleting the quote is an edit: leaving asks to save, and Yes writes the
// text without it.
TEST_F(EditingPty, DeleteQuotedTextMarksTheTextModified) {
    std::ofstream(dir / "msg.txt", std::ios::binary) << "Hi\r\n> quoted\r\n> more\r\n\r\nbye\r\n";
    Start();
    Keys({e2ekeys::Down, e2ekeys::Alt("z")});
    ASSERT_TRUE(pty.WaitForNoText("quoted")) << pty.ScreenUtf8();
    Keys({e2ekeys::Esc});
    ASSERT_TRUE(pty.WaitForText("Save?")) << pty.ScreenUtf8();
    Keys({"y"});
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(dir / "msg.txt"), "Hi\r\n\r\nbye\r\n");
}

// Left alignment of a block with a quote and the reply: the quote keeps its
// mark on every line, the empty line stays, hyphenated words (Latin and
// Cyrillic in CP866) stay whole, and one undo brings the lines back.
TEST_F(EditingPty, FormattingKeepsQuotesAndHyphenatedWords) {
    const std::string original = " AB> Can someone send me an e-mail\r\n AB> about it?\r\n\r\n"
                                 "Yes, \xAA\xE2\xAE-\xAD\xA8\xA1\xE3\xA4\xEC will - soon.\r\nThanks\r\n";
    std::ofstream(dir / "msg.txt", std::ios::binary) << original;
    Start();
    Keys({CtrlPgUp, ShiftDown, ShiftDown, ShiftDown, ShiftDown, ShiftEnd, e2ekeys::Alt("l")});
    ASSERT_TRUE(pty.WaitForText("about it? ")) << pty.ScreenUtf8();
    Keys({e2ekeys::F(2)});
    const auto saved = [&] {
        std::string text = ReadFile(dir / "msg.txt");
        std::string out;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find("\r\n", at);
            if (end == std::string::npos) end = text.size();
            out += RTrimmed(text.substr(at, end - at)) + "|";
            at = end + 2;
        }
        return out;
    };
    const std::string formatted =
        " AB> Can someone send me an e-mail about it?||Yes, \xAA\xE2\xAE-\xAD\xA8\xA1\xE3\xA4\xEC will - soon. Thanks|";
    EXPECT_TRUE(pty.WaitFor([&] { return saved() == formatted; })) << saved();

    Keys({AltBackspace, e2ekeys::F(2)});
    EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "msg.txt") == original; })) << saved();
    Keys({e2ekeys::Esc});
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
}
