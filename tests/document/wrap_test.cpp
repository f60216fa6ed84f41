// The word wrap after each typed character.

#include <sstream>

#include "state/undojournal.h"
#include "tests/document/typingfixture.h"
#include "text/strutil.h"

namespace {

// Types into lines close to the right margin and checks where they break, where the cursor lands
// and how Undo takes the break back. The constructor turns wrapping on with a margin of 10, and
// tests that need another margin, a left margin or justification change the options before typing.
// The plain cases come first, then quoted lines, whose prefix is repeated on the carried part, and
// last a store with no room for another line. Text is compared exactly where the blanks at a break
// matter and trimmed elsewhere.
class Wrap : public TypingTest {
protected:
    Wrap() {
        EditorOptions.AutoWrap = 1;
        EditorOptions.JustifyOnWrap = 0;
        EditorOptions.LeftMargin = 0;
        EditorOptions.RightMargin = 10;
    }
    std::vector<std::string> Trimmed() const {
        std::vector<std::string> out;
        for (const std::string& line : Text()) out.push_back(RTrim(line));
        return out;
    }
};

TEST_F(Wrap, HelloWorldAtMargin10) {
    Load({""}, 0, 1);
    Type("hello world");
    EXPECT_EQ(Text(), (std::vector<std::string>{"hello ", "world "}));
    EXPECT_EQ(Cursor(), (TPoint{5, 2}));
}

TEST_F(Wrap, AWordLongerThanTheMarginIsNeverBroken) {
    Load({""}, 0, 1);
    // The first 10 columns hold no blank to break at, and the one behind the long word, already
    // past the margin, is not used either.
    Type("abcdefghijklmn op");
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcdefghijklmn op "}));
}

TEST_F(Wrap, TypingInsideALineCarriesItsLastWordToTheNextLine) {
    Load({"aaa bbb cc", "next"}, 0, 1);
    Type("x");
    EXPECT_EQ(Text(), (std::vector<std::string>{"xaaa bbb ", "cc next"}));
    EXPECT_EQ(Cursor(), (TPoint{1, 1}));
}

TEST_F(Wrap, TheCarriedWordGetsALineOfItsOwnBeforeAQuoteOrAnEmptyLine) {
    // These next lines must not take in the carried word: a quote would claim it as quoted text,
    // and an empty or blank line separates paragraphs.
    for (const std::string& next : {std::string("> quoted"), std::string(""), std::string("   ")}) {
        SCOPED_TRACE("next line: '" + next + "'");
        Load({"aaa bbb cc", next}, 0, 1);
        Type("x");
        EXPECT_EQ(Text(), (std::vector<std::string>{"xaaa bbb ", "cc ", next}));
    }
}

TEST_F(Wrap, ABlankTypedAtTheMarginSplitsNoWordAndLeavesNoStrayLine) {
    Load({"123456789"}, 9, 1);
    Type(" nothing");
    EXPECT_EQ(Trimmed(), (std::vector<std::string>{"123456789", "nothing"}));
    EXPECT_EQ(Cursor(), (TPoint{7, 2}));
}

TEST_F(Wrap, CaseAPutsTheCursorBehindTheTypedCharacterAfterTheLeftMargin) {
    EditorOptions.LeftMargin = 2;
    Load({"aaaa bbbbbb"}, 11, 1);
    // The carried "bbbbbbc" is put behind two blanks of left margin, so the cursor is at 2 + 7 =
    // 9.
    Type("c");
    EXPECT_EQ(Text(), (std::vector<std::string>{"aaaa", "  bbbbbbc "}));
    EXPECT_EQ(Cursor(), (TPoint{9, 2}));
    Type("d");  // the indentation is no place to break
    EXPECT_EQ(Text(), (std::vector<std::string>{"aaaa", "  bbbbbbcd "}));
}

TEST_F(Wrap, JustifyOnWrapWidensTheLineLeftBehind) {
    EditorOptions.JustifyOnWrap = 1;
    Load({"aa bb cc dddd"}, 13, 1);
    Type("x");
    // "aa bb cc" has 8 characters; one blank added to each gap brings it to the margin of 10. The
    // Undo below removes these blanks together with the break and keeps the typed "x".
    EXPECT_EQ(Text(), (std::vector<std::string>{"aa  bb  cc", "ddddx "}));
    EXPECT_EQ(Cursor(), (TPoint{5, 2}));
    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"aa bb cc ddddx "}));
}

