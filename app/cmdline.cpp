/*
 * Turns the program's arguments into one decision and builds the help texts. KindOf judges a
 * single argument by itself; ParseCommandLine passes the arguments through it in order and stops
 * at the first one that settles the matter. Valid options are only let through there:
 * CharsetArgument and PaletteArguments fetch their values in separate scans of the list. A new
 * option therefore needs both a kind in KindOf and a query that reads its value.
 */
#include "app/cmdline.h"

#include "system/files.h"
#include "state/cmdargs.h"
#include "state/spellsettings.h"
#include "text/strutil.h"

namespace {

// What one argument is, on its own.
enum class TArgKind { FileName, StartLine, Option, Spell, Usage, LongUsage, Version, EndOfOptions, Unknown };

// Plain ASCII ranges, whatever the locale: a slash followed by a Cyrillic CP866 letter is not a
// one-letter option.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Only the head of the argument is upper-cased, so upperPrefix must itself be in upper case. A
// shorter argument simply fails to match: "-c" gives "-C", which is not "-CS:".
bool HasPrefix(const std::string& arg, const std::string& upperPrefix) {
    return UpperCase(arg.substr(0, upperPrefix.size())) == upperPrefix;
}

// The order of the tests matters. "/h" must come before the one-letter slash rule, which would
// make it an option without effect, and every known dash form must come before the test that calls
// a leading "-" unknown. The exact forms are case-sensitive: "/H" ends up as Option, not Usage.
TArgKind KindOf(const std::string& arg) {
    if (arg == "/?" || arg == "/h" || arg == "?") return TArgKind::Usage;
    if (arg == "-h" || arg == "--help") return TArgKind::LongUsage;
    if (arg == "--version") return TArgKind::Version;
    if (arg == "--") return TArgKind::EndOfOptions;
    if (IsStartLineArgument(arg)) return TArgKind::StartLine;
    // "/n" and any other slash with one letter; a longer "/..." is a path.
    if (arg.size() == 2 && arg[0] == '/' && IsAsciiLetter(arg[1])) return TArgKind::Option;
    // These prefixes must stay the same as those in PaletteArguments and CharsetArgument, or an
    // option accepted here would never be read.
    if (HasPrefix(arg, "-PAL") || HasPrefix(arg, "-CS:")) return TArgKind::Option;
    if (IsSpellArgument(arg)) return TArgKind::Spell;
    if (!arg.empty() && arg[0] == '-') return TArgKind::Unknown;
    // An empty argument arrives here too and counts as a file name.
    return TArgKind::FileName;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    TCommandLine result;
    // haveFile is kept apart from FileName because an empty argument also takes the place of the
    // one file name.
    bool haveFile = false, optionsEnded = false;
    const auto fail = [&](const std::string& text) {
        result.Action = TCommandAction::Error;
        result.Error = text;
        return result;
    };
    for (const std::string& arg : args) {
        // Checked before the kind is known, so that file names after "--" are covered as well.
        if (!HasCp866Form(arg)) return fail("the argument \"" + arg + "\" has a character with no CP866 form");
        // After "--" nothing is classified any more: in "-- -N3" the file name is "-N3", and a
        // second "--" is a file name too.
        const TArgKind kind = optionsEnded ? TArgKind::FileName : KindOf(arg);
        switch (kind) {
        case TArgKind::Usage: result.Action = TCommandAction::Usage; return result;
        case TArgKind::LongUsage: result.Action = TCommandAction::LongUsage; return result;
        case TArgKind::Version: result.Action = TCommandAction::Version; return result;
        case TArgKind::EndOfOptions: optionsEnded = true; break;
        case TArgKind::Unknown: return fail("unknown option \"" + arg + "\"");
        case TArgKind::FileName:
            if (haveFile) return fail("a second file name \"" + arg + "\" (the message file is \"" + result.FileName + "\")");
            haveFile = true;
            result.FileName = arg;
            break;
        case TArgKind::Spell:
            // The argument is checked as a list of its own, so the error names exactly the one
            // that is wrong. The parsed choice is not kept here.
            if (!ParseSpellChoice(SpellArgument({arg}).value_or(std::string())))
                return fail("the option \"" + arg + "\" takes off, on or languages such as ru_RU,en_US");
            break;
        case TArgKind::StartLine:
        case TArgKind::Option: break;
        }
    }
    // Reached when nothing decided earlier: Action is still Edit, and FileName is empty if no file
    // was named.
    return result;
}

// Each match overwrites the one before, so the last wins: "-cs:koi8-r -CS:utf-8" gives "utf-8".
// The value keeps its case, and a bare "-cs:" gives an empty string, not nullopt.
std::optional<std::string> CharsetArgument(const std::vector<std::string>& args) {
    std::optional<std::string> name;
    for (const std::string& a : OptionArguments(args))
        if (HasPrefix(a, "-CS:")) name = a.substr(4);
    return name;
}

// The length test guards substr, which throws when the start lies past the end, as it would for
// the four characters of "-pal".
std::vector<std::string> PaletteArguments(const std::vector<std::string>& args) {
    std::vector<std::string> names;
    for (const std::string& a : OptionArguments(args)) {
        if (!HasPrefix(a, "-PAL")) continue;
        // The fifth character (normally ":") is skipped whatever it is.
        std::string name = a.size() > 5 ? a.substr(5) : std::string();
        // Only the base name is searched, so a dot in a directory does not count as an extension:
        // "-pal:dn/colors/bw" gives "dn/colors/bw.PAL".
        if (BaseName(name).find('.') == std::string::npos) name += ".PAL";
        names.push_back(name);
    }
    return names;
}

// UsageLineIndex in the header points at the second entry; a line put in before it must move that
// constant too.
std::vector<TConsoleLine> UsageLines(const std::string& programPath) {
    return {
        {0x0B, ""},
        {0x0F, "Usage:    Palvor <File_Name> [-N@line] [/n] [-pal:Pal_name]"},
        {0x0F, "Examples: Palvor Golded.msg -N2 -pal:dn/colors/bw"},
        {0x0E, ""},
        {0x0E, "To Run With Golded:"},
        {0x0E, "Editinternal No"},
        {0x0E, "Editor " + programPath + " @File -N@Line /n"},
        {0x0E, "Edithardlines No"},
    };
}

// Fixed text, to be kept in step with KindOf by hand.
std::vector<TConsoleLine> OptionLines() {
    return {
        {0x07, ""},
        {0x0F, "Options (anywhere on the line; any other argument is the file name):"},
        {0x07, "  <File_Name>        the message to edit; a new text when the file does not exist"},
        {0x07, "  -N<line>, +<line>  put the cursor on that line of the text"},
        {0x07, "  /n                 keep the mail reader's tearline (a MSGPID line marks the text)"},
        {0x07, "  -pal:<file>        import a DN palette file (\".PAL\" added when it has no extension)"},
        {0x07, "  -cs:<set>          read and write the message in that character set (below)"},
        {0x07, "  -spell:off         no spell checking (-spell:on: checking even when golded.cfg says No)"},
        {0x07, "  -spell:<langs>     check with those dictionaries, e.g. -spell:ru_RU,en_US"},
        {0x07, "  -h, --help         this text (/?, /h and ? show the usage text alone)"},
        {0x07, "  --version          the version"},
        {0x07, "  --                 every argument after it is a file name"},
    };
}

std::vector<TConsoleLine> CharsetHelpLines() {
    return {
        {0x0F, ""},
        {0x0F, "-cs:Name  The message file's character set, for example -cs:utf-8, -cs:koi8-r,"},
        {0x0F, "          -cs:cp1251 or -cs:cp866. Without it: GoldED's XLATLOCALSET; else,"},
        {0x0F, "          when a golded.cfg was found, the locale's set; else CP866. A file"},
        {0x0F, "          that is valid UTF-8 with non-ASCII letters is read as UTF-8 unless"},
        {0x0F, "          -cs: says otherwise. The file is saved in the set it was read in."},
    };
}
