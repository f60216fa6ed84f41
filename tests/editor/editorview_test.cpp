// Building the editor view: the start text, the "-N" start line with the
// header-block rule, and ChangeBounds.

#include "document/columnlimits.h"
#include "system/cp866.h"
#include "document/headerblock.h"
#include "tests/support/editorfixture.h"

namespace {

class EditorConstruction : public EditorTest {
protected:
    // A second view on the same program, built as the window builds it.
    TMessageEditor* Build(const std::string& fileName) {
        auto* view = new TMessageEditor(TRect(0, 0, Width, Height), nullptr, nullptr, nullptr, fileName);
        // The view is handed to the program group, and the plain pointer returned is just for
        // looking at it.
        program.Insert(view);
        return view;
    }
    // Builds a file with 7 header lines, the \xFE mark and six fields, followed by the numbered
    // text lines. Each text line names its own number, which makes a shifted start line easy to
    // see.
    std::string MessageWithHeader(int textLines) const {
        std::string bytes = "\xFE\r\nFrom\r\n1:2/3\r\nTo\r\n4:5/6\r\nSubject\r\nAREA\r\n";
        for (int i = 1; i <= textLines; ++i) bytes += "text " + std::to_string(i) + "\r\n";
        return bytes;
    }
};

TEST_F(EditorConstruction, StartLineCountsTheHeaderLines) {
    const std::string name = dir.Write("msg.txt", MessageWithHeader(20));
    // The arguments are read while the view is built, so they have to be in place before Build.
    ProgramArgs = {name, "-N15"};
    TMessageEditor* view = Build(name);
    EXPECT_EQ(view->Doc.CurY, 8);
    EXPECT_EQ(Cp866FromText(Lines.GetLine(8)), "text 8");
    // The working copy has to be that of the start line too, or the first edit would begin from
    // another line's text.
    EXPECT_EQ(Cp866FromText(WorkLine), "text 8");
    EXPECT_EQ(view->Doc.FileName, name);
    EXPECT_FALSE(view->Doc.Modified);
}

TEST_F(EditorConstruction, LastStartLineArgumentWinsAndIsKeptInRange) {
    const std::string name = dir.Write("plain.txt", "a\r\nb\r\nc\r\n");
    const struct {
        std::vector<std::string> args;
        int line;
    } cases[] = {
        {{name, "-n2"}, 2}, {{name, "-N3", "-N1"}, 1}, {{name, "-N99"}, 3}, {{name, "-Nx"}, 1}, {{name, "-N-4"}, 1},
    };
    for (const auto& c : cases) {
        ProgramArgs = c.args;
        EXPECT_EQ(Build(name)->Doc.CurY, c.line) << c.args.back();
    }
}

TEST_F(EditorConstruction, AMissingFileStartsAOneBlankLineText) {
    CurFileName = "new.txt";
    TMessageEditor* view = Build(dir / "new.txt");
    // A new text has one line holding a single blank rather than no lines at all.
    EXPECT_EQ(Text(), (std::vector<std::string>{" "}));
    // The document gets no name because nothing was loaded, while CurFileName keeps the name that
    // was set before.
    EXPECT_TRUE(view->Doc.FileName.empty());
    EXPECT_EQ(CurFileName, "new.txt");
    EXPECT_FALSE(view->Doc.BlockMarked());
    EXPECT_TRUE(view->Doc.BlockShown);
    EXPECT_EQ(view->Doc.EditMode, emText);
}

TEST_F(EditorConstruction, ANameThatCannotBeReadIsReportedAndStartsANewText) {
    dialogs.clear();
    TMessageEditor* view = Build(dir.Path());  // a directory stands under the name
    // The error is only noted during construction and is shown by ShowStartMessages, so that call
    // must follow once the view can be drawn over.
    EXPECT_TRUE(dialogs.empty()) << "shown once the screen is complete";
    view->ShowStartMessages();
    EXPECT_EQ(dialogs, (std::vector<int>{dlgReadError}));
    EXPECT_EQ(Text(), (std::vector<std::string>{" "}));
    EXPECT_TRUE(view->Doc.FileName.empty());
    dialogs.clear();
    Build(dir / "missing.txt");
    EXPECT_TRUE(dialogs.empty()) << "a new file is no error";
}

TEST_F(EditorConstruction, ChangeBoundsKeepsTheScrollOffsetsInRange) {
    SetText({"1", "2", "3", "4", "5", "6", "7", "8"}, MaxCursorColumn - Width, 8);
    // Both offsets are set beyond their limits. With 8 lines the largest DeltaY is 8 - Height,
    // which puts the last line on the bottom row; the largest DeltaX leaves the last cursor column
    // at the right edge.
    editor->DeltaY = 5;
    editor->DeltaX = MaxCursorColumn;
    editor->ChangeBounds(TRect(0, 0, Width, Height));
    EXPECT_EQ(editor->DeltaY, 8 - Height);
    EXPECT_EQ(editor->DeltaX, MaxCursorColumn - Width);
}

}  // namespace