TEST_F(Wrap, EachWrapIsOneUndoStep) {
    Load({""}, 0, 1);
    Type("hello world");
    Command(cmUndo);  // the typing after the wrap
    EXPECT_EQ(Trimmed(), (std::vector<std::string>{"hello", "worl"}));
    Command(cmUndo);  // the wrap, apart from the typing that caused it
    EXPECT_EQ(Trimmed(), (std::vector<std::string>{"hello worl"}));
    EXPECT_EQ(Cursor(), (TPoint{10, 1}));
    Command(cmUndo);
    EXPECT_EQ(Trimmed(), (std::vector<std::string>{""}));
}

TEST_F(Wrap, ALongParagraphTypedKeyByKeyKeepsItsWords) {
    EditorOptions.RightMargin = 77;
    const std::string paragraph =
        "Nothing is lost when a paragraph is typed at the right margin of seventy-seven "
        "columns, whatever the length of its words: a blank typed as the 77th character, "
        "a word that ends exactly there, short words like a or I, and longer ones such as "
        "internationalisation or counterrevolutionaries all come out as typed, with no word "
        "split and no line holding nothing but a blank. Quoted replies > and e-mail "
        "addresses such as user@example.org stay whole too. xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx "
        "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz end.";
    // A leading word of 0 to 11 letters shifts the whole paragraph, so the margin falls on a
    // different letter or blank in each round.
    for (int shift = 0; shift < 12; ++shift) {
        SCOPED_TRACE("shift " + std::to_string(shift));
        Load({""}, 0, 1);
        const std::string text = std::string(static_cast<std::size_t>(shift), 'w') + " " + paragraph;
        Type(text);
        std::vector<std::string> words;
        for (const std::string& line : Text()) {
            EXPECT_FALSE(RTrim(line).empty()) << "stray line";
            // A line is broken once it reaches the margin, so its text ends at most one column
            // short: 76 for a margin of 77.
            EXPECT_LE(RTrim(line).size(), 76u) << line;
            std::istringstream in(line);
            for (std::string word; in >> word;) words.push_back(word);
        }
        std::vector<std::string> typed;
        std::istringstream in(text);
        for (std::string word; in >> word;) typed.push_back(word);
        // Comparing words and not lines leaves the break positions free but catches a lost, split
        // or joined word.
        EXPECT_EQ(words, typed);
    }
}

// A quote line breaks into lines of the same quote: the carried text
// starts with the prefix, whose columns count towards the margin, and the
// undo of the wrap takes the prefix back with the break.
TEST_F(Wrap, TypingAtTheEndOfAQuoteLineStartsALineOfTheSameQuote) {
    EditorOptions.RightMargin = 20;
    Load({" SI> aaaa bbbb cccc"}, 19, 1);
    // The blank brings the line to 20 columns without a break. The first "d" passes the margin and
    // moves down behind a copied " SI> ", and the second makes the cursor column 5 + 2 = 7.
    Type(" dd");
    EXPECT_EQ(Trimmed(), (std::vector<std::string>{" SI> aaaa bbbb cccc", " SI> dd"}));
    EXPECT_EQ(Cursor(), (TPoint{7, 2}));
    Command(cmUndo);  // the typing after the wrap
    Command(cmUndo);  // the wrap, a step of its own
    EXPECT_EQ(Trimmed(), (std::vector<std::string>{" SI> aaaa bbbb cccc d"}));
}

