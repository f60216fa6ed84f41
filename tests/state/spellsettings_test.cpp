/*
 * Checks where the spelling settings come from and in what order the sources apply. The locale
 * supplies default languages, lines of the GoldED configuration are first collected and then
 * applied over the defaults, and the -spell option can override enabling and languages. The
 * settings are then turned into a TSpellerConfig, whose speller reports missing dictionaries. The
 * fixture tests at the end run ImportGoldedCfg and read the program-wide SpellSettings it fills
 * in.
 */
#include "state/spellsettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state/cmdargs.h"
#include "state/globals.h"
#include "system/charset.h"
#include "tests/support/envvar.h"
#include "tests/support/tempdir.h"

namespace {

using TWords = std::vector<std::string>;

// The first non-empty value of LC_ALL, LC_MESSAGES and LANG decides alone: POSIX in LC_ALL hides a
// Russian LANG. The part from the dot or the @ is dropped, and en_US closes each list without
// being doubled. LANGUAGE adds its entries after the locale, but skips a bare language that the
// list already covers, so ru_RU with uk:ru:en gives ru_RU, uk, en_US.
TEST(SpellSettings, TheLocaleGivesTheLanguages) {
    const struct {
        const char *lcAll, *lcMessages, *lang, *language;
        TWords languages;
    } cases[] = {
        {"", "", "ru_RU.UTF-8", "", {"ru_RU", "en_US"}},
        {"", "", "uk_UA.KOI8-U@euro", "", {"uk_UA", "en_US"}},
        {"", "uk_UA.UTF-8", "ru_RU.UTF-8", "", {"uk_UA", "en_US"}},   // messages before LANG
        {"en_GB.UTF-8", "uk_UA.UTF-8", "ru_RU.UTF-8", "", {"en_GB", "en_US"}},
        {"", "", "en_US.UTF-8", "", {"en_US"}},
        {"", "", "C.UTF-8", "", {"en_US"}},
        {"", "", "", "uk:ru", {"en_US"}},  // LANGUAGE counts only beside a real locale
        {"", "", "ru_RU.UTF-8", "uk:ru:en", {"ru_RU", "uk", "en_US"}},  // "ru" and "en" are there
        {"POSIX", "", "ru_RU.UTF-8", "", {"en_US"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleLanguages(c.lcAll, c.lcMessages, c.lang, c.language), c.languages)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang << "|" << c.language;
}

// A keyword must match as a whole word, in either case, and a line without a usable value changes
// nothing. Languages may be parted by spaces, or by commas inside quotes. Relative paths are
// joined to the configuration's directory, so user.dic becomes /fido/user.dic, while absolute ones
// stay as they are.
TEST(SpellSettings, GoldedLinesAndTheirValues) {
    const struct {
        std::vector<std::string> lines;
        bool enabled;
        TWords languages;
        std::string dictionaryDir, wordList, charset;
    } cases[] = {
        {{}, true, {"xx_XX"}, "", "/own/words", "UTF-8"},
        {{"SCHECKERENABLED No"}, false, {"xx_XX"}, "", "/own/words", "UTF-8"},
        {{"  scheckerenabled   off  "}, false, {"xx_XX"}, "", "/own/words", "UTF-8"},
        {{"SCheckerEnabled No", "SCheckerEnabled Yes"}, true, {"xx_XX"}, "", "/own/words", "UTF-8"},  // the last counts
        {{"SCHECKERENABLED maybe"}, true, {"xx_XX"}, "", "/own/words", "UTF-8"},
        {{";SCHECKERENABLED No", "SCHECKERENABLEDX No"}, true, {"xx_XX"}, "", "/own/words", "UTF-8"},
        {{"SCHECKERDEFLANG ru_RU en_US"}, true, {"ru_RU", "en_US"}, "", "/own/words", "UTF-8"},
        {{"SCHECKERDEFLANG \"uk_UA, ru_RU\""}, true, {"uk_UA", "ru_RU"}, "", "/own/words", "UTF-8"},
        {{"SCHECKERDEFLANG"}, true, {"xx_XX"}, "", "/own/words", "UTF-8"},
        {{"SCHECKERDICPATH /usr/share/myspell"}, true, {"xx_XX"}, "/usr/share/myspell", "/own/words", "UTF-8"},
        {{"SCHECKERDICPATH \"dict\""}, true, {"xx_XX"}, "/fido/dict", "/own/words", "UTF-8"},
        {{"SCHECKERUSERDIC /fido/golded/user.dic"}, true, {"xx_XX"}, "", "/fido/golded/user.dic", "KOI8-R"},
        {{"SCHECKERUSERDIC user.dic"}, true, {"xx_XX"}, "", "/fido/user.dic", "KOI8-R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lines));
        TGoldedSpellLines lines;
        // Collecting comes first because a later line replaces an earlier one of the same keyword;
        // only the surviving values are applied to the settings.
        for (const std::string& line : c.lines) KeepGoldedSpellLine(line, lines);
        // The made-up language xx_XX and the path /own/words stand for the defaults, so a row
        // shows at once which fields its lines left alone.
        TSpellSettings settings{true, {"xx_XX"}, "", "/own/words", Utf8Charset};
        // KOI8-R stands for GoldED's local set. It is taken only together with GoldED's word list;
        // the own list keeps UTF-8.
        ApplyGoldedSpellLines(lines, "/fido/", "KOI8-R", settings);
        EXPECT_EQ(settings.Enabled, c.enabled);
        EXPECT_EQ(settings.Languages, c.languages);
        EXPECT_EQ(settings.DictionaryDir, c.dictionaryDir);
        EXPECT_EQ(settings.WordList, c.wordList);
        EXPECT_EQ(settings.WordListCharset, c.charset);
    }
}

// Taking the option from the arguments and judging its value are separate steps. SpellArgument
// returns even an empty or malformed value, and ParseSpellChoice then refuses it, which keeps a
// wrong value apart from an option that was not given.
TEST(SpellSettings, TheOptionsValue) {
    const struct {
        std::vector<std::string> args;
        std::optional<bool> enabled;  // nullopt: a wrong value
        TWords languages;
    } cases[] = {
        {{"msg", "-spell:off"}, false, {}},
        {{"-SPELL:Off", "msg"}, false, {}},
        {{"msg", "-spell:on"}, true, {}},
        {{"msg", "-spell:ru_RU,en_US"}, true, {"ru_RU", "en_US"}},
        {{"msg", "-spell:uk"}, true, {"uk"}},
        {{"msg", "-spell:off", "-spell:uk_UA,"}, true, {"uk_UA"}},  // the last counts
        {{"msg", "-spell:"}, std::nullopt, {}},
        {{"msg", "-spell:,"}, std::nullopt, {}},
        {{"msg", "-spell:../ru_RU"}, std::nullopt, {}},
        {{"msg", "-spell:ru RU"}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const std::optional<std::string> value = SpellArgument(c.args);
        ASSERT_TRUE(value.has_value());
        const std::optional<TSpellChoice> choice = ParseSpellChoice(*value);
        ASSERT_EQ(choice.has_value(), c.enabled.has_value());
        // A refused value leaves nothing to apply; the comparison above has already checked that
        // the refusal was expected.
        if (!choice) continue;
        // Starts from the opposite of the expected state, so the check fails if the choice does
        // not set Enabled itself.
        TSpellSettings settings{!*c.enabled, {"xx_XX"}, "", "", Utf8Charset};
        ApplySpellChoice(*choice, settings);
        EXPECT_EQ(settings.Enabled, *c.enabled);
        // The values on and off name no languages, and the list from before must then survive.
        EXPECT_EQ(settings.Languages, c.languages.empty() ? TWords{"xx_XX"} : c.languages);
    }
    // After -- the arguments are file names, even those that look like options.
    EXPECT_FALSE(SpellArgument({"msg", "--", "-spell:off"}).has_value()) << "a file name";
    EXPECT_FALSE(SpellArgument({"msg", "-spel:off"}).has_value());
}

TEST(SpellSettings, TheSpellerLooksInTheNamedDirectoryFirst) {
    const TSpellerConfig config = SpellerConfig({true, {"ru_RU"}, "/fido/dict", "/own/words", "CP866"});
    // Guards the two index reads below: the named directory plus at least one of the system's.
    ASSERT_GE(config.Directories.size(), 2u);
    EXPECT_EQ(config.Directories[0], "/fido/dict");
    EXPECT_EQ(config.Directories[1], SystemDictionaryDirectories()[0]);
    EXPECT_EQ(config.Languages, TWords{"ru_RU"});
    EXPECT_EQ(config.WordList, "/own/words");
    EXPECT_EQ(config.WordListCharset, "CP866");
    // An empty DictionaryDir must add no entry, otherwise the speller would be given an empty path
    // to look in.
    EXPECT_EQ(SpellerConfig({}).Directories, SystemDictionaryDirectories());
}

// Uses the dictionaries installed on the machine: the expected texts hold where the system
// directories have one for en_US and none for de_DE or fr_FR.
TEST(SpellSettings, OneLineNamesTheMissingDictionaries) {
    TTestDir dir;
    const auto text = [&](TWords languages) {
        // One missing language gives the singular sentence, several are joined by commas in the
        // order they were asked for.
        return MissingDictionariesText(TSpeller({std::move(languages), SystemDictionaryDirectories(), {}, Utf8Charset}));
    };
    EXPECT_EQ(text({"en_US"}), "");
    EXPECT_EQ(text({"en_US", "de_DE"}), "No spelling dictionary for de_DE.");
    EXPECT_EQ(text({"de_DE", "en_US", "fr_FR"}), "No spelling dictionaries for de_DE, fr_FR.");
    EXPECT_EQ(text({"de_DE"}), "") << "no dictionary at all: checking is off without a word";
}

// The whole way from GoldED's file to the program-wide settings.
class GoldedSpellTest : public testing::Test {
protected:
    // Lies outside fido, so the configuration is reached through GOLDED and not by the search
    // upwards from the program directory. The trailing slash matters, since file names are
    // appended to it directly.
    void SetUp() override {
        saved_ = ProgramDir;
        ProgramDir = dir / "settings/";
    }
    void TearDown() override { ProgramDir = saved_; }

    TTestDir dir;
    // Names a file that exists only once a test writes it; until then the import finds no
    // configuration.
    TEnvVar golded_{"GOLDED", dir / "fido/golded.cfg"};
    TEnvVar ged_{"GED", std::nullopt};
    TEnvVar home_{"HOME", dir / "home"};
    // The locale variables are pinned one by one, so that only LANG speaks and the locale of the
    // machine running the tests cannot change the languages.
    TEnvVar lcAll_{"LC_ALL", std::nullopt};
    TEnvVar lcMessages_{"LC_MESSAGES", std::nullopt};
    TEnvVar lang_{"LANG", "uk_UA.UTF-8"};
    TEnvVar language_{"LANGUAGE", std::nullopt};

private:
    std::string saved_;
};

TEST_F(GoldedSpellTest, WithoutGoldedTheLocaleAndTheOwnList) {
    ImportGoldedCfg(ProgramDir);
    EXPECT_TRUE(SpellSettings.Enabled);
    EXPECT_EQ(SpellSettings.Languages, (TWords{"uk_UA", "en_US"}));
    EXPECT_EQ(SpellSettings.DictionaryDir, "");
    // The own list is always kept in UTF-8, whatever the locale's set is.
    EXPECT_EQ(SpellSettings.WordList, ProgramDir + "words");
    EXPECT_EQ(SpellSettings.WordListCharset, Utf8Charset);
}

TEST_F(GoldedSpellTest, GoldedsLinesAreTaken) {
    dir.Write("fido/golded.cfg", "XLATLOCALSET CP866\r\n"
                                 "SCHECKERENABLED No\r\n"
                                 "SCHECKERDEFLANG ru_RU en_US\r\n"
                                 "SCHECKERDICPATH dict\r\n"
                                 "SCHECKERUSERDIC /fido/user.dic\r\n");
    // The relative dictionary path is resolved against the directory of the configuration, giving
    // fido/dict in the test tree, while the absolute word list path is kept.
    ImportGoldedCfg(ProgramDir);
    EXPECT_FALSE(SpellSettings.Enabled);
    EXPECT_EQ(SpellSettings.Languages, (TWords{"ru_RU", "en_US"}));
    EXPECT_EQ(SpellSettings.DictionaryDir, dir / "fido/dict");
    EXPECT_EQ(SpellSettings.WordList, "/fido/user.dic");
    EXPECT_EQ(SpellSettings.WordListCharset, Cp866Charset) << "GoldED's local set";

    // This file leaves out the SCHECKERENABLED line. Checking must be on again afterwards, which
    // shows that each import starts from the defaults and not from the result of the previous one.
    dir.Write("fido/golded.cfg", "SCHECKERUSERDIC user.dic\n");
    ImportGoldedCfg(ProgramDir);
    EXPECT_TRUE(SpellSettings.Enabled) << "the defaults again";
    EXPECT_EQ(SpellSettings.WordList, dir / "fido/user.dic");
    EXPECT_EQ(SpellSettings.WordListCharset, LocaleCharset()) << "no XLATLOCALSET: the locale's set";
}

}  // namespace
