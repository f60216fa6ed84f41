// Keyboard macros in the editor view: the table lookup, typed texts with
// the block and undo, "$EXIT", and "$RUN" running a real shell command on
// the saved file (a name built to break unquoted command lines).

#include <filesystem>

#include "document/macros.h"
#include "state/undojournal.h"
#include "system/cp866.h"
#include "tests/support/editorfixture.h"

namespace {

// Entries are filled in from the front and the rest stay value-initialized, which leaves them
// free. The loop does no bounds check of its own, so the list must fit the table.
TMacroTable Table(std::initializer_list<TMacroEntry> entries) {
    TMacroTable table{};
    std::size_t i = 0;
    for (const TMacroEntry& e : entries) table[i++] = e;
    return table;
}

// The lookup runs from the front and stops at the first entry with key 0. Of the two kbF4 entries
// the earlier one therefore wins, and kbF9 behind the free entry is not found.
TEST(MacroTable, FirstMatchBeforeTheFirstFreeEntry) {
    const TMacroTable table = Table({{kbF4, "first"}, {kbF8, "eight"}, {kbF4, "second"}, {0, ""}, {kbF9, "hidden"}});
    ASSERT_NE(FindMacro(table, kbF4), nullptr);
    EXPECT_EQ(FindMacro(table, kbF4)->Text, "first");
    EXPECT_EQ(FindMacro(table, kbF8)->Text, "eight");
    EXPECT_EQ(FindMacro(table, kbF9), nullptr) << "a free entry ends the table";
    // Key 0 marks a free entry, so it must not match one, although the table holds such an entry
    // here.
    EXPECT_EQ(FindMacro(table, 0), nullptr);
    // Both kbF4 entries count, so it is F4, F8 and F4 again; the entry behind the free one does
    // not.
    EXPECT_EQ(UsedMacroCount(table), 3);
    TMacroTable full{};
    // With no free entry at all, both the count and the lookup have to stop at the table size. Key
    // i + 1 sits at index i, so key 25 is found at index 24.
    for (int i = 0; i < MacroCount; ++i) full[static_cast<std::size_t>(i)] = {static_cast<std::uint16_t>(i + 1), "x"};
    EXPECT_EQ(UsedMacroCount(full), MacroCount);
    ASSERT_NE(FindMacro(full, 25), nullptr);
}

// "$EXIT" has to be the whole text, so one trailing blank turns it into plain text. "$RUN" only
// has to start the text. Both are matched without regard to case.
TEST(MacroTable, KindOfText) {
    const std::vector<std::pair<const char*, TMacroKind>> cases = {
        {"$EXIT", TMacroKind::Exit},      {"$exit", TMacroKind::Exit},       {"$Exit ", TMacroKind::Text},
        {"say $exit", TMacroKind::Text},  {"$RUN ls", TMacroKind::Run},      {"$run", TMacroKind::Run},
        {"echo $RUN", TMacroKind::Text},  {"cost $running", TMacroKind::Text}, {"", TMacroKind::Text},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(MacroKind(text), kind) << '"' << text << '"';
}

// The four characters of "$RUN" are dropped and the rest is kept as written, a leading blank
// included. The first @FILE, in either case, becomes the name in single quotes.
TEST(MacroTable, CommandLineQuotesTheFileNameOnce) {
    // A quote inside the name closes the quoted part, stands escaped as \' and opens it again:
    // b;'c becomes b;'\''c.
    EXPECT_EQ(MacroCommandLine("$RUN sort @file", "/m/a b;'c.txt"), " sort '/m/a b;'\\''c.txt'");
    EXPECT_EQ(MacroCommandLine("$RUNwc @FILE @FILE", "/m/x"), "wc '/m/x' @FILE") << "only the first";
    EXPECT_EQ(MacroCommandLine("$RUN date", "/m/x"), " date");
    EXPECT_EQ(MacroCommandLine("$RUN", "/m/x"), "");
    // An empty name still yields '', so the command gets an empty argument instead of one argument
    // fewer.
    EXPECT_EQ(MacroCommandLine("$RUN cat @File", ""), " cat ''");
}

// MacroTable is shared by the whole test program, so it is emptied both before and after each test
// to keep a macro from leaking into the next one.
class MacroKeyTest : public EditorTest {
protected:
    MacroKeyTest() {
        MacroTable = TMacroTable{};
        WriteTearline = true;   // no identification line: the file holds the text alone
    }
    ~MacroKeyTest() override { MacroTable = TMacroTable{}; }
};

TEST_F(MacroKeyTest, TextIsTypedAtTheCursorAndTheBlockFollows) {
    MacroTable = Table({{kbF4, "abc"}});
    SetText({"0123456789", "second"}, 2);
    editor->Doc.Block = TRect{2, 1, 5, 1};
    Overwrite = true;   // the text is inserted even in overwrite mode
    Key(kbF4);
    Overwrite = false;
    EXPECT_EQ(Text(), (std::vector<std::string>{"01abc23456789", "second"}));
    EXPECT_EQ(editor->Doc.CurX, 5);
    EXPECT_TRUE(editor->Doc.Modified);
    EXPECT_EQ(editor->Doc.Block, (TRect{2, 1, 8, 1})) << "the end right of the cursor moved, the one at it stayed";

    // One undo takes back the whole macro text and the cursor movement, not just the last
    // character.
    editor->SendCommand(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"0123456789", "second"}));
    EXPECT_EQ(editor->Doc.CurX, 2);
}

