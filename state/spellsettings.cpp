/*
 * Builds the spell-checking settings in layers and turns the result into what the speller is made
 * from. The environment gives the defaults, collected configuration lines then replace the fields
 * they hold a usable value for, and the command-line choice is laid on top; another order would
 * let a weaker source win. Configuration values are kept raw while lines are read and interpreted
 * when applied, where their directory and character set are passed in.
 */
#include "state/spellsettings.h"

#include <algorithm>
#include <string_view>

#include "state/globals.h"
#include "system/charset.h"
#include "system/environment.h"
#include "system/localnames.h"
#include "text/strutil.h"

namespace {

constexpr char FallbackLanguage[] = "en_US";
constexpr char WordListName[] = "words";

constexpr std::string_view EnabledKeyword = "SCHECKERENABLED";
constexpr std::string_view LanguagesKeyword = "SCHECKERDEFLANG";
constexpr std::string_view DictionaryPathKeyword = "SCHECKERDICPATH";
constexpr std::string_view UserDictionaryKeyword = "SCHECKERUSERDIC";

// "ru_RU.UTF-8@euro" -> "ru_RU"; empty for the C locale.
std::string LanguageOfLocale(const std::string& locale) {
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? std::string() : name;
}

// Empty parts are dropped, so "ru,,en" gives "ru" and "en", and a string of separators alone gives
// an empty list.
std::vector<std::string> Split(const std::string& s, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= s.size()) {
        std::size_t end = s.find_first_of(separators, from);
        // Without this, end + 1 would wrap from npos to 0 and the loop would start over; with it,
        // from becomes size + 1 and the loop ends.
        if (end == std::string::npos) end = s.size();
        if (end > from) parts.push_back(s.substr(from, end - from));
        from = end + 1;
    }
    return parts;
}

std::string Trimmed(std::string_view s) {
    // "\r" counts as a blank so that a line from a CRLF file leaves none at the end of its value.
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r") + 1 - first));
}

// GoldED reads a quoted value without its quotes.
std::string Unquoted(const std::string& value) {
    // The size test leaves a lone quote mark as it is; it would otherwise count as both the
    // opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// A file name from GoldED's file: its bytes are the locale's, and a
// relative one stands in GoldED's directory.
std::string GoldedPath(const std::string& raw, const std::string& cfgDir) {
    const std::string name = NameFromLocale(Unquoted(raw));
    if (name.empty() || name[0] == '/' || cfgDir.empty()) return name;
    return WithSlash(cfgDir) + name;
}

std::optional<bool> GoldedYesNo(const std::string& value) {
    const std::string v = UpperCase(Unquoted(value));
    if (v == "YES" || v == "ON" || v == "TRUE" || v == "1") return true;
    if (v == "NO" || v == "OFF" || v == "FALSE" || v == "0") return false;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> LocaleLanguages(const std::string& lcAll, const std::string& lcMessages,
                                         const std::string& lang, const std::string& language) {
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    // The first non-empty variable decides even when it names no language: LC_ALL=C hides
    // LANG=ru_RU.UTF-8, LANGUAGE is then skipped too, and "en_US" alone remains.
    const std::string& locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    const std::string own = LanguageOfLocale(locale);
    add(own);
    // GNU's list of languages counts only beside a real locale.
    if (!own.empty())
        for (const std::string& entry : Split(language, ":")) add(LanguageOfLocale(entry));
    add(FallbackLanguage);
    // A bare language another name already has a dictionary of.
    std::erase_if(names, [&](const std::string& bare) {
        // The underscore keeps a name from matching itself. With LANG=en_US.UTF-8 and
        // LANGUAGE=ru:en the names are en_US, ru, en; "en" goes because "en_US" starts with "en_",
        // and en_US, ru stay.
        return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.starts_with(bare + "_"); });
    });
    return names;
}

