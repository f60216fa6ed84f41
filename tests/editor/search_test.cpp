// The search commands driven through a scripted dialog function: which
// dialogs they ask, with what, and what the text, cursor and block become.

#include "system/cp866.h"
#include "document/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/editordialog.h"
#include "editor/editorview.h"
#include "ui/commands.h"
#include "state/globals.h"
#include "tests/support/editortext.h"
#include "tests/support/tempdir.h"
#include "text/linestore.h"

namespace {

// Answers the editor's dialogs from a script and keeps a log of what it was
// asked. Find and Replace are answered OK with the scripted texts and check
// boxes (Cancel when none is set); like the real dialogs they change only
// the options bits their boxes stand for. Prompts take the next scripted answer (Cancel when the
// script has run out); messages are acknowledged.
struct TDialogScript {
    // These two answers stay in force until replaced, so a second Find gets the same one. The
    // prompt answers below are used up one by one.
    std::optional<TFindDialogRec> find;
    std::optional<TReplaceDialogRec> replace;
    std::deque<std::uint16_t> promptAnswers;
    // Runs when a message is shown (to look at the view behind it).
    std::function<void(int)> atMessage;

    // The dialogs in the order they were asked, repeats included; Count works on this list.
    std::vector<int> asked;
    // The records as the editor offered them, copied before the answer is written in. They are
    // filled in on Cancel too, so a test can look at the offer without starting a search.
    TFindDialogRec offeredFind;
    TReplaceDialogRec offeredReplace;
    std::vector<TPoint> promptPositions;

    // For Find and Replace the info holds a pointer to the editor's record, so what is written
    // through it reaches the editor; for the prompt it holds a position. std::get throws if the
    // dialog number and the kind of info do not match, which fails the test.
    std::uint16_t Answer(int dialog, TEditorDialogInfo info) {
        asked.push_back(dialog);
        switch (dialog) {
        case dlgFind: {
            TFindDialogRec* rec = std::get<TFindDialogRec*>(info);
            offeredFind = *rec;
            if (!find) return cmCancel;
            rec->Find = find->Find;
            rec->Options = Boxes(rec->Options, find->Options, srCaseSensitive | srWholeWords);
            return cmOK;
        }
        case dlgReplace: {
            TReplaceDialogRec* rec = std::get<TReplaceDialogRec*>(info);
            offeredReplace = *rec;
            if (!replace) return cmCancel;
            rec->Find = replace->Find;
            rec->Replace = replace->Replace;
            rec->Options = Boxes(rec->Options, replace->Options,
                                 srCaseSensitive | srWholeWords | srPromptOnReplace | srReplaceAll);
            return cmOK;
        }
        case dlgReplacePrompt: {
            promptPositions.push_back(std::get<TPoint>(info));
            if (promptAnswers.empty()) return cmCancel;
            const std::uint16_t answer = promptAnswers.front();
            promptAnswers.pop_front();
            return answer;
        }
        default:
            // The editor is still inside its command at this point, so the hook sees the view as
            // it is while the message is up.
            if (atMessage) atMessage(dialog);
            return cmOK;
        }
    }

    // Takes the bits in boxes from ticked and keeps the rest of options. With options 1100, ticked
    // 0110 and boxes 0110 (binary), 1000 is kept and 0110 comes in, giving 1110.
    static std::uint16_t Boxes(std::uint16_t options, std::uint16_t ticked, std::uint16_t boxes) {
        return static_cast<std::uint16_t>((options & ~boxes) | (ticked & boxes));
    }

    int Count(int dialog) const { return static_cast<int>(std::count(asked.begin(), asked.end(), dialog)); }
};

class SearchCommands : public testing::Test {
protected:
    void SetUp() override {
        // Undo pastes the old text back through the clipboard file.
        savedProgramDir = ProgramDir;
        // Path() has no slash at its end, so one is added. The clipboard file then lies in the
        // test's own directory.
        ProgramDir = dir.Path() + "/";
        // The function captures this fixture, so TearDown has to take it out again. It looks at
        // script on each call, which lets a test assign a new script without installing the
        // function again.
        EditorDialog = [this](int dialog, TEditorDialogInfo info) { return script.Answer(dialog, info); };
        FindText.clear();
        ReplaceText.clear();
        // The flags and both texts outlive a search, so each test starts from the same values.
        SearchFlags = 0x0104;
    }
    void TearDown() override {
        EditorDialog = NullEditorDialog;
        ProgramDir = savedProgramDir;
    }

    // Starts a new text with an empty journal, the cursor at its start and no block. The scroll
    // position, the search texts and the flags are left alone; a test that needs another DeltaY
    // sets it itself.
    void SetText(const std::vector<std::string>& lines) {
        Lines.Clear();
        UndoLog.Clear();
        for (const std::string& s : lines) Lines.SetLine(Lines.Count() + 1, TextFromCp866(s));
        editor.Doc.CurX = 0;
        editor.Doc.CurY = 1;
        editor.Doc.Block = TRect(-1, -1, -1, -1);
        editor.Doc.Modified = false;
    }
    std::vector<std::string> Text() const { return StoredLines(); }
    void PlaceCursor(int x, int y) {
        editor.Doc.CurX = static_cast<int>(x);
        editor.Doc.CurY = static_cast<int>(y);
    }
    void ExpectHit(int column, int line, int length) {
        EXPECT_EQ(editor.Doc.CurY, line);
        EXPECT_EQ(editor.Doc.CurX, column + length);
        EXPECT_EQ(editor.Doc.Block, TRect(column, line, column + length, line));
    }
    // Find with the dialog answering OK for this text and these check boxes.
    void FindWord(const std::string& text, std::uint16_t boxes = 0) {
        script.find = TFindDialogRec{TextFromCp866(text), boxes};
        editor.Find();
    }
    // Runs Replace with the dialog answering OK. Without srReplaceAll in the boxes a single hit is
    // handled.
    void ReplaceWord(const std::string& text, const std::string& with, std::uint16_t boxes) {
        script.replace = TReplaceDialogRec{TextFromCp866(text), TextFromCp866(with), boxes};
        editor.Replace();
    }

    TTestDir dir;
    std::string savedProgramDir;
    TDialogScript script;
    // Ten rows high, so in the longer texts a hit far down is out of view unless the editor
    // scrolls.
    TMessageEditor editor{TRect(0, 0, 40, 10), nullptr, nullptr, nullptr, ""};
};

TEST_F(SearchCommands, FindOffersTheWordAtTheCursorAndSearchesFromTheFirstLine) {
    SetText({"one two", "two three", "four two"});
    PlaceCursor(5, 3);  // inside "two" of the last line
    FindWord("two");
    EXPECT_EQ(Cp866FromText(script.offeredFind.Find), "two");
    EXPECT_EQ(script.offeredFind.Options, DefaultSearchOptions);
    ExpectHit(4, 1, 3);
    EXPECT_EQ(Cp866FromText(FindText), "two");
    EXPECT_EQ(script.Count(dlgSearchFailed), 0);
}

// Column 3 is the blank between the words and column 20 lies past the end of the line. No answer
// is scripted, so both dialogs are cancelled and just the offer is looked at.
TEST_F(SearchCommands, FindOffersTheFollowingWordOnABlankAndNothingPastTheEnd) {
    SetText({"one two"});
    PlaceCursor(3, 1);
    editor.Find();
    EXPECT_EQ(Cp866FromText(script.offeredFind.Find), "two");
    PlaceCursor(20, 1);
    editor.Find();
    EXPECT_EQ(Cp866FromText(script.offeredFind.Find), "");
}

TEST_F(SearchCommands, CancelledFindKeepsTheOldTextAndChangesNothing) {
    SetText({"alpha beta"});
    FindText = TextFromCp866("beta");
    PlaceCursor(2, 1);
    editor.Find();  // no answer scripted: Cancel
    EXPECT_EQ(Cp866FromText(FindText), "beta");
    EXPECT_EQ(editor.Doc.CurX, 2);
    EXPECT_EQ(editor.Doc.Block, TRect(-1, -1, -1, -1));
}

TEST_F(SearchCommands, WithTheNullDialogNothingHappensAndNothingShows) {
    SetText({"alpha beta"});
    EditorDialog = NullEditorDialog;
    editor.Find();
    EXPECT_EQ(editor.Doc.CurX, 0);
    // SearchAgain opens no dialog but takes the text from FindText, so the test sets it directly.
    FindText = TextFromCp866("missing");
    editor.SearchAgain();  // not found: the message is asked for, the null dialog shows nothing
    EXPECT_EQ(editor.Doc.CurX, 0);
}

TEST_F(SearchCommands, SearchAgainMovesOnAndStopsAtTheEndWithAMessage) {
    SetText({"ab ab", "x ab"});
    FindWord("ab");
    ExpectHit(0, 1, 2);
    editor.SearchAgain();
    ExpectHit(3, 1, 2);
    // The next hit is on the following line. The call after it finds nothing and must leave the
    // cursor and block on this hit.
    editor.SearchAgain();
    ExpectHit(2, 2, 2);
    editor.SearchAgain();  // no wrapping
    ExpectHit(2, 2, 2);
    EXPECT_EQ(script.Count(dlgSearchFailed), 1);
}

TEST_F(SearchCommands, ReversedSearchSkipsTheHitJustFoundAndStaysBackward) {
    SetText({"ab ab", "x ab"});
    FindWord("ab");
    editor.SearchAgain();
    editor.SearchAgain();
    ExpectHit(2, 2, 2);
    editor.ReverseSearch();
    ExpectHit(3, 1, 2);
    EXPECT_EQ(SearchFlags & srForward, 0);
    // A second call goes on backward; it does not turn the direction round again.
    editor.ReverseSearch();
    ExpectHit(0, 1, 2);
    editor.SearchAgain();  // forward again
    ExpectHit(3, 1, 2);
}

TEST_F(SearchCommands, FindClearsReplacingAndFromCursor) {
    SetText({"cat cat"});
    ReplaceWord("cat", "dog", 0);  // prompt box clear: replaces the first one
    EXPECT_EQ(Text(), std::vector<std::string>{"dog cat"});
    // The Replace before has left its flags behind. If Find kept srDoReplace, the second "cat"
    // would be replaced as well, which the unchanged text rules out.
    FindWord("cat");
    EXPECT_EQ(SearchFlags & (srDoReplace | srFromCursor), 0);
    EXPECT_EQ(Text(), std::vector<std::string>{"dog cat"});
    ExpectHit(4, 1, 3);
}

TEST_F(SearchCommands, ReplaceOpensWithPromptTickedAndTheLastTexts) {
    SetText({"x"});
    FindText = TextFromCp866("old");
    ReplaceText = TextFromCp866("new");
    // Three boxes from an earlier search, which the dialog must not offer again. The flags are
    // back at the defaults even though the dialog is cancelled, while the two texts are offered as
    // they were.
    SearchFlags = srCaseSensitive | srWholeWords | srReplaceAll;
    editor.Replace();  // Cancel
    EXPECT_EQ(Cp866FromText(script.offeredReplace.Find), "old");
    EXPECT_EQ(Cp866FromText(script.offeredReplace.Replace), "new");
    EXPECT_EQ(script.offeredReplace.Options, DefaultSearchOptions);
    EXPECT_EQ(SearchFlags, DefaultSearchOptions);
}

struct TReplaceAllCase {
    const char* what;
    std::vector<std::uint16_t> answers;
    std::vector<std::string> expected;
    int prompts;
};

TEST_F(SearchCommands, ReplaceAllWithPromptAnswers) {
    // In the last case the first hit becomes "b", the second prompt is cancelled and the third hit
    // is never asked about: two prompts, with "a" left in both lines.
    const TReplaceAllCase cases[] = {
        {"all Yes", {cmYes, cmYes, cmYes}, {"b b", "b"}, 3},
        {"No skips to the next", {cmNo, cmYes, cmNo}, {"a b", "a"}, 3},
        {"Cancel stops at once", {cmYes, cmCancel}, {"b a", "a"}, 2},
    };
    for (const TReplaceAllCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetText({"a a", "a"});
        // Also empties the log, so that the counts below belong to this case alone.
        script = {};
        script.promptAnswers.assign(c.answers.begin(), c.answers.end());
        ReplaceWord("a", "b", srPromptOnReplace | srReplaceAll);
        EXPECT_EQ(Text(), c.expected);
        EXPECT_EQ(script.Count(dlgReplacePrompt), c.prompts);
        // Running out of hits after at least one was found is a normal end and brings no message.
        EXPECT_EQ(script.Count(dlgSearchFailed), 0);
    }
}

TEST_F(SearchCommands, ReplaceAllWithoutPromptAndReplacementContainingTheText) {
    SetText({"aXa", "a"});
    ReplaceWord("a", "aa", srReplaceAll);
    EXPECT_EQ(Text(), (std::vector<std::string>{"aaXaa", "aa"}));
    EXPECT_TRUE(editor.Doc.Modified);
    ExpectHit(0, 2, 2);  // the block covers the last new text
    EXPECT_EQ(script.Count(dlgSearchFailed), 0);

    // Backward, the new text is never found again: the run ends.
    editor.ReverseSearch();
    // The "a" right behind the cursor is not taken: a backward hit ends
    // before the cursor column.
    EXPECT_EQ(Text(), (std::vector<std::string>{"aaaaXaaaa", "aaa"}));
}

// The view follows a Replace all without prompt only at its end, but then
// to the last hit; a refusal on the way shows its hit behind the message.
TEST_F(SearchCommands, ReplaceAllWithoutPromptEndsWithTheLastHitInView) {
    std::vector<std::string> lines(100, "text");
    lines[1] = "ab";
    lines[79] = "ab";
    SetText(lines);
    ReplaceWord("ab", "cd", srReplaceAll);
    ExpectHit(0, 80, 2);
    EXPECT_LT(editor.DeltaY, 80);
    EXPECT_GE(editor.DeltaY + editor.size.y, 80);

    lines[79] = std::string(TLineStore::MaxLineLength - 4, 'x') + " ab";
    SetText(lines);
    editor.DeltaY = 0;
    // If the message never came, -1 plus the ten rows would fail the last check.
    int shownTop = -1;
    script.atMessage = [&](int dialog) {
        if (dialog == dlgLineTooLong) shownTop = editor.DeltaY;
    };
    ReplaceWord("ab", "abcdef", srReplaceAll);
    EXPECT_EQ(script.Count(dlgLineTooLong), 1);
    EXPECT_EQ(Text()[1], "abcdef");
    EXPECT_LT(shownTop, 80);
    EXPECT_GE(shownTop + editor.size.y, 80);
}

TEST_F(SearchCommands, ReplaceAllThatFindsNothingSaysSo) {
    SetText({"text"});
    ReplaceWord("missing", "x", srReplaceAll);
    EXPECT_EQ(script.Count(dlgSearchFailed), 1);
}

TEST_F(SearchCommands, SearchAgainAfterReplaceReplacesAgain) {
    SetText({"cat cat cat"});
    ReplaceWord("cat", "dog", 0);
    // The flags of the Replace are still set, so this replaces the second "cat" as well. Replace
    // all was not ticked, so the third stays.
    editor.SearchAgain();
    EXPECT_EQ(Text(), std::vector<std::string>{"dog dog cat"});
    ExpectHit(4, 1, 3);
}

TEST_F(SearchCommands, TheReplacePromptIsToldTheHitsScreenPosition) {
    SetText({"", "", "  word"});
    script.promptAnswers = {cmNo};
    ReplaceWord("word", "x", srPromptOnReplace);
    ASSERT_EQ(script.promptPositions.size(), 1u);
    EXPECT_EQ(script.promptPositions[0], editor.MakeGlobal({2, 2}));
}

TEST_F(SearchCommands, AReplacementThatWouldNotFitTheLineIsRefused) {
    const std::string line = std::string(TLineStore::MaxLineLength - 4, 'x') + " ab";
    SetText({line});
    // The line would end up three characters over the limit. A refusal must leave both the text
    // and the Modified flag as they were.
    ReplaceWord("ab", "abcdef", 0);
    EXPECT_EQ(Text(), std::vector<std::string>{line});
    EXPECT_EQ(script.Count(dlgLineTooLong), 1);
    EXPECT_FALSE(editor.Doc.Modified);
}

TEST_F(SearchCommands, OneUndoTakesBackAReplacement) {
    struct TUndoCase {
        std::string find, with, replaced;
    };
    const TUndoCase cases[] = {
        {"HELLO", "goodbye", "say goodbye there"},
        {"hello ", "", "say there"},  // replaced by nothing
    };
    for (const TUndoCase& c : cases) {
        SCOPED_TRACE(c.find + " -> " + c.with);
        SetText({"say hello there"});
        ReplaceWord(c.find, c.with, 0);
        ASSERT_EQ(Text(), std::vector<std::string>{c.replaced});
        editor.Doc.UndoLastStep();
        EXPECT_EQ(Text(), std::vector<std::string>{"say hello there"});
        // An empty journal shows that the replacement was recorded as one step and not as several.
        EXPECT_EQ(UndoLog.Count(), 0);
    }
}

TEST_F(SearchCommands, TypingAfterAReplacementIsAStepOfItsOwn) {
    SetText({"cat"});
    PlaceCursor(3, 1);
    // TypeChar is called without the view's key handling, so the test loads the cursor's line into
    // WorkLine itself.
    WorkLine = Lines.GetLine(1);
    editor.Doc.TypeChar('s');
    ReplaceWord("cat", "dog", 0);
    ASSERT_EQ(editor.Doc.CurX, 3);
    editor.Doc.TypeChar('!');
    // The "s" made "cats", the replacement "dogs" with the cursor in column 3, and the "!" went in
    // there. The first undo may take back just the "!"; had it joined the step of the "s", more
    // would go.
    ASSERT_EQ(Text(), std::vector<std::string>{"dog!s"});
    editor.Doc.UndoLastStep();
    EXPECT_EQ(Text(), std::vector<std::string>{"dogs"});
    // Takes back the replacement and the first typed letter; the bound of 10 keeps the loop finite
    // if the journal did not shrink.
    for (int steps = 0; UndoLog.Count() > 0 && steps < 10; ++steps) editor.Doc.UndoLastStep();
    EXPECT_EQ(Text(), std::vector<std::string>{"cat"});
}

}  // namespace