TEST_F(MacroKeyTest, TextBeyondTheLineEndAndTheLineLimit) {
    MacroTable = Table({{kbF4, "xy"}, {kbF8, std::string(80, 'z')}});
    // The cursor stands at column 5 of a line two characters long, so columns 2 to 4 are filled
    // with blanks before the text.
    SetText({"ab"}, 5);
    Key(kbF4);
    EXPECT_EQ(Text(), (std::vector<std::string>{"ab   xy"}));

    // The line leaves room for 50 more characters and the macro has 80, so it is refused as a
    // whole with one bell.
    const std::string full(TLineStore::MaxLineLength - 50, 'q');
    SetText({full}, 10);
    Key(kbF8);
    EXPECT_EQ(Text(), (std::vector<std::string>{full})) << "a text that does not fit is refused, nothing cut";
    EXPECT_EQ(editor->Doc.CurX, 10);
    EXPECT_FALSE(editor->Doc.Modified);
    EXPECT_EQ(terminal.BellCount(), 1);
}

// A macro on Ctrl-Home or Ctrl-End takes the key from the movement.
TEST_F(MacroKeyTest, AMacroOnCtrlHomeOrCtrlEndTakesTheKey) {
    MacroTable = Table({{kbCtrlEnd, "E"}, {kbCtrlHome, "H"}});
    SetText({"one", "two", "three"}, 1, 2);
    Key(kbCtrlEnd);
    Key(kbCtrlHome);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "tEHwo", "three"}));
    EXPECT_EQ(editor->Doc.CurY, 2);
}

TEST_F(MacroKeyTest, OtherKeysStillReachTheEditor) {
    MacroTable = Table({{kbF4, "abc"}, {0, ""}, {'x', "hidden"}});
    SetText({""});
    Key('x');
    // Just the first character is compared, so blanks behind it would not matter.
    EXPECT_EQ(Cp866FromText(Lines.GetLine(1)).substr(0, 1), "x");
}

TEST_F(MacroKeyTest, ExitSavesAndQuits) {
    MacroTable = Table({{kbAltE, "$exit"}});
    const std::string name = dir / "msg.txt";
    CurFileName = name;
    editor->Doc.FileName = name;
    SetText({"hello"});
    editor->Doc.Modified = true;
    // The quit command is read back from endState below, so the program is made modal and the
    // field cleared first.
    program.SetState(sfModal, true);
    program.endState = 0;
    Key(kbAltE);
    EXPECT_EQ(TTestDir::Read(name), "hello\n") << "a new text gets the Unix line end";
    EXPECT_EQ(program.endState, cmQuit);
    EXPECT_TRUE(dialogs.empty());
}