TSpellSettings DefaultSpellSettings() {
    TSpellSettings settings;
    settings.Languages = LocaleLanguages(EnvironmentValue("LC_ALL"), EnvironmentValue("LC_MESSAGES"),
                                         EnvironmentValue("LANG"), EnvironmentValue("LANGUAGE"));
    // Joined as it stands, so ProgramDir has to end in "/".
    if (!ProgramDir.empty()) settings.WordList = ProgramDir + WordListName;
    settings.WordListCharset = Utf8Charset;
    return settings;
}

// A keyword without a value is kept as an empty string, which still replaces the value of an
// earlier line; ApplyGoldedSpellLines then leaves that setting as it was.
bool KeepGoldedSpellLine(const std::string& line, TGoldedSpellLines& lines) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const std::string_view rest = std::string_view(line).substr(first);
    const std::pair<std::string_view, std::optional<std::string>*> keywords[] = {
        {EnabledKeyword, &lines.Enabled},
        {LanguagesKeyword, &lines.Languages},
        {DictionaryPathKeyword, &lines.DictionaryPath},
        {UserDictionaryKeyword, &lines.UserDictionary},
    };
    for (const auto& [keyword, value] : keywords) {
        if (!StartsWithKeyword(rest, keyword)) continue;
        const std::string_view after = rest.substr(keyword.size());
        // The keyword must end there: SCHECKERENABLEDX is some other one.
        if (!after.empty() && after[0] != ' ' && after[0] != '\t') return false;
        *value = Trimmed(after);
        return true;
    }
    return false;
}

void ApplyGoldedSpellLines(const TGoldedSpellLines& lines, const std::string& cfgDir,
                           const std::string& localCharset, TSpellSettings& settings) {
    if (lines.Enabled)
        if (const std::optional<bool> on = GoldedYesNo(*lines.Enabled)) settings.Enabled = *on;
    if (lines.Languages) {
        // The list replaces the earlier languages as a whole, and a value with no names in it,
        // such as ",", changes nothing.
        std::vector<std::string> names = Split(Unquoted(*lines.Languages), " \t,");
        if (!names.empty()) settings.Languages = std::move(names);
    }
    if (lines.DictionaryPath && !lines.DictionaryPath->empty())
        settings.DictionaryDir = GoldedPath(*lines.DictionaryPath, cfgDir);
    if (lines.UserDictionary && !lines.UserDictionary->empty()) {
        settings.WordList = GoldedPath(*lines.UserDictionary, cfgDir);
        // The set changes together with the list, as the default UTF-8 belongs to the default
        // list.
        settings.WordListCharset = localCharset;
    }
}

std::optional<TSpellChoice> ParseSpellChoice(const std::string& value) {
    const std::string upper = UpperCase(value);
    if (upper == "OFF") return TSpellChoice{false, {}};
    if (upper == "ON") return TSpellChoice{true, {}};
    TSpellChoice choice;
    choice.Languages = Split(value, ",");
    // Split has dropped empty parts, so "," leaves no name and is refused; one bad name refuses
    // the whole value.
    if (choice.Languages.empty() || !std::all_of(choice.Languages.begin(), choice.Languages.end(), IsLanguageName))
        return std::nullopt;
    // Enabled is still true from its initialiser, so naming languages also turns checking on, even
    // over a configuration that turned it off.
    return choice;
}

void ApplySpellChoice(const TSpellChoice& choice, TSpellSettings& settings) {
    settings.Enabled = choice.Enabled;
    if (!choice.Languages.empty()) settings.Languages = choice.Languages;
}

TSpellerConfig SpellerConfig(const TSpellSettings& settings) {
    TSpellerConfig config;
    config.Languages = settings.Languages;
    if (!settings.DictionaryDir.empty()) config.Directories.push_back(settings.DictionaryDir);
    for (std::string& dir : SystemDictionaryDirectories()) config.Directories.push_back(std::move(dir));
    config.WordList = settings.WordList;
    config.WordListCharset = settings.WordListCharset;
    return config;
}

std::string MissingDictionariesText(const TSpeller& speller) {
    const std::vector<std::string>& missing = speller.Missing();
    if (!speller.Active() || missing.empty()) return {};
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    return (missing.size() == 1 ? "No spelling dictionary for " : "No spelling dictionaries for ") + names + ".";
}
