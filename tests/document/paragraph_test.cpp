// The paragraph commands on a marked block.

#include <filesystem>

#include "document/formatblock.h"
#include "system/files.h"
#include "tests/document/typingfixture.h"

namespace {

class Paragraph : public TypingTest {
protected:
    Paragraph() {
        EditorOptions.ParagraphIndent = 0;
        EditorOptions.LeftMargin = 0;
        EditorOptions.RightMargin = 77;
    }
    void Mark(TPoint a, TPoint b) { editor->Doc.Block = TRect(a, b); }
};

TEST_F(Paragraph, AlignsTheBlocksWholeLines) {
    struct Case {
        const char* name;
        std::uint16_t command;
        int indent, left, right;
        std::vector<std::string> lines;
        TRect block;
        std::vector<std::string> result;
    } cases[] = {
        {"JustifyJoinsIntoOneParagraph", cmJustify, 2, 0, 22,
         {"one two three", "four five six", "seven eight", "after"}, TRect(3, 1, 2, 3),
         {"  one  two  three four", "five six seven eight", "after"}},
        {"CenterOneWord", cmAlignCenter, 0, 0, 11, {"abc"}, TRect(0, 1, 1, 1), {"    abc"}},
        {"RightOneWord", cmAlignRight, 0, 0, 6, {"abc"}, TRect(1, 1, 0, 1), {"   abc"}},
        {"LeftWithMargin", cmAlignLeft, 4, 2, 10, {"aa bb", "cc dd ee"}, TRect(0, 1, 3, 2),
         {"  aa bb ", "  cc dd ee "}},
        {"HyphenStaysInItsWord", cmAlignLeft, 0, 0, 77, {"send e-mail -"}, TRect(0, 1, 4, 1), {"send e-mail - "}},
        {"QuoteAndReplyStaySeparate", cmAlignLeft, 0, 0, 10, {"> aa bb cc", "> dd", "me too", "end"},
         TRect(0, 1, 0, 4), {"> aa bb cc ", "> dd ", "me too ", "end"}},
        {"BlockEndingAtColumn0LeavesThatLineOut", cmAlignRight, 0, 0, 6, {"ab", "cd", "ef"},
         TRect(0, 1, 0, 3), {" ab cd", "ef"}},
        {"EndsInAnyOrder", cmAlignRight, 0, 0, 6, {"ab", "cd", "ef"}, TRect(0, 3, 1, 2), {"ab", "    cd", "ef"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorOptions.ParagraphIndent = static_cast<std::uint8_t>(c.indent);
        EditorOptions.LeftMargin = static_cast<std::uint8_t>(c.left);
        EditorOptions.RightMargin = static_cast<std::uint8_t>(c.right);
        Load(c.lines, 0, 1);
        editor->Doc.Block = c.block;
        Command(c.command);
        EXPECT_EQ(Text(), c.result);
        EXPECT_TRUE(editor->Doc.Modified);
        EXPECT_EQ(Cursor(), (TPoint{0, std::min(c.block.a.y, c.block.b.y)}));
    }
}

TEST_F(Paragraph, OneUndoBringsTheLinesBack) {
    const std::vector<std::string> lines{"one two", "three", "four"};
    Load(lines, 0, 1);
    Mark({0, 1}, {3, 2});
    EditorOptions.RightMargin = 11;
    Command(cmAlignCenter);
    EXPECT_EQ(Text(), (std::vector<std::string>{"  one two", "   three", "four"}));
    Command(cmUndo);
    EXPECT_EQ(Text(), lines);
    EXPECT_EQ(editor->Doc.Block, TRect(0, 1, 3, 2));  // as it was marked
}

TEST_F(Paragraph, NothingWithoutABlock) {
    Load({"abc"}, 0, 1);
    editor->Doc.FormatParagraphs(TAlignKind::Right);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc"}));
    EXPECT_FALSE(editor->Doc.Modified);
}

// The formatting needs no file: it works without a settings directory and
// leaves the clipboard file alone.
TEST_F(Paragraph, NoFileIsWrittenOrNeeded) {
    ASSERT_TRUE(WriteFileSafely(ClipboardFileName(), "kept", TFileKind::Private) == TWriteResult::Ok);
    Load({"abc", "def"}, 0, 1);
    Mark({0, 1}, {3, 2});
    Command(cmJustify);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc def"}));
    std::string clip;
    ASSERT_TRUE(ReadFileBytes(ClipboardFileName(), clip, TFileKind::Private));
    EXPECT_EQ(clip, "kept");
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string(), "Block.tmp") << entry.path();

    ProgramDir = dir.Path() + "/missing/";
    Load({"abc", "def"}, 0, 1);
    Mark({0, 1}, {3, 2});
    Command(cmJustify);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc def"}));
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace
