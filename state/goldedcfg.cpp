#include "state/goldedcfg.h"

#include <algorithm>
#include <string_view>

#include <vector>

#include "system/charset.h"
#include "system/cp866.h"
#include "state/charsetchoice.h"
#include "system/environment.h"
#include "system/filereader.h"
#include "system/files.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/spellsettings.h"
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

constexpr std::string_view CompletionKeyword = "EDITCOMPLETION";
constexpr std::string_view BeginKeyword = "IMPORTBEGIN";
constexpr std::string_view EndKeyword = "IMPORTEND";

std::string_view AfterBlanks(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

bool IsCompletionLine(std::string_view line) { return StartsWithKeyword(AfterBlanks(line), CompletionKeyword); }

// Both template keywords looked for in one pass over a line that is no
// comment: every line of the file goes through this.
void FindTemplateKeywords(std::string_view line, bool& begin, bool& end) {
    constexpr std::string_view Common = "IMPORT";
    begin = end = false;
    const std::string_view stripped = AfterBlanks(line);
    if (!stripped.empty() && stripped[0] == ';') return;
    for (std::size_t at = FindKeyword(line, Common); at != std::string_view::npos;) {
        const std::string_view rest = line.substr(at + Common.size());
        begin = begin || StartsWithKeyword(rest, BeginKeyword.substr(Common.size()));
        end = end || StartsWithKeyword(rest, EndKeyword.substr(Common.size()));
        const std::size_t next = FindKeyword(line.substr(at + 1), Common);
        at = next == std::string_view::npos ? next : at + 1 + next;
    }
}

// The keyword is taken to open the line, so its length is cut off whatever
// stands there. The line is one KeepUsedLine found to be a template line.
void ApplyTemplateLine(const TText& line, std::string_view keyword, TText& target) {
    const TText stripped = WithoutLeadingBlanks(line);
    const TText value = stripped.size() > keyword.size() ? stripped.substr(keyword.size()) : TText();
    target = Unquoted(WithoutLeadingBlanks(value));
}

// The lines of a configuration the program uses, gathered while it is
// read; a completion or template line's effect does not depend on the
// lines around it, so the last template line of each kind is all that
// counts of them.
struct TUsedLine {
    std::string Text;
    bool Cut = false;  // longer than the reader keeps
};
struct TUsedLines {
    std::vector<TUsedLine> Completions;    // at most MaxCompletions
    TUsedLine Begin, End;                  // the last IMPORTBEGIN / IMPORTEND line
    std::string XlatLocalSet;
    TGoldedSpellLines Spell;
    bool Whole = true;                     // read to its end, not stopped at MaxCfgBytes
};

// A configuration of any size is read in bounded memory: only the lines
// that are used are kept, and reading stops after MaxCfgBytes.
constexpr std::size_t MaxCfgBytes = 64u << 20;
constexpr std::size_t CfgPieceSize = 64u << 10;
// The bytes kept of a raw line: room for a line of MaxCfgLineLength
// characters in any set.
constexpr std::size_t MaxRawLineBytes = 4 * MaxCfgLineLength;

void KeepUsedLine(const std::string& line, bool cut, bool searchCuts, TUsedLines& used) {
    const std::size_t first = line.find_first_not_of(" \t");
    const char opening = first == std::string::npos ? ' ' : static_cast<char>(line[first] | 0x20);
    std::string value;
    if (opening == 'x' && XlatLocalSetLine(line, value)) used.XlatLocalSet = value;
    // A cut line's value is not the one written.
    if (opening == 's' && !cut) KeepGoldedSpellLine(line, used.Spell);
    if (opening == 'e' && IsCompletionLine(line) && used.Completions.size() < MaxCompletions)
        used.Completions.push_back({line, cut});
    if (!searchCuts) return;
    bool begin = false, end = false;
    FindTemplateKeywords(line, begin, end);
    if (begin) used.Begin = {line, cut};
    if (end) used.End = {line, cut};
}

// The content rule goes by the text that is used.
void ScanUsedLines(const TUsedLines& used, TUtf8Scan& scan) {
    const auto feed = [&](const TUsedLine& line) {
        scan.Feed(line.Text);
        if (line.Cut) scan.DropPending();
        scan.Feed("\n");
    };
    for (const TUsedLine& line : used.Completions) feed(line);
    feed(used.Begin);
    feed(used.End);
}

void KeepUsedLines(TTextReader& reader, bool searchCuts, TUsedLines& used) {
    std::string line;
    while (reader.Next(line)) KeepUsedLine(line, reader.LastCut(), searchCuts, used);
}

bool ReadUsedLines(const std::string& fileName, bool searchCuts, TUsedLines& used) {
    TFileReader file(fileName);
    if (!file.Open()) return false;
    TTextReader reader(MaxRawLineBytes);
    std::string piece;
    std::size_t total = 0;
    while (true) {
        if (!file.Read(piece, CfgPieceSize)) return false;
        if (piece.empty()) break;
        if (total + piece.size() > MaxCfgBytes) {
            piece.resize(MaxCfgBytes - total);
            used.Whole = false;
        }
        total += piece.size();
        reader.Feed(piece);
        KeepUsedLines(reader, searchCuts, used);
        if (!used.Whole || reader.AtEndMark()) break;
    }
    reader.Finish();
    KeepUsedLines(reader, searchCuts, used);
    return true;
}

// The completions and import templates of the used lines, decoded from
// charset (text of the mail reader's, in its set like the message file).
void ApplyUsedLines(const TUsedLines& used, const std::string& charset) {
    TTextCodec codec(charset);
    const auto decoded = [&](const TUsedLine& raw) {
        TText text;
        codec.Decode(raw.Text, text, raw.Cut);
        return TextPrefix(text, MaxCfgLineLength);
    };
    for (const TUsedLine& line : used.Completions) AddCompletion(WithoutLeadingBlanks(decoded(line)));
    if (!used.Begin.Text.empty()) ApplyTemplateLine(decoded(used.Begin), BeginKeyword, ImportBegin);
    if (!used.End.Text.empty()) ApplyTemplateLine(decoded(used.End), EndKeyword, ImportEnd);
}

// A configuration file that may be read: it settles the message's
// character set and what typing expands to, so one that another user could
// have planted or changed is passed over (with a note) and the search goes
// on.
bool Usable(const std::string& name, std::vector<std::string>* notes) {
    if (!FileExists(name)) return false;
    if (IsTrustedFile(name)) return true;
    if (notes)
        notes->push_back("Palvor: " + name +
                         " is not used: it is not the user's or root's own, or others may write to it or its directory.");
    return false;
}

// "golded.conf", then "golded.cfg", in dir.
std::string CfgInDirectory(const std::string& dir, std::vector<std::string>* notes) {
    for (const char* name : {GoldedConfName, GoldedCfgName})
        if (Usable(WithSlash(dir) + name, notes)) return WithSlash(dir) + name;
    return {};
}

// A file named outright, or a directory holding one.
std::string CfgNamedBy(const std::string& path, std::vector<std::string>* notes) {
    if (path.empty()) return {};
    if (FileExists(path)) return Usable(path, notes) ? path : std::string();
    return IsDirectory(path) ? CfgInDirectory(path, notes) : std::string();
}

// The places GoldED itself reads on Unix.
std::string FindUnixGoldedCfg(std::vector<std::string>* notes) {
    for (const char* variable : {"GOLDED", "GED"}) {
        const std::string found = CfgNamedBy(EnvironmentValue(variable), notes);
        if (!found.empty()) return found;
    }
    const std::string home = HomeDirectory();
    if (home.empty()) return {};
    for (const char* dir : {"fido/etc/", "ftn/etc/", ".golded/"}) {
        const std::string found = CfgInDirectory(WithSlash(home) + dir, notes);
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace

void ApplyGoldedCfgText(const std::string& bytes, const std::string& charset, bool searchCuts) {
    TTextReader reader(MaxRawLineBytes);
    reader.Feed(bytes);
    reader.Finish();
    TUsedLines used;
    KeepUsedLines(reader, searchCuts, used);
    ApplyUsedLines(used, charset);
}

std::string FindGoldedCfg(const std::string& programDir, std::vector<std::string>* notes) {
    std::string dir = WithSlash(programDir);
    while (true) {
        if (Usable(dir + GoldedCfgName, notes)) return dir + GoldedCfgName;
        if (dir.size() <= 1) break;
        dir.pop_back();
        const std::size_t slash = dir.rfind('/');
        if (slash == std::string::npos) break;
        dir.erase(slash + 1);
    }
    return FindUnixGoldedCfg(notes);
}

std::vector<std::string> ImportGoldedCfg(const std::string& searchFrom) {
    ImportBegin = TextFromCp866(EditorOptions.CutBegin.Get());
    ImportEnd = TextFromCp866(EditorOptions.CutEnd.Get());
    CompletionTable = {};
    CompletionCount = 0;
    SpellSettings = DefaultSpellSettings();
    std::vector<std::string> notes;
    const std::string fileName = FindGoldedCfg(searchFrom, &notes);
    const bool searchCuts = (EditorOptions.EditorFlags & efSearchCuts) != 0;
    TUsedLines used;
    TUtf8Scan scan;
    const bool read = !fileName.empty() && ReadUsedLines(fileName, searchCuts, used);
    const TCharsetChoice choice = ChooseCharset(CharsetForced ? ChosenCharset : std::string(), !fileName.empty(),
                                                used.XlatLocalSet, LocaleCharset());
    ChosenCharset = choice.Charset;
    CharsetForced = choice.Forced;
    if (!read) return notes;
    // GoldED's local set, whatever "-cs:" says of the message.
    const std::string localCharset = ChooseCharset({}, true, used.XlatLocalSet, LocaleCharset()).Charset;
    ApplyGoldedSpellLines(used.Spell, fileName.substr(0, fileName.rfind('/') + 1), localCharset, SpellSettings);
    if (!used.Whole)
        notes.push_back("Palvor: only the first " + IntToStr(static_cast<std::int32_t>(MaxCfgBytes >> 20)) +
                        " MiB of " + fileName + " were read.");
    ScanUsedLines(used, scan);
    ApplyUsedLines(used, ContentCharset(ChosenCharset, CharsetForced, scan));
    return notes;
}
