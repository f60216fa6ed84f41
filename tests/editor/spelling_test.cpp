// Spell checking in the view with the Debian English dictionary: the marks
// as rows are drawn (underline, or a colour where the terminal has none),
// F9's corrections through the dialog door, and Shift-F9.

#include <algorithm>
#include <filesystem>

#include "state/spellsettings.h"
#include "tests/support/editorfixture.h"

namespace {

class SpellView : public EditorTest {
protected:
    SpellView() {
        SpellSettings = TSpellSettings{};
        SpellSettings.Languages = {"en_US"};
        SpellSettings.WordList = dir.Path() + "/words";
        SpellSettings.WordListCharset = "UTF-8";
        editor->SpellMarking = 1;
    }
    ~SpellView() override { SpellSettings = TSpellSettings{}; }
    void SetUp() override { ASSERT_NE(editor->ActiveSpeller(), nullptr) << "the en_US dictionary"; }

    // Screen row y: "_" for an underlined cell.
    std::string Underlines(int y) const {
        std::string out;
        for (int x = 0; x < Width; ++x) out += (program.screenBuffer.At(x, y).style & csUnderline) ? '_' : '.';
        return out;
    }
    // Answers the spelling list with `answer`, the suggestion `take` for a
    // correction; the list given is kept.
    void AnswerSpelling(TSpellAnswer answer, const std::string& take = {}) {
        EditorDialog = [this, answer, take](int dialog, TEditorDialogInfo info) -> std::uint16_t {
            dialogs.push_back(dialog);
            TSpellDialogRec* const* rec = std::get_if<TSpellDialogRec*>(&info);
            if (dialog != dlgSpellSuggestions || !rec) return cmCancel;
            word = (*rec)->Word;
            suggestions = (*rec)->Suggestions;
            (*rec)->Answer = answer;
            const auto at = std::find(suggestions.begin(), suggestions.end(), take);
            (*rec)->Chosen = static_cast<int>(at - suggestions.begin());
            return cmOK;
        };
    }
    std::string word;
    std::vector<std::string> suggestions;
};

TEST_F(SpellView, MisspeltWordsOfOwnLinesAreUnderlinedOnceTheCursorLeaves) {
    SetText({"teh cat", "> teh", "cat teh", "NASA x2 teh"}, 7, 3);
    EXPECT_EQ(Underlines(0), "___.........");
    EXPECT_EQ(Underlines(1), "............") << "quote";
    EXPECT_EQ(Underlines(2), "............") << "the cursor at its end";
    EXPECT_EQ(Underlines(3), "........___.");
    // The colours stay the line's.
    EXPECT_EQ(Entries(0), "............");
    Key(kbLeft);
    EXPECT_EQ(Underlines(2), "............") << "the cursor inside";
    Key(kbHome);
    EXPECT_EQ(Underlines(2), "....___.....");
    Key(kbUp);
    EXPECT_EQ(Underlines(2), "....___.....");
    // Scrolled: the visible part of a word.
    editor->DeltaX = 1;
    editor->DrawView();
    EXPECT_EQ(Underlines(0), "__..........");

    // The Options toggle.
    editor->DeltaX = 0;
    editor->SpellMarking = 0;
    editor->DrawView();
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Underlines(y), "............") << y;
}

TEST_F(SpellView, WithoutUnderlineTheWordTakesTheUnderlinedStylesColour) {
    terminal.SetCanUnderline(false);
    SetText({"teh cat", "x"}, 0, 2);
    EXPECT_EQ(Underlines(0), "............");
    for (int x = 0; x < 3; ++x) EXPECT_EQ(program.screenBuffer.At(x, 0).attr, 90) << x;
    EXPECT_EQ(Entries(0).substr(3), ".........");
}

TEST_F(SpellView, F9CorrectsAsOneUndoStepAddsAndIgnores) {
    SetText({"a teh cat"}, 3, 1);
    AnswerSpelling(TSpellAnswer::Replace, "the");
    Command(cmSpellCheck);
    EXPECT_EQ(word, "teh");
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "the"), suggestions.end());
    EXPECT_LE(suggestions.size(), 10u);
    EXPECT_EQ(Text(), (std::vector<std::string>{"a the cat"}));
    EXPECT_EQ(editor->Doc.CurX, 5);
    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"a teh cat"}));

    // Cancel changes nothing; a cursor away from any word asks nothing.
    EditorDialog = NullEditorDialog;
    Command(cmSpellCheck);
    EXPECT_EQ(Text(), (std::vector<std::string>{"a teh cat"}));
    SetText({"a  teh"}, 2, 1);
    dialogs.clear();
    AnswerSpelling(TSpellAnswer::Ignore);
    Command(cmSpellCheck);
    EXPECT_TRUE(dialogs.empty());

    // Ignore: known for the session, not written.
    SetText({"teh zorb", "x"}, 0, 1);
    Command(cmSpellCheck);
    EXPECT_EQ(Underlines(0), "....____....");
    EXPECT_FALSE(std::filesystem::exists(SpellSettings.WordList));
    // Add: written to the word list, the mark gone.
    SetText({"teh zorb", "x"}, 5, 1);
    AnswerSpelling(TSpellAnswer::Add);
    Command(cmSpellCheck);
    EXPECT_EQ(word, "zorb");
    EXPECT_EQ(TTestDir::Read(SpellSettings.WordList), "zorb\n");
    editor->Doc.CurY = 2;
    editor->Update(ufView);
    EXPECT_EQ(Underlines(0), "............");
}

TEST_F(SpellView, ShiftF9GoesToTheNextMisspeltWordRoundTheEnd) {
    SetText({"teh one", "> teh", "cat teh x"}, 1, 1);
    Command(cmNextMisspelt);
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{4, 3}));
    Command(cmNextMisspelt);
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{0, 1}));
    SetText({"all fine"}, 0, 1);
    const int bells = terminal.BellCount();
    Command(cmNextMisspelt);
    EXPECT_EQ(terminal.BellCount(), bells + 1);
}

}  // namespace
