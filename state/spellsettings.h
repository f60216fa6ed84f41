#pragma once

// The settings of spell checking: the defaults from the locale, GoldED's
// SCHECKER* lines (so one set of dictionaries and one word list serve
// both programs) and the "-spell:" option, applied in that order at
// start-up. Names are CP866.

#include <optional>
#include <string>
#include <vector>

#include "system/speller.h"

struct TSpellSettings {
    bool Enabled = true;
    std::vector<std::string> Languages;  // hunspell's names, in order
    std::string DictionaryDir;           // SCHECKERDICPATH; empty: the system's directories only
    std::string WordList;                // the personal word list; empty: none
    std::string WordListCharset;         // the set it is written in (a CharsetName)
};

// The languages of a locale as the environment gives them: the language of
// the first set of LC_ALL, LC_MESSAGES and LANG ("ru_RU.UTF-8" gives
// "ru_RU"), then those of LANGUAGE ("uk:ru" gives "uk", "ru"), then
// "en_US"; none twice, and no bare language that another name has ("en"
// beside "en_US"). The C and POSIX locales have no language.
std::vector<std::string> LocaleLanguages(const std::string& lcAll, const std::string& lcMessages,
                                         const std::string& lang, const std::string& language);

// Checking on, the locale's languages (from the environment), the list
// "words" in UTF-8 in the settings directory (none without one).
TSpellSettings DefaultSpellSettings();

// The values of GoldED's SCHECKER* lines, as the file has them (the last
// line of each keyword counts).
struct TGoldedSpellLines {
    std::optional<std::string> Enabled, Languages, DictionaryPath, UserDictionary;
};

// A line of GoldED's configuration: true (its value kept) when it is one
// of the four keywords opening the line after blanks, any case.
bool KeepGoldedSpellLine(const std::string& line, TGoldedSpellLines& lines);

// Applies the lines to settings. SCHECKERENABLED takes Yes/No (On/Off,
// True/False, 1/0; other values change nothing), SCHECKERDEFLANG names the
// languages (separated by blanks or commas), SCHECKERDICPATH a directory,
// SCHECKERUSERDIC the word list, then in GoldED's local set (localCharset).
// A relative name is taken from cfgDir, GoldED's file's directory.
void ApplyGoldedSpellLines(const TGoldedSpellLines& lines, const std::string& cfgDir,
                           const std::string& localCharset, TSpellSettings& settings);

// What a "-spell:" value asks for: "off", "on" (any case), or languages
// separated by commas; nullopt for anything else.
struct TSpellChoice {
    bool Enabled = true;
    std::vector<std::string> Languages;  // empty: as configured
};
std::optional<TSpellChoice> ParseSpellChoice(const std::string& value);
void ApplySpellChoice(const TSpellChoice& choice, TSpellSettings& settings);

// What the speller is made from: the directory named first, then the
// system's.
TSpellerConfig SpellerConfig(const TSpellSettings& settings);

// The one line that says which languages have no dictionary; empty when
// none is missing, or when none loaded at all (checking is then off
// without a word).
std::string MissingDictionariesText(const TSpeller& speller);
