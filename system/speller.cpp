#include "system/speller.h"

#include <hunspell.hxx>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "system/charset.h"
#include "system/files.h"
#include "text/strutil.h"

namespace {

// Past this many answers the kept ones are dropped, so a long session's
// memory stays bounded.
constexpr std::size_t MaxKeptAnswers = 1u << 16;

// hunspell's names for sets that iconv spells otherwise.
constexpr std::pair<std::string_view, const char*> DictionarySetAliases[] = {
    {"MICROSOFT-CP1251", "CP1251"},
    {"TIS620-2533", "TIS620"},
};

std::string DictionaryCharset(const std::string& hunspellName) {
    const std::string upper = UpperCase(hunspellName);
    for (const auto& [alias, name] : DictionarySetAliases)
        if (upper == alias) return name;
    return CharsetName(upper);
}

bool HasDictionary(const std::string& stem) { return FileExists(stem + ".aff") && FileExists(stem + ".dic"); }

// dir/<language> for the first directory holding both files of it; for a
// bare language ("uk", no territory) the first "uk_*" in name order.
std::string FindDictionary(const std::string& language, const std::vector<std::string>& dirs) {
    for (const std::string& dir : dirs)
        if (HasDictionary(WithSlash(dir) + language)) return WithSlash(dir) + language;
    if (language.find('_') != std::string::npos) return {};
    const std::string prefix = language + "_";
    for (const std::string& dir : dirs) {
        std::vector<TDirEntry> entries;
        if (!ListDirectory(dir, entries)) continue;
        std::vector<std::string> stems;
        for (const TDirEntry& e : entries)
            if (e.Name.starts_with(prefix) && e.Name.ends_with(".aff"))
                stems.push_back(e.Name.substr(0, e.Name.size() - 4));
        std::sort(stems.begin(), stems.end());
        for (const std::string& stem : stems)
            if (IsLanguageName(stem) && HasDictionary(WithSlash(dir) + stem)) return WithSlash(dir) + stem;
    }
    return {};
}

// The words of a list's bytes, one a line, blanks around them dropped.
std::vector<std::string> ListWords(const std::string& utf8) {
    std::vector<std::string> words;
    std::size_t from = 0;
    while (from < utf8.size()) {
        std::size_t end = utf8.find('\n', from);
        if (end == std::string::npos) end = utf8.size();
        const std::string_view line(utf8.data() + from, end - from);
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos)
            words.emplace_back(line.substr(first, line.find_last_not_of(" \t\r") + 1 - first));
        from = end + 1;
    }
    return words;
}

// The set a list's bytes are in: UTF-8 by their content, else the list's own.
std::string ListCharset(const std::string& bytes, const std::string& charset) {
    TUtf8Scan scan;
    scan.Feed(bytes);
    return ContentCharset(charset, false, scan);
}

}  // namespace

// One loaded dictionary, spoken to in UTF-8.
class TSpeller::TDictionary {
public:
    explicit TDictionary(const std::string& stem)
        : hunspell_(NameToLocale(stem + ".aff").c_str(), NameToLocale(stem + ".dic").c_str()) {
        const std::string charset = DictionaryCharset(hunspell_.get_dict_encoding());
        usable_ = !charset.empty();
        if (!usable_ || charset == Utf8Charset) return;
        toOwn_ = std::make_unique<TCharsetConverter>(charset, Utf8Charset);
        fromOwn_ = std::make_unique<TCharsetConverter>(Utf8Charset, charset);
        usable_ = toOwn_->Valid() && fromOwn_->Valid();
    }

    // Its set is one the program can convert to and from.
    bool Usable() const { return usable_; }

    // Knows, does not know, or has nothing to say about the word.
    std::optional<bool> Spell(const std::string& word) {
        std::string own;
        if (!Own(word, own)) return false;
        if (MakesNumber(own)) return std::nullopt;
        return hunspell_.spell(own);
    }

    std::vector<std::string> Suggest(const std::string& word) {
        std::string own;
        if (!Own(word, own) || MakesNumber(own)) return {};
        std::vector<std::string> found = hunspell_.suggest(own);
        if (fromOwn_)
            for (std::string& s : found) {
                std::string utf8;
                fromOwn_->Convert(s, utf8);
                s = std::move(utf8);
            }
        return found;
    }

    void Add(const std::string& word) {
        std::string own;
        if (Own(word, own)) hunspell_.add(own);
    }

private:
    // Debian's Ukrainian dictionary turns every Latin letter into a digit
    // on input, so that Latin words pass as numbers: a dictionary has
    // nothing to say about a word it makes a number of, and leaves it to
    // the others.
    bool MakesNumber(const std::string& own) {
        std::string converted;
        if (!hunspell_.input_conv(own, converted)) return false;
        constexpr const char* Digits = "0123456789";
        return own.find_first_of(Digits) == std::string::npos && converted.find_first_of(Digits) != std::string::npos &&
               converted.find_first_not_of("0123456789.,-'") == std::string::npos;
    }

