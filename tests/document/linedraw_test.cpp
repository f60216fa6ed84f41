// Line drawing: the box table, the character a stroke chooses among its
// neighbours, and strokes drawn with Shift+arrows in the editor.

#include <gtest/gtest.h>

#include "document/linedraw.h"
#include "tests/document/typingfixture.h"
#include "system/cp866.h"
#include "text/linestore.h"

namespace {

// Box characters used below (CP866 B3h, C4h, BAh, CDh, C5h, D7h, BFh, D4h).
constexpr char32_t V = U'│';
constexpr char32_t H = U'─';
constexpr char32_t VV = U'║';
constexpr char32_t HH = U'═';
constexpr char32_t Cross = U'┼';
constexpr char32_t CrossVV = U'╫';
constexpr char32_t DownLeft = U'┐';
constexpr char32_t UpRightMix = U'╘';  // up single, right double

// The round trip from character to arms and back proves that no two box characters share the same
// arms, so Find has one answer for each. The bounds 2500h and 257Fh are those of Unicode's Box
// Drawing block.
TEST(LineDrawTable, EveryBoxCharacterIsFoundByItsArms) {
    const TLineDrawTable& table = LineDrawTable();
    for (int c = TLineDrawTable::First; c <= TLineDrawTable::Last; ++c) {
        SCOPED_TRACE(c);
        const char32_t box = Cp866TextChar(static_cast<std::uint8_t>(c));
        EXPECT_GE(box, 0x2500u);
        EXPECT_LE(box, 0x257Fu);
        EXPECT_EQ(table.Find(table.Arms(box)), box);
    }
    EXPECT_EQ(table.Arms(U'a'), (TBoxArms{0, 0, 0, 0}));
    EXPECT_EQ(table.Arms(U'█'), (TBoxArms{0, 0, 0, 0}));
    // Arms are listed as up, right, down, left, with 0 for none, 1 for single and 2 for double: ╡
    // has single arms up and down and a double one to the left.
    EXPECT_EQ(table.Arms(U'╡'), (TBoxArms{1, 0, 1, 2}));
    // Arms no glyph has: a loose end, single and double on one axis.
    EXPECT_EQ(table.Find({1, 0, 0, 0}), U' ');
    EXPECT_EQ(table.Find({0, 1, 0, 2}), U' ');
}

struct TBoxCase {
    const char* name;
    int style;
    TDrawDirection direction;
    // An empty {} stands for no neighbours at all.
    TNeighbours around;  // above, right, below, left
    char32_t expected;
};

// A cell joins a neighbour that has an arm pointing at it, and gets an arm of the stroke's own
// style in the stroke's direction. Moving down with ─ on the left gives arms left and down, hence
// ┐. Where the two arms of one axis would differ in style no glyph exists, and the stroke's style
// wins: between ═ on the right and ─ on the left a single stroke keeps the left arm and drops the
// right one. Different styles on different axes are fine, as in ╫ and ╘.
TEST(BoxChar, JoinsTheLinesAround) {
    using D = TDrawDirection;
    const TBoxCase cases[] = {
        {"LoneStrokeIsStraight", 1, D::Right, {}, H},
        {"LoneDoubleUp", 2, D::Up, {}, VV},
        {"TurnDownAfterHorizontal", 1, D::Down, {' ', ' ', ' ', H}, DownLeft},
        {"ContinueBelowCorner", 1, D::Down, {DownLeft, ' ', ' ', ' '}, V},
        {"CrossSingle", 1, D::Right, {V, ' ', V, H}, Cross},
        {"CrossDoubleVertical", 1, D::Right, {VV, ' ', VV, H}, CrossVV},
        {"DoubleLeftBesideDouble", 2, D::Left, {' ', HH, ' ', ' '}, HH},
        {"AlongMixedAxisTakesOwnStyle", 1, D::Up, {' ', ' ', VV, ' '}, V},
        {"AcrossMixedAxisKeepsOwnStyle", 1, D::Down, {' ', HH, ' ', H}, DownLeft},
        {"MixedCorner", 2, D::Right, {V, ' ', ' ', ' '}, UpRightMix},
        {"LettersAreNoLines", 1, D::Right, {'x', 'a', '|', '-'}, H},
    };
    for (const TBoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoxChar(c.style, c.direction, c.around), c.expected);
    }
}

// Puts the four neighbours into one string, in the order above, right, below, left, to compare
// them with a literal.
TText Arms(const TNeighbours& n) { return {n.above, n.right, n.below, n.left}; }

// Columns count from 0 and lines from 1, as for the editor's cursor.
TEST(Neighbours, BlankWhereThereIsNone) {
    TLineStore lines(10);
    lines.SetLine(1, U"abc");
    lines.SetLine(2, U"de");
    lines.SetLine(3, U"fgh");
    EXPECT_EQ(Arms(Neighbours(lines, 1, 2)), U"b gd");  // line 2 ends before the right neighbour
    EXPECT_EQ(Arms(Neighbours(lines, 0, 1)), U" bd ");  // above line 1, left of column 0
    EXPECT_EQ(Arms(Neighbours(lines, 2, 3)), U"   g");  // past line 2's end, below the last line
}

