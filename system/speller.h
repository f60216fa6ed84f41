#pragma once

// Spell checking with hunspell's dictionaries. Words going in and coming
// out are UTF-8, whatever set each dictionary is written in; directory and
// file names are CP866 like every name (system/files.h).

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct TSpellerConfig {
    // hunspell's names ("ru_RU", "en_US"), in order. A bare language
    // ("uk") takes the first dictionary of that language found.
    std::vector<std::string> Languages;
    // Searched in order for <language>.aff and <language>.dic.
    std::vector<std::string> Directories;
    // The personal word list, one word a line; empty: none.
    std::string WordList;
    // The set the list is written in (a CharsetName). A list whose bytes
    // are UTF-8 with non-ASCII letters is read and added to as UTF-8.
    std::string WordListCharset;
};

// A name a language may have: letters, digits, "_" and "-" (so it can
// name no file outside the directories).
bool IsLanguageName(const std::string& name);

// Where the system's packages put hunspell's dictionaries.
std::vector<std::string> SystemDictionaryDirectories();

inline constexpr std::size_t MaxSuggestions = 10;

// What became of a word added to the personal word list. The word is
// known from then on in any case.
enum class TWordListResult {
    Written,     // appended to the list
    NoList,      // there is no list to write to
    Unwritable,  // the list's set has no form for one of its characters
    Failed,      // the list could not be written (it is as it was)
};

class TSpeller {
public:
    // Loads the dictionaries and the personal word list.
    explicit TSpeller(const TSpellerConfig& config);
    ~TSpeller();
    TSpeller(const TSpeller&) = delete;
    TSpeller& operator=(const TSpeller&) = delete;

    // At least one dictionary is loaded: without one nothing is checked.
    bool Active() const { return !dictionaries_.empty(); }
    // The languages loaded (as asked for) and those with no usable
    // dictionary, each in the order asked.
    const std::vector<std::string>& Loaded() const { return loaded_; }
    const std::vector<std::string>& Missing() const { return missing_; }

    // Some loaded dictionary knows the word, or none has anything to say
    // about it, or it is on the personal list or ignored (an empty word is
    // known). The answers are kept, so asking
    // again costs a look-up. Without a dictionary every word is known.
    bool Check(const std::string& word);
    // Up to max corrections, the first dictionary's first, none twice.
    std::vector<std::string> Suggest(const std::string& word, std::size_t max = MaxSuggestions);

    // Known from now on and appended to the personal word list.
    TWordListResult Add(const std::string& word);
    // Known for the rest of the session only.
    void Ignore(const std::string& word);

private:
    class TDictionary;

    void Learn(const std::string& word);
    void ReadWordList();

    std::vector<std::unique_ptr<TDictionary>> dictionaries_;
    std::vector<std::string> loaded_, missing_;
    std::unordered_map<std::string, bool> known_;  // the answers so far
    std::unordered_set<std::string> own_;          // the personal list's words and the ignored ones
    std::string wordList_, wordListCharset_;
};
