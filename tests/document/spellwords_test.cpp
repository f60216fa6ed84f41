// Which words of a line spell checking looks at.

#include <gtest/gtest.h>

#include "document/spellwords.h"
#include "document/documentstate.h"
#include "text/unicode.h"

namespace {

// Returns the words as text, since the positions alone would make the cases hard to read.
std::vector<std::string> Words(const std::string& utf8) {
    const TText line = TextFromUtf8(utf8);
    std::vector<std::string> out;
    for (const TSpellWord& w : SpellWords(line)) out.push_back(SpellWordText(line, w));
    return out;
}

struct TWordsCase {
    const char* line;
    std::vector<std::string> words;
};

// An apostrophe stays inside a word but is dropped at its edges, and a hyphen splits. A token with
// a digit or an underscore between letters is left out whole, as is an address with its Cyrillic
// tail. Slashes depend on the place: "/italic/" and "and/or" give words, "/usr/share" does not. Of
// the words in capitals NASA goes and the longer UNESCO stays.
TEST(SpellWords, TakeLettersAndLeaveAddressesNumbersAndAbbreviations) {
    const TWordsCase cases[] = {
        {"Привет, мир!", {"Привет", "мир"}},
        {"don't say ‘can’t’", {"don't", "say", "can’t"}},
        {"'quoted' words'", {"quoted", "words"}},
        {"кое-как well-known", {"кое", "как", "well", "known"}},
        {"*bold* /italic/ _under_", {"bold", "italic", "under"}},
        {"snake_case abc1 2nd 2:5020/1.1 2:5020/1042.7@fidonet", {}},
        {"see http://example.org/превед and www.example.com", {"see", "and"}},
        {"mail me@example.org or mailto:x", {"mail", "or"}},
        {"paths /usr/share ~/mail and/or", {"paths", "and", "or"}},
        {"NASA ООО UNESCO Ok", {"UNESCO", "Ok"}},
        {"Sébastien e\xcc\x81t\xc3\xa9", {"Sébastien", "e\xcc\x81t\xc3\xa9"}},
        {"a张b", {"a张b"}},
        {"", {}},
    };
    for (const TWordsCase& c : cases) EXPECT_EQ(Words(c.line), c.words) << c.line;
}

// A word is a half-open range of columns: "cd" in "ab cd" is {3, 5}, with 5 just behind its last
// letter.
TEST(SpellWords, CursorTypesTheWordItIsInOrAtTheEndOf) {
    const TText line = TextFromUtf8("ab cd");
    const std::vector<TSpellWord> words = SpellWords(line);
    // The test stops here if the count is wrong, because words[1] is read below.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1], (TSpellWord{3, 5}));
    // A cursor in column 3 is in front of the word and does not type it, while SpellWordAt below
    // does take the word from there.
    EXPECT_FALSE(CursorTypesWord(words[1], 3)) << "at its start";
    EXPECT_TRUE(CursorTypesWord(words[1], 4));
    EXPECT_TRUE(CursorTypesWord(words[1], 5)) << "at its end";
    EXPECT_FALSE(CursorTypesWord(words[1], 6));
    // F9 takes the word the cursor is on or at the end of.
    EXPECT_EQ(SpellWordAt(line, 2), (TSpellWord{0, 2}));
    EXPECT_EQ(SpellWordAt(line, 3), (TSpellWord{3, 5}));
    // The words cover columns 0 and 3, so column 2 is neither on one nor at the end of one.
    EXPECT_EQ(SpellWordAt(TextFromUtf8("a  b"), 2), std::nullopt);
}

TEST(SpellWords, OnlyTheWritersOwnLines) {
    EXPECT_TRUE(IsOwnTextLine(TextFromUtf8("Hello"), 1, 10));
    EXPECT_FALSE(IsOwnTextLine(TextFromUtf8(" VP> quoted"), 1, 10));
    EXPECT_FALSE(IsOwnTextLine(TextFromUtf8("\x01MSGID: 2:5020/1 1"), 1, 10));
    EXPECT_FALSE(IsOwnTextLine(TextFromUtf8("... tagline"), 9, 10));
    EXPECT_FALSE(IsOwnTextLine(TextFromUtf8("--- tearline"), 9, 10));
    EXPECT_FALSE(IsOwnTextLine(TextFromUtf8(" * Origin: here"), 10, 10));
    // Far from the end they are the writer's.
    EXPECT_TRUE(IsOwnTextLine(TextFromUtf8("--- a line"), 1, 10));
}

// In a CP866 message a Latin H amid Cyrillic letters stands for the Н that
// the soft line end's byte keeps out of the text.
TEST(SpellWords, Cp866LatinHIsReadAsCyrillic) {
    // The charset is a global that other tests read, so it is put back at the end.
    const std::string saved = MessageCharset;
    MessageCharset = "CP866";
    // With no Cyrillic letter beside it the H stays Latin, in CP866 too.
    EXPECT_EQ(Words("Het, HeT"), (std::vector<std::string>{"Het", "HeT"}));
    EXPECT_EQ(Words("Hет"), (std::vector<std::string>{"Нет"}));
    // In UTF-8 the letter Н has no such conflict, so the H is left as typed.
    MessageCharset = "UTF-8";
    EXPECT_EQ(Words("Hет"), (std::vector<std::string>{"Hет"}));
    MessageCharset = saved;
}

}  // namespace