// The editor tests' texts are CP866 bytes: a box character as its byte.
std::string Boxes(char32_t box, int n = 1) {
    return std::string(static_cast<std::size_t>(n), static_cast<char>(Cp866ByteOf(box)));
}

class LineDrawing : public TypingTest {
protected:
    // Shift is what makes an arrow draw; the same key without it just moves the cursor.
    void Stroke(TKeyCode arrow, int times = 1) {
        for (int i = 0; i < times; ++i) Key(arrow, kbShift);
    }
};

TEST_F(LineDrawing, ShiftArrowsDrawAConnectedLine) {
    Load({""}, 0, 1);
    Command(cmLineDrawing);
    ASSERT_EQ(editor->Doc.EditMode, emSingleLine);
    Stroke(kbRight, 4);
    EXPECT_EQ(StoredLines()[0], Boxes(H, 4));
    EXPECT_EQ(Cursor(), (TPoint{4, 1}));
    Stroke(kbDown, 2);
    EXPECT_EQ(Text(), (std::vector<std::string>{Boxes(H, 4) + Boxes(DownLeft), "    " + Boxes(V, 1), ""}));
    EXPECT_EQ(Cursor(), (TPoint{4, 3}));
    EXPECT_TRUE(editor->Doc.Modified);
    EXPECT_FALSE(editor->Doc.BlockMarked());
}

TEST_F(LineDrawing, DoubleModeAndPaddingAndPlainArrows) {
    Load({"ab"}, 5, 1);
    Command(cmLineDrawing);
    // The command steps from text to single lines, then to double lines and back to text, so two
    // of them are needed here.
    Command(cmLineDrawing);
    ASSERT_EQ(editor->Doc.EditMode, emDoubleLine);
    // The cursor is three columns past the end of "ab", and the gap is filled with blanks before
    // the character is put down.
    Stroke(kbRight);
    EXPECT_EQ(StoredLines()[0], "ab   " + Boxes(HH, 1));
    Key(kbLeft);  // without Shift only the cursor moves
    Key(kbLeft);
    EXPECT_EQ(StoredLines()[0], "ab   " + Boxes(HH, 1));
    EXPECT_EQ(Cursor(), (TPoint{4, 1}));
    // From column 4 the stroke replaces the blank there and leaves the ═ in column 5 as it was.
    Stroke(kbLeft);
    EXPECT_EQ(StoredLines()[0], "ab  " + Boxes(HH, 2));
    Command(cmLineDrawing);
    EXPECT_EQ(editor->Doc.EditMode, emText);
}

// There is no line above to move to, so the stroke is dropped as a whole, before anything is drawn
// over the b.
TEST_F(LineDrawing, UpOnTheFirstLineNeitherDrawsNorMoves) {
    Load({"abc"}, 1, 1);
    Command(cmLineDrawing);
    Stroke(kbUp);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(Cursor(), (TPoint{1, 1}));
    EXPECT_FALSE(editor->Doc.Modified);
}

// The first stroke would make a line of the greatest length one character longer. The second has
// room for its character but would need one line more than the store holds, so the "a" must not be
// overwritten either. Each refusal rings the bell once.
TEST_F(LineDrawing, StrokesPastTheStoreLimitsAreRefused) {
    const std::string full(TLineStore::MaxLineLength, 'x');
    Load({full}, TLineStore::MaxLineLength, 1);
    Command(cmLineDrawing);
    const int bells = terminal.BellCount();
    Stroke(kbDown);
    EXPECT_EQ(terminal.BellCount(), bells + 1);
    EXPECT_EQ(Text(), (std::vector<std::string>{full}));
    EXPECT_EQ(Cursor(), (TPoint{TLineStore::MaxLineLength, 1}));

    std::vector<std::string> many(static_cast<std::size_t>(Lines.Capacity()), "a");
    Load(many, 0, Lines.Capacity());
    Stroke(kbDown);
    EXPECT_EQ(terminal.BellCount(), bells + 2);
    EXPECT_EQ(StoredLines().back(), "a");
    EXPECT_EQ(Cursor(), (TPoint{0, Lines.Capacity()}));
}

// Strokes overwrite and do not insert: two of them replace "bc" and leave "def" in place. Undo
// also takes the cursor back to where the first stroke began.
TEST_F(LineDrawing, UndoPutsTheOverwrittenCharactersBack) {
    Load({"abcdef"}, 1, 1);
    Command(cmLineDrawing);
    Stroke(kbRight, 2);
    EXPECT_EQ(StoredLines()[0], "a" + Boxes(H, 2) + "def");
    // Each stroke is a step of its own.
    Command(cmUndo);
    EXPECT_EQ(StoredLines()[0], "a" + Boxes(H, 1) + "cdef");
    Command(cmUndo);
    EXPECT_EQ(StoredLines()[0], "abcdef");
    EXPECT_EQ(Cursor(), (TPoint{1, 1}));
}

}  // namespace
