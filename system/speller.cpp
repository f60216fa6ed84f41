#include "system/speller.h"

#include <hunspell.hxx>

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "system/charset.h"
#include "system/files.h"
#include "system/utf8.h"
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

// The code points of UTF-8 text.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    TUtf8Decoder decoder;
    for (std::size_t i = 0; i < utf8.size();) {
        const TUtf8Decoder::TResult result = decoder.Feed(static_cast<std::uint8_t>(utf8[i]));
        if (result == TUtf8Decoder::TResult::Char) out += decoder.Value();
        if (result != TUtf8Decoder::TResult::Cut) ++i;
    }
    return out;
}

// The letters of the affix file's TRY line, the ones its suggestions are
// made of, in its own set's bytes; empty when it has none.
std::string TryLetters(const std::string& affixFile) {
    constexpr std::size_t AffixHead = 64u << 10;  // the line stands near the top
    std::string head;
    if (!ReadFileHead(affixFile, AffixHead, head)) return {};
    for (std::size_t from = 0; from < head.size();) {
        std::size_t end = head.find('\n', from);
        if (end == std::string::npos) end = head.size();
        const std::string_view line(head.data() + from, end - from);
        if (line.starts_with("TRY ") || line.starts_with("TRY\t")) {
            const std::string_view rest = line.substr(4);
            const std::size_t first = rest.find_first_not_of(" \t");
            if (first == std::string_view::npos) return {};
            const std::string_view letters = rest.substr(first);
            return std::string(letters.substr(0, letters.find_first_of(" \t\r")));
        }
        from = end + 1;
    }
    return {};
}

// A letter for comparing alphabets: ASCII letters and everything past ASCII.
bool IsLetterLike(char32_t c) { return c > 0x7F || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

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
        if (!usable_) return;
        if (charset != Utf8Charset) {
            toOwn_ = std::make_unique<TCharsetConverter>(charset, Utf8Charset);
            fromOwn_ = std::make_unique<TCharsetConverter>(Utf8Charset, charset);
            usable_ = toOwn_->Valid() && fromOwn_->Valid();
            if (!usable_) return;
        }
        std::string tryLetters;
        FromOwn(TryLetters(stem + ".aff"), tryLetters);
        for (const char32_t c : CodePoints(tryLetters))
            if (IsLetterLike(c)) alphabet_.insert(c);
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
        if (!Own(word, own) || MakesNumber(own) || Fit(word) == TFit::None) return {};
        std::vector<std::string> found = hunspell_.suggest(own);
        for (std::string& s : found) {
            std::string utf8;
            FromOwn(s, utf8);
            s = std::move(utf8);
        }
        return found;
    }

    void Add(const std::string& word) {
        std::string own;
        if (Own(word, own)) hunspell_.add(own);
    }

    // How much of the word is written in the dictionary's alphabet (the
    // letters its suggestions are made of): Some when it names none.
    enum class TFit { None, Some, All };
    TFit Fit(const std::string& word) const {
        if (alphabet_.empty()) return TFit::Some;
        std::size_t letters = 0, in = 0;
        for (const char32_t c : CodePoints(word)) {
            if (!IsLetterLike(c)) continue;
            ++letters;
            in += alphabet_.contains(c);
        }
        return in == 0 ? TFit::None : in == letters ? TFit::All : TFit::Some;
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

    void FromOwn(const std::string& own, std::string& utf8) {
        if (fromOwn_)
            fromOwn_->Convert(own, utf8);
        else
            utf8 = own;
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
    std::unordered_set<char32_t> alphabet_;                // the letters of its TRY line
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

// Suggestions take tens of milliseconds even where none can come, as for
// a Cyrillic word from an English dictionary, so a dictionary is asked
// only for a word with a letter of its alphabet; one whose alphabet has
// every letter of the word is asked first (a Ukrainian word's Ukrainian
// corrections before Russian ones).
std::vector<std::string> TSpeller::Suggest(const std::string& word, std::size_t max) {
    std::vector<TDictionary*> order;
    for (const std::unique_ptr<TDictionary>& d : dictionaries_) order.push_back(d.get());
    std::stable_sort(order.begin(), order.end(),
                     [&](TDictionary* a, TDictionary* b) { return a->Fit(word) > b->Fit(word); });
    std::vector<std::string> out;
    for (TDictionary* dictionary : order) {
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
