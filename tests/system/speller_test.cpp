/*
 * Exercises the spell checker against the installed hunspell dictionaries and against tiny ones
 * written to a temporary directory. A configuration names the languages, the directories to
 * search, the user's word list and that list's character set; the speller built from it answers
 * checks and suggestions in UTF-8 whatever set a dictionary or list uses. Words added go to the
 * list and last into the next speller, while ignored ones end with the session. The tests on the
 * system dictionaries need the Debian packages for Russian, English and Ukrainian.
 */
#include "system/speller.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "system/charset.h"
#include "system/spellerloader.h"
#include "tests/support/iconvtext.h"
#include "tests/support/tempdir.h"

namespace {

using TWords = std::vector<std::string>;

// Searches the system's dictionary directories; without a word list argument the path stays empty,
// which means that added words are not saved.
TSpellerConfig SystemConfig(TWords languages, const std::string& wordList = {},
                            const std::string& charset = Utf8Charset) {
    return {std::move(languages), SystemDictionaryDirectories(), wordList, charset};
}

// Permission bits only, the file type masked off. A file that cannot be examined gives -1, which
// no real mode equals.
int Mode(const std::string& name) {
    struct stat st {};
    return stat(name.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

bool Contains(const TWords& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The three dictionaries Debian's packages install, loaded once: about
// 0.2 s, mostly the Ukrainian one.
class DebianDictionaries : public testing::Test {
protected:
    // One speller serves the whole suite, so the answers it keeps carry over from test to test; a
    // test that adds or ignores words needs a speller of its own.
    static void SetUpTestSuite() { speller = new TSpeller(SystemConfig({"ru_RU", "en_US", "uk_UA"})); }
    static void TearDownTestSuite() {
        delete speller;
        speller = nullptr;
    }
    static TSpeller* speller;
};
TSpeller* DebianDictionaries::speller = nullptr;

}  // namespace

TEST_F(DebianDictionaries, KnowsTheWordsOfEachLanguage) {
    // The order is that of the configuration. With a dictionary absent the word checks below would
    // fail for no fault of the speller, so the test stops here.
    ASSERT_EQ(speller->Loaded(), (TWords{"ru_RU", "en_US", "uk_UA"})) << "hunspell-ru, -en-us and -uk installed?";
    EXPECT_TRUE(speller->Missing().empty());
    const struct {
        const char* word;
        bool known;
    } cases[] = {
        {"привет", true},  {"Привет", true}, {"ПРИВЕТ", true}, {"превед", false}, {"ёлка", true},
        {"receive", true}, {"recieve", false}, {"Receive", true},
        {"інші", true},    {"їжак", true},   {"іньші", false},
        {"", true},  // nothing to mark
    };
    for (const auto& c : cases) {
        EXPECT_EQ(speller->Check(c.word), c.known) << c.word;
        // The second answer may come from those the speller keeps, and must agree with the first.
        EXPECT_EQ(speller->Check(c.word), c.known) << c.word << " asked again";
    }
}

TEST_F(DebianDictionaries, SuggestsCorrectionsFromEveryDictionary) {
    const TWords english = speller->Suggest("recieve");
    EXPECT_TRUE(Contains(english, "receive")) << testing::PrintToString(english);
    EXPECT_LE(english.size(), MaxSuggestions);
    EXPECT_TRUE(Contains(speller->Suggest("превет"), "привет"));
    // Both Cyrillic dictionaries have corrections; the Ukrainian one, whose
    // letters the word is all written in, comes first.
    const TWords ukrainian = speller->Suggest("іньші");
    ASSERT_FALSE(ukrainian.empty());
    EXPECT_EQ(ukrainian[0], "інші") << testing::PrintToString(ukrainian);
    EXPECT_LE(speller->Suggest("recieve", 1).size(), 1u);
    // Several dictionaries can offer the same correction, so all pairs are compared to see that
    // none is listed twice.
    const TWords many = speller->Suggest("tset");
    for (std::size_t i = 0; i < many.size(); ++i)
        for (std::size_t j = i + 1; j < many.size(); ++j) EXPECT_NE(many[i], many[j]);
}

TEST(Speller, MissingLanguagesAreNamedAndABareLanguageTakesItsFirstDictionary) {
    // Five requests, two dictionaries: "uk" is loaded under the bare name it was asked by, "en"
    // leads to the en_US already there and counts as neither loaded again nor missing, and a name
    // with a path in it is refused as missing.
    TSpeller speller(SystemConfig({"xx_XX", "uk", "../hunspell/ru_RU", "en_US", "en"}));
    EXPECT_EQ(speller.Loaded(), (TWords{"uk", "en_US"}));
    // "en" is en_US again, loaded once.
    EXPECT_EQ(speller.Missing(), (TWords{"xx_XX", "../hunspell/ru_RU"}));
    EXPECT_TRUE(speller.Check("інші"));
    EXPECT_FALSE(speller.Check("recieve")) << "the Ukrainian dictionary passes every Latin word as a number";
}

// Such a word is accepted only when it is Latin throughout: one Latin letter among Cyrillic ones
// is still an error.
TEST(Speller, AWordTheOnlyDictionaryTakesForANumberIsLeftAlone) {
    TSpeller speller(SystemConfig({"uk_UA"}));
    EXPECT_TRUE(speller.Check("recieve"));
    EXPECT_TRUE(speller.Suggest("recieve").empty());
    EXPECT_FALSE(speller.Check("іньші"));
    EXPECT_FALSE(speller.Check("іньшi")) << "a Latin i in a Ukrainian word";
}

// The only directory searched is empty. An inactive speller accepts every word, so that a missing
// dictionary does not mark the whole text as wrong.
TEST(Speller, WithoutADictionaryNothingIsMarked) {
    TTestDir dir;
    TSpeller speller({{"ru_RU"}, {dir.Path()}, {}, Utf8Charset});
    EXPECT_FALSE(speller.Active());
    EXPECT_EQ(speller.Missing(), TWords{"ru_RU"});
    EXPECT_TRUE(speller.Check("превед"));
    EXPECT_TRUE(speller.Suggest("превед").empty());
}

// Dictionaries in a single-byte set: words go in and come out as UTF-8.
TEST(Speller, ADictionaryInItsOwnSetIsSpokenToInUtf8) {
    // The same set may go by two names: the one written in the .aff file, as hunspell dictionaries
    // spell it, and the one iconv knows. The second pair checks that the speller translates
    // between them.
    const struct {
        const char* hunspellSet;
        const char* iconvSet;
    } sets[] = {{"KOI8-R", "KOI8-R"}, {"microsoft-cp1251", "CP1251"}};
    for (const auto& s : sets) {
        TTestDir dir;
        dir.Write("xx_XX.aff", std::string("SET ") + s.hunspellSet + "\nTRY " +
                                   ConvertText(s.iconvSet, "UTF-8", "оеаитвпрмн") + "\n");
        // A .dic file starts with its number of words, here 2, followed by one word a line.
        dir.Write("xx_XX.dic", ConvertText(s.iconvSet, "UTF-8", "2\nпривет\nмир\n"));
        TSpeller speller({{"xx_XX"}, {dir.Path()}, {}, Utf8Charset});
        ASSERT_TRUE(speller.Active()) << s.hunspellSet;
        EXPECT_TRUE(speller.Check("привет")) << s.hunspellSet;
        EXPECT_TRUE(speller.Check("мир")) << s.hunspellSet;
        EXPECT_FALSE(speller.Check("превед")) << s.hunspellSet;
        EXPECT_FALSE(speller.Check("мiр")) << s.hunspellSet << ": a Latin i is no Cyrillic one";
        // A word that cannot be converted to the dictionary's set has to count as unknown, not be
        // checked with the letter dropped: "мир" alone would pass.
        EXPECT_FALSE(speller.Check("ωмир")) << s.hunspellSet << ": a letter the set lacks";
        EXPECT_EQ(speller.Suggest("привит"), TWords{"привет"}) << s.hunspellSet;
        // Ignored words are matched before any conversion to the dictionary's set can fail.
        speller.Ignore("ωмир");
        EXPECT_TRUE(speller.Check("ωмир")) << s.hunspellSet << ": no dictionary can take it, ignored all the same";
    }
}

TEST(Speller, ADictionaryInASetIconvLacksIsMissing) {
    TTestDir dir;
    dir.Write("xx_XX.aff", "SET NO-SUCH-SET\n");
    dir.Write("xx_XX.dic", "1\nword\n");
    dir.Write("yy_YY.aff", "SET UTF-8\n");  // its .dic is not there
    TSpeller speller({{"xx_XX", "yy_YY"}, {dir.Path()}, {}, Utf8Charset});
    EXPECT_FALSE(speller.Active());
    EXPECT_EQ(speller.Missing(), (TWords{"xx_XX", "yy_YY"}));
}

TEST(Speller, TheLoaderThreadHandsOverTheSpeller) {
    TSpellerLoader loader(SystemConfig({"en_US"}));
    // Ready is not asked first, so Take has to wait until the thread has finished loading. It
    // gives the speller away, and a later call returns null.
    std::unique_ptr<TSpeller> speller = loader.Take();
    ASSERT_NE(speller, nullptr);
    EXPECT_TRUE(loader.Ready());
    EXPECT_TRUE(speller->Check("receive"));
    EXPECT_EQ(loader.Take(), nullptr) << "taken once";
    TSpellerLoader abandoned(SystemConfig({"en_US"}));  // joined when it goes
}

class WordListTest : public testing::Test {
protected:
    // Only a path: the file does not exist until a test writes it or a speller adds the first
    // word.
    std::string List() const { return dir / "words"; }
    TTestDir dir;
};

TEST_F(WordListTest, AnAddedWordIsWrittenAndKnownAtOnceAndInTheNextRun) {
    {
        TSpeller speller(SystemConfig({"en_US", "ru_RU"}, List()));
        EXPECT_FALSE(speller.Check("Palvor"));
        // Asked before the word is added so that a negative answer is already kept for the
        // capitals form; Add has to forget it.
        EXPECT_FALSE(speller.Check("PALVOR"));
        EXPECT_EQ(speller.Add("Palvor"), TWordListResult::Written);
        EXPECT_TRUE(speller.Check("Palvor"));
        EXPECT_TRUE(speller.Check("PALVOR")) << "the answer kept before is dropped";
        EXPECT_EQ(speller.Add("Фидонет"), TWordListResult::Written);
        speller.Ignore("Qwzx");
    }
    EXPECT_EQ(TTestDir::Read(List()), "Palvor\nФидонет\n");
    // The list is created readable and writable by its owner alone.
    EXPECT_EQ(Mode(List()), 0600);
    // A new speller stands for the next run: what it knows beyond the dictionaries can only come
    // from the file.
    TSpeller next(SystemConfig({"en_US", "ru_RU"}, List()));
    EXPECT_TRUE(next.Check("Palvor"));
    EXPECT_TRUE(next.Check("Фидонет"));
    EXPECT_FALSE(next.Check("Qwzx")) << "ignored for one session only";
}

// Blanks and carriage returns around a word are dropped on reading and empty lines skipped, but
// the bytes already in the file stay as they are. As the last line has no end, Add must write one
// first, or the new word would run on from "Пальвор".
TEST_F(WordListTest, AListInASingleByteSetIsReadAndAddedToInIt) {
    dir.Write("words", ConvertText("CP866", "UTF-8", "  Фидонет \r\n\nПальвор"));  // no line end at its end
    TSpeller speller(SystemConfig({"ru_RU"}, List(), Cp866Charset));
    EXPECT_TRUE(speller.Check("Фидонет"));
    EXPECT_TRUE(speller.Check("Пальвор"));
    EXPECT_EQ(speller.Add("эхоконференция"), TWordListResult::Written);
    EXPECT_EQ(speller.Add("ґанок"), TWordListResult::Unwritable) << "CP866 has no Ґ";
    EXPECT_TRUE(speller.Check("ґанок")) << "known for the session all the same";
    EXPECT_EQ(TTestDir::Read(List()), ConvertText("CP866", "UTF-8", "  Фидонет \r\n\nПальвор\nэхоконференция\n"));
}

// The content decides over the configured set: a list that already holds UTF-8 is read as such,
// and additions follow it, so the file never mixes two sets.
TEST_F(WordListTest, AUtf8ListStaysUtf8WhateverItsSetIsSaidToBe) {
    dir.Write("words", "ґанок\n");
    TSpeller speller(SystemConfig({"ru_RU"}, List(), Cp866Charset));
    EXPECT_TRUE(speller.Check("ґанок"));
    EXPECT_EQ(speller.Add("Пальвор"), TWordListResult::Written);
    EXPECT_EQ(TTestDir::Read(List()), "ґанок\nПальвор\n");
}

// The link's target holds a word no dictionary knows, so a failed check shows that it was not
// read. Add reports the failure yet still keeps the word for the session.
TEST_F(WordListTest, APlantedLinkIsNeitherReadNorWrittenThrough) {
    const std::string victim = dir.Write("victim", "Qwzx\n");
    ASSERT_EQ(symlink(victim.c_str(), List().c_str()), 0);
    TSpeller speller(SystemConfig({"en_US"}, List()));
    EXPECT_FALSE(speller.Check("Qwzx"));
    EXPECT_EQ(speller.Add("Palvor"), TWordListResult::Failed);
    EXPECT_TRUE(speller.Check("Palvor"));
    EXPECT_EQ(TTestDir::Read(victim), "Qwzx\n");
}

TEST_F(WordListTest, WithoutAListAWordIsKnownForTheSession) {
    TSpeller speller(SystemConfig({"en_US"}));
    EXPECT_EQ(speller.Add("Palvor"), TWordListResult::NoList);
    EXPECT_TRUE(speller.Check("Palvor"));
    // The list holds one word a line, so a line break inside a word would turn it into two
    // entries; it is refused even with no list configured.
    EXPECT_EQ(speller.Add("two\nlines"), TWordListResult::Unwritable);
}

// Add creates the file but not the directory above it.
TEST_F(WordListTest, AListInADirectoryThatIsNotThereFails) {
    TSpeller speller(SystemConfig({"en_US"}, dir / "none/words"));
    EXPECT_EQ(speller.Add("Palvor"), TWordListResult::Failed);
}