    // The word in the dictionary's set; false when the set lacks one of
    // its characters (the dictionary cannot know it).
    bool Own(const std::string& word, std::string& own) {
        if (!toOwn_) {
            own = word;
            return true;
        }
        return toOwn_->Convert(word, own) == 0;
    }

    Hunspell hunspell_;
    std::unique_ptr<TCharsetConverter> toOwn_, fromOwn_;  // null for a UTF-8 dictionary
    bool usable_ = false;
};

bool IsLanguageName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::vector<std::string> SystemDictionaryDirectories() {
    return {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts", "/usr/local/share/hunspell",
            "/usr/local/share/myspell"};
}

TSpeller::TSpeller(const TSpellerConfig& config) : wordList_(config.WordList), wordListCharset_(config.WordListCharset) {
    std::vector<std::string> stems;
    for (const std::string& language : config.Languages) {
        const std::string stem = IsLanguageName(language) ? FindDictionary(language, config.Directories) : std::string();
        if (!stem.empty() && std::find(stems.begin(), stems.end(), stem) != stems.end()) continue;
        std::unique_ptr<TDictionary> dictionary = stem.empty() ? nullptr : std::make_unique<TDictionary>(stem);
        if (dictionary && dictionary->Usable()) {
            stems.push_back(stem);
            dictionaries_.push_back(std::move(dictionary));
            loaded_.push_back(language);
        } else {
            missing_.push_back(language);
        }
    }
    if (Active()) ReadWordList();
}

TSpeller::~TSpeller() = default;

bool TSpeller::Check(const std::string& word) {
    if (word.empty() || !Active()) return true;
    if (const auto kept = known_.find(word); kept != known_.end()) return kept->second;
    bool known = own_.contains(word), judged = false;
    for (auto d = dictionaries_.begin(); d != dictionaries_.end() && !known; ++d) {
        const std::optional<bool> verdict = (*d)->Spell(word);
        judged = judged || verdict.has_value();
        known = verdict.value_or(false);
    }
    // A word no dictionary has anything to say about is left alone.
    known = known || !judged;
    if (known_.size() >= MaxKeptAnswers) known_.clear();
    known_.emplace(word, known);
    return known;
}

std::vector<std::string> TSpeller::Suggest(const std::string& word, std::size_t max) {
    std::vector<std::string> out;
    for (const std::unique_ptr<TDictionary>& dictionary : dictionaries_) {
        if (out.size() >= max) break;
        for (std::string& s : dictionary->Suggest(word)) {
            if (out.size() >= max) break;
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
        }
    }
    return out;
}

// The dictionaries also take the word's capitalised forms; the word as it
// stands is known even where no dictionary's set has its letters.
void TSpeller::Learn(const std::string& word) {
    for (const std::unique_ptr<TDictionary>& dictionary : dictionaries_) dictionary->Add(word);
    own_.insert(word);
}

void TSpeller::Ignore(const std::string& word) {
    if (word.empty()) return;
    Learn(word);
    known_.clear();  // forms of the word may have been answered
}

TWordListResult TSpeller::Add(const std::string& word) {
    if (word.empty() || word.find_first_of("\r\n") != std::string::npos) return TWordListResult::Unwritable;
    Ignore(word);
    if (wordList_.empty()) return TWordListResult::NoList;
    // Read again: the mail reader may have added to the list meanwhile.
    std::string bytes;
    if (!ReadFileBytes(wordList_, bytes, TFileKind::Private) && PathExists(wordList_)) return TWordListResult::Failed;
    const std::string charset = ListCharset(bytes, wordListCharset_);
    std::string encoded;
    TCharsetConverter converter(charset, Utf8Charset);
    if (!converter.Valid() || converter.Convert(word, encoded) != 0) return TWordListResult::Unwritable;
    if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    bytes += encoded + '\n';
    return WriteFileSafely(wordList_, bytes, TFileKind::Private) == TWriteResult::Ok ? TWordListResult::Written
                                                                                       : TWordListResult::Failed;
}

void TSpeller::ReadWordList() {
    std::string bytes;
    if (wordList_.empty() || !ReadFileBytes(wordList_, bytes, TFileKind::Private)) return;
    TCharsetConverter converter(Utf8Charset, ListCharset(bytes, wordListCharset_));
    if (!converter.Valid()) return;
    std::string utf8;
    converter.Convert(bytes, utf8);
    for (const std::string& word : ListWords(utf8)) Learn(word);
}
