// Pastes from the terminal: one insertion, exactly as pasted, whatever
// the typing options say, one undo step, refused whole past the limits.

#include "state/config.h"
#include "tests/support/editorfixture.h"

namespace {

class PasteTest : public EditorTest {
protected:
    ~PasteTest() override {
        MacroTable = TMacroTable{};
        Overwrite = false;
    }
    void Paste(const std::string& text, bool tooLong = false) {
        TEvent event;
        event.what = evPaste;
        event.paste.text = TextFromCp866(text);
        event.paste.tooLong = tooLong;
        editor->HandleEvent(event);
        EXPECT_EQ(event.what, evNothing);
    }
};

TEST_F(PasteTest, LinesGoInExactlyAsPastedAsOneUndoStep) {
    // Everything that acts on typing is on: auto indent, wrap at a narrow
    // margin, overwrite, a macro on the key of "a".
    EditorOptions.EditorFlags = efAutoIndent;
    EditorOptions.AutoWrap = 1;
    EditorOptions.RightMargin = 10;
    Overwrite = true;
    MacroTable[0] = TMacroEntry{0x1E61, "MACRO"};
    SetText({"    ab|cd", "next"}, 7);
    Paste("  first line is long\r\n    second\n\tthird\rlast a");
    EXPECT_EQ(Text(), (std::vector<std::string>{"    ab|  first line is long", "    second", "\tthird", "last acd",
                                                "next"}));
    EXPECT_EQ(editor->Doc.Block, (TRect{7, 1, 6, 4})) << "marked as the block, like Paste";
    EXPECT_EQ(editor->Doc.CurX, 6);
    EXPECT_EQ(editor->Doc.CurY, 4) << "the cursor after the pasted text";
    EXPECT_TRUE(editor->Doc.Modified);

    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"    ab|cd", "next"}));
    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"    ab|cd", "next"})) << "one step undid it all";
}

TEST_F(PasteTest, LineEndsOfEveryKind) {
    struct { std::string text; std::vector<std::string> lines; } cases[] = {
        {"one", {"xonez"}},
        {"one\r\n", {"xone", "z"}},
        {"\n\n", {"x", "", "z"}},
        {"a\r\rb", {"xa", "", "bz"}},
        {"a\n\rb", {"xa", "", "bz"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetText({"xz"}, 1);
        Paste(c.text);
        EXPECT_EQ(Text(), c.lines);
    }
}

TEST_F(PasteTest, RefusedWholePastTheLimits) {
    struct { const char* name; std::string text; bool tooLong; } cases[] = {
        {"a line too long", "ok\n" + std::string(TLineStore::MaxLineLength - 1, 'x'), false},  // with "cd": one too many
        {"too many lines", std::string(Lines.Capacity(), '\n'), false},
        {"more than the terminal parser keeps", "short", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetText({"abcd", "efgh"}, 2);
        editor->Doc.Modified = false;
        dialogs.clear();
        Paste(c.text, c.tooLong);
        EXPECT_EQ(Text(), (std::vector<std::string>{"abcd", "efgh"}));
        EXPECT_FALSE(editor->Doc.Modified);
        EXPECT_EQ(dialogs, std::vector<int>{dlgOutOfMemory});
        EXPECT_EQ(editor->Doc.CurX, 2);
    }
}

TEST_F(PasteTest, EndsAPendingPrefixAndKeepsTheSoftLineBreakOut) {
    SetText({""});
    Key(kbCtrlK);
    Paste("\x8D\xA5");   // "Не" in CP866: its first letter is FidoNet's soft line break
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::None);
    EXPECT_EQ(Text(), (std::vector<std::string>{"H\xA5"}));
}

}  // namespace
