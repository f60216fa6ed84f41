#pragma once

// The command line: which argument means what, and the usage text.
// Arguments are CP866 strings (ProgramArgs), the program name excluded.
//
// Options may stand anywhere: "-N<line>" (any case) and its Unix twin
// "+<line>", "/n", "-pal:<file>", "-cs:<set>", the usage requests "/?",
// "/h", "?", "-h", "--help", "--version", and "-spell:<off|on|languages>". A slash with one other letter
// ("/N", "/x") is an option that does nothing. After "--" every argument is
// a file name. Any other argument is a file name: the first is the message
// file; a second one, or anything else beginning with "-", is an error.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "terminal/consoletext.h"

// What the command line asks for.
enum class TCommandAction {
    Edit,       // start the editor
    Usage,      // "/?", "/h", "?": the usage text
    LongUsage,  // "-h", "--help": the usage text and the options
    Version,    // "--version"
    Error,      // a wrong argument: TCommandLine::Error says which
};

struct TCommandLine {
    TCommandAction Action = TCommandAction::Edit;
    std::string FileName;  // the message file (Edit); empty for a new text
    std::string Error;     // one line naming the wrong argument (Error)
};

// Reads the arguments in order; the first usage or version request, or the
// first wrong argument, decides. An argument that holds a character with no
// CP866 form (see HasCp866Form) is wrong: it could be neither shown nor
// typed again; so is a "-spell:" whose value is none of its forms.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The name after the last "-cs:" option (any case), nullopt when none
// begins so. The queries of "-N", "+" and "/n" are in state/cmdargs.h.
std::optional<std::string> CharsetArgument(const std::vector<std::string>& args);

// The palette file names of the "-pal:" options, in order: the name from
// the sixth character on, ".PAL" appended when it has no ".".
std::vector<std::string> PaletteArguments(const std::vector<std::string>& args);

// The usage text with its attributes; programPath is the program's Unix
// path, shown in the line that tells the mail reader how to start it.
std::vector<TConsoleLine> UsageLines(const std::string& programPath);
// The usage text's line that shows the arguments.
inline constexpr std::size_t UsageLineIndex = 1;
// One line per option, for "--help" after the usage text.
std::vector<TConsoleLine> OptionLines();

// The lines "--help" adds after the options: the "-cs:" option at length.
std::vector<TConsoleLine> CharsetHelpLines();

inline constexpr const char* VersionText = "Palvor 1.60";
