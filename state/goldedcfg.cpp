#include "state/goldedcfg.h"

#include <algorithm>
#include <string_view>

#include "system/charset.h"
#include "system/cp866.h"
#include "state/charsetchoice.h"
#include "system/environment.h"
#include "system/files.h"
#include "state/config.h"
#include "state/globals.h"
#include "text/strutil.h"
#include "text/textreader.h"
#include "text/unicode.h"

namespace {

constexpr char GoldedCfgName[] = "golded.cfg";
constexpr char GoldedConfName[] = "golded.conf";

TText WithoutLeadingBlanks(const TText& s) {
    const std::size_t first = s.find_first_not_of(U' ');
    return first == TText::npos ? TText() : s.substr(first);
}

// The line with its ASCII letters in upper case, for finding the keywords.
TText AsciiUpper(TText s) {
    for (char32_t& c : s)
        if (c >= U'a' && c <= U'z') c -= U'a' - U'A';
    return s;
}

TText Keyword(std::string_view keyword) { return TText(keyword.begin(), keyword.end()); }

// The characters after the double quote at or after from, up to the next
// double quote or the end of the line; next := just past that closing quote.
TText QuotedValue(const TText& line, std::size_t from, std::size_t& next) {
    const std::size_t open = line.find(U'"', from);
    if (open == TText::npos) {
        next = line.size();
        return {};
    }
    const std::size_t close = line.find(U'"', open + 1);
    const std::size_t stop = close == TText::npos ? line.size() : close;
    next = close == TText::npos ? line.size() : close + 1;
    return TextPrefix(line.substr(open + 1, stop - open - 1), MaxCompletionLength);
}

void AddCompletion(const TText& line) {
    if (CompletionCount >= MaxCompletions) return;
    TCompletion& entry = CompletionTable[static_cast<std::size_t>(CompletionCount++)];
    std::size_t next = 0;
    entry.Abbrev = QuotedValue(line, 0, next);
    entry.Expansion = QuotedValue(line, next, next);
}

// GoldED reads a quoted template without its quotes; so do we, one pair.
TText Unquoted(const TText& value) {
    const TText trimmed = RTrim(value);
    if (trimmed.size() >= 2 && trimmed.front() == U'"' && trimmed.back() == U'"')
        return trimmed.substr(1, trimmed.size() - 2);
    return value;
}

// IMPORTBEGIN / IMPORTEND: the keyword is taken to open the line, so its
// length is cut off whatever stands there.
void ApplyTemplateLine(const TText& line, const TText& upperLine, std::string_view keyword, TText& target) {
    if (upperLine.find(Keyword(keyword)) == TText::npos) return;
    const TText stripped = WithoutLeadingBlanks(line);
    if (!stripped.empty() && stripped[0] == U';') return;
    const TText value = stripped.size() > keyword.size() ? stripped.substr(keyword.size()) : TText();
    target = Unquoted(WithoutLeadingBlanks(value));
}

// "golded.conf", then "golded.cfg", in dir.
std::string CfgInDirectory(const std::string& dir) {
    for (const char* name : {GoldedConfName, GoldedCfgName})
        if (FileExists(WithSlash(dir) + name)) return WithSlash(dir) + name;
    return {};
}

// A file named outright, or a directory holding one.
std::string CfgNamedBy(const std::string& path) {
    if (path.empty()) return {};
    if (FileExists(path)) return path;
    return IsDirectory(path) ? CfgInDirectory(path) : std::string();
}

// The places GoldED itself reads on Unix.
std::string FindUnixGoldedCfg() {
    for (const char* variable : {"GOLDED", "GED"}) {
        const std::string found = CfgNamedBy(EnvironmentValue(variable));
        if (!found.empty()) return found;
    }
    const std::string home = EnvironmentValue("HOME");
    if (home.empty()) return {};
    for (const char* dir : {"fido/etc/", "ftn/etc/", ".golded/"}) {
        const std::string found = CfgInDirectory(WithSlash(home) + dir);
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace

void ApplyGoldedCfgLine(const TText& line, bool searchCuts) {
    const TText upperLine = AsciiUpper(line);
    const TText completion = Keyword("EDITCOMPLETION");
    if (upperLine.find(completion) != TText::npos) {
        const TText stripped = WithoutLeadingBlanks(line);
        if (AsciiUpper(stripped).starts_with(completion)) AddCompletion(stripped);
    }
    if (!searchCuts) return;
    ApplyTemplateLine(line, upperLine, "IMPORTBEGIN", ImportBegin);
    ApplyTemplateLine(line, upperLine, "IMPORTEND", ImportEnd);
}

void ApplyGoldedCfgText(const std::string& bytes, const std::string& charset, bool searchCuts) {
    TTextCodec codec(charset);
    TTextReader reader(MaxCfgLineLength);
    reader.Feed(bytes);
    reader.Finish();
    std::string line;
    while (reader.Next(line)) {
        TText text;
        codec.Decode(line, text, reader.LastCut());
        ApplyGoldedCfgLine(text, searchCuts);
    }
}

std::string FindGoldedCfg(const std::string& programDir) {
    std::string dir = WithSlash(programDir);
    while (true) {
        if (FileExists(dir + GoldedCfgName)) return dir + GoldedCfgName;
        if (dir.size() <= 1) break;
        dir.pop_back();
        const std::size_t slash = dir.rfind('/');
        if (slash == std::string::npos) break;
        dir.erase(slash + 1);
    }
    return FindUnixGoldedCfg();
}

void ImportGoldedCfg(const std::string& searchFrom) {
    ImportBegin = TextFromCp866(EditorOptions.CutBegin.Get());
    ImportEnd = TextFromCp866(EditorOptions.CutEnd.Get());
    CompletionTable = {};
    CompletionCount = 0;
    const std::string fileName = FindGoldedCfg(searchFrom);
    std::string bytes;
    const bool read = !fileName.empty() && ReadFileBytes(fileName, bytes);
    const TCharsetChoice choice = ChooseCharset(CharsetForced ? ChosenCharset : std::string(), !fileName.empty(),
                                                XlatLocalSetValue(bytes), LocaleCharset());
    ChosenCharset = choice.Charset;
    CharsetForced = choice.Forced;
    if (!read) return;
    // The completions and import lines are text of the mail reader's, in
    // its character set like the message file.
    TUtf8Scan scan;
    scan.Feed(bytes);
    ApplyGoldedCfgText(bytes, ContentCharset(ChosenCharset, CharsetForced, scan),
                       (EditorOptions.EditorFlags & efSearchCuts) != 0);
}