TEST_F(Wrap, TypingInsideAQuoteLineCarriesItsLastWordBehindThePrefix) {
    EditorOptions.RightMargin = 20;
    const struct {
        const char* what;
        std::string next;
        std::vector<std::string> wrapped;
    } cases[] = {
        {"the same quote goes on", " SI> eee", {" SI> xaaa bbb ccc", " SI> ddd eee", "end"}},
        {"another quote", " XY> eee", {" SI> xaaa bbb ccc", " SI> ddd", " XY> eee", "end"}},
        {"a deeper quote", " SI>> eee", {" SI> xaaa bbb ccc", " SI> ddd", " SI>> eee", "end"}},
        {"the quote's empty line", " SI>", {" SI> xaaa bbb ccc", " SI> ddd", " SI>", "end"}},
        {"the reply", "eee", {" SI> xaaa bbb ccc", " SI> ddd", "eee", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines{" SI> aaa bbb ccc ddd", c.next, "end"};
        Load(lines, 5, 1);
        Type("x");
        EXPECT_EQ(Trimmed(), c.wrapped);
        EXPECT_EQ(Cursor(), (TPoint{6, 1}));
        Command(cmUndo);  // the wrap, the prefix with it
        EXPECT_EQ(Trimmed(), (std::vector<std::string>{" SI> xaaa bbb ccc ddd", c.next, "end"}));
        Command(cmUndo);
        // After the second Undo the comparison is untrimmed, so no stray blank may remain from the
        // typing or the wrap.
        EXPECT_EQ(Text(), lines);
    }
}

TEST_F(Wrap, TheCursorCarriedWithTheWordLandsBehindThePrefix) {
    EditorOptions.RightMargin = 20;
    Load({" SI> aaa bbb ccc ddd", " SI> eee"}, 19, 1);
    // "ddd" starts at column 17 and the "x" goes in before its last letter, leaving the cursor at
    // 20, three columns into the carried word. Behind the 5-column prefix that is column 8.
    Type("x");
    EXPECT_EQ(Trimmed(), (std::vector<std::string>{" SI> aaa bbb ccc", " SI> ddxd eee"}));
    EXPECT_EQ(Cursor(), (TPoint{8, 2}));
}

TEST_F(Wrap, TheBlankOfThePrefixIsNoPlaceToBreak) {
    EditorOptions.RightMargin = 20;
    // The prefix and the word fill 20 columns, and the only blank before the margin is the
    // prefix's own. Breaking there would leave a quote line with no text.
    const std::string word(15, 'w');
    Load({" SI> " + word}, 20, 1);
    Type("ww");
    EXPECT_EQ(Text(), (std::vector<std::string>{" SI> " + word + "ww "}));
}

TEST_F(Wrap, JustifyOnWrapWidensAQuoteLineBehindItsPrefix) {
    EditorOptions.JustifyOnWrap = 1;
    // " SI> aa bb cc" takes 13 columns, prefix included, so four blanks are needed to reach 17.
    // They go into the gaps between the words, and the blank inside the prefix keeps its width.
    EditorOptions.RightMargin = 17;
    Load({" SI> aa bb cc dddd"}, 18, 1);
    Type("x");
    EXPECT_EQ(Text(), (std::vector<std::string>{" SI> aa    bb  cc", " SI> ddddx "}));
    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{" SI> aa bb cc ddddx "}));
}

TEST_F(Wrap, AWrapThatDoesNotFitTheStoreIsLeftOut) {
    // The store is filled to its last line, so carrying "ccd" down would need one line more than
    // it can hold. The typed "d" stays, the break is left out and the bell rings once.
    std::vector<std::string> full(static_cast<std::size_t>(Lines.Capacity()), "x");
    full.back() = "aaa bbb cc";
    Load(full, 10, static_cast<int>(full.size()));
    const int bells = terminal.BellCount();
    Type("d");
    EXPECT_EQ(Cp866Line(Lines, Lines.Count()), "aaa bbb ccd ");
    EXPECT_EQ(Lines.Count(), Lines.Capacity());
    EXPECT_EQ(terminal.BellCount(), bells + 1);
}

}  // namespace