class RunMacroTest : public MacroKeyTest {
protected:
    void SetUp() override {
        // Blanks, both quotes, ";", "$" and a "*": unquoted, any of them
        // would change what the command does.
        name = dir / "my msg; rm -f x 'it' \"q\" $HOME *.txt";
        // The file name contains "rm -f x", so this file would vanish if the shell took the name
        // apart.
        dir.Write("x", "keep me");
        CurFileName = name;
        editor->Doc.FileName = name;
    }
    std::string name;
};

TEST_F(RunMacroTest, SavesRunsTheCommandOnTheFileAndReloads) {
    // The doubled backslashes leave \r\n for printf to expand. The output is appended, so the
    // result shows that the save came before the command.
    MacroTable = Table({{kbF9, "$RUN printf 'added\\r\\n' >> @FILE"}});
    SetText({"first", "second"}, 3, 2);
    editor->Doc.Modified = true;
    UndoLog.SetLine(1, U"entry");
    Key(kbF9);
    EXPECT_EQ(TTestDir::Read(name), "first\nsecond\nadded\r\n");
    EXPECT_EQ(Text(), (std::vector<std::string>{"first", "second", "added"})) << "reloaded";
    EXPECT_FALSE(editor->Doc.Modified);
    EXPECT_EQ(UndoLog.Count(), 0);
    EXPECT_EQ(TTestDir::Read(dir / "x"), "keep me") << "the name ran no command of its own";
    EXPECT_EQ(terminal.SuspendCount(), 1);
    EXPECT_FALSE(terminal.Suspended());
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(RunMacroTest, TheFileSavedAndRunOnIsTheOneReloaded) {
    MacroTable = Table({{kbF9, "$RUN printf 'added\\r\\n' >> @FILE"}});
    editor->Doc.FileName = dir.Write("loaded.txt", "old\r\n");   // loaded from here, then saved as `name`
    // Modified stays clear here, yet the text is saved: without the save, the file would hold
    // "added" alone.
    SetText({"new"});
    Key(kbF9);
    EXPECT_EQ(Text(), (std::vector<std::string>{"new", "added"}));
    EXPECT_EQ(editor->Doc.FileName, name);
    EXPECT_EQ(TTestDir::Read(dir / "loaded.txt"), "old\r\n");
}

TEST_F(RunMacroTest, NothingRunsWithoutASave) {
    MacroTable = Table({{kbF9, "$RUN touch ran"}});
    CurFileName.clear();
    editor->Doc.FileName.clear();
    SetText({"unsaved"});
    editor->Doc.Modified = true;
    Key(kbF9);   // the Save As dialog is cancelled
    EXPECT_EQ(dialogs, std::vector<int>{dlgSaveAs});
    EXPECT_FALSE(std::filesystem::exists(dir / "ran"));
    EXPECT_EQ(Text(), (std::vector<std::string>{"unsaved"}));
    EXPECT_TRUE(editor->Doc.Modified);
    EXPECT_EQ(terminal.SuspendCount(), 0);
}

TEST_F(RunMacroTest, AFailedCommandLeavesTheSavedText) {
    // The exit status 3 opens no dialog. The one dialog expected at the end comes from the second
    // macro, which deletes the file after the save and before the reload.
    MacroTable = Table({{kbF9, "$RUN exit 3"}, {kbF8, "$RUN rm -f @FILE"}});
    SetText({"text"});
    Key(kbF9);
    EXPECT_EQ(Text(), (std::vector<std::string>{"text"}));
    Key(kbF8);   // the file is gone: the reload reports it, the text stays
    EXPECT_EQ(Text(), (std::vector<std::string>{"text"}));
    EXPECT_EQ(dialogs, std::vector<int>{dlgReadError});
}

}  // namespace
