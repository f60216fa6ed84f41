#include "app/startup.h"

#include <clocale>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/cmdline.h"
#include "app/programdir.h"
#include "app/runapplication.h"
#include "document/headerblock.h"
#include "document/linedraw.h"
#include "system/charset.h"
#include "system/console.h"
#include "system/controlescape.h"
#include "terminal/consoletext.h"
#include "system/cp866.h"
#include "system/files.h"
#include "state/cmdargs.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/goldedcfg.h"
#include "state/spellsettings.h"
#include "text/strutil.h"

namespace {

// Set through SetPaletteImporter before StartUp runs; while it is null, palette arguments are
// passed over.
TPaletteImporter PaletteImporter = nullptr;

void Print(std::FILE* stream, const std::string& bytes) {
    // Written by length, so a zero byte in the text does not end the output early.
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

void PrintLine(std::FILE* stream, std::uint8_t attr, const std::string& text, bool colour) {
    Print(stream, FormatConsoleLines({{attr, text}}, colour));
}

std::vector<std::string> ConvertArguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(NameFromLocale(argv[i]));
    return args;
}

// The palette file a "-pal:" name stands for, or empty when none exists. On
// Unix the files may carry the extension in lower case.
std::string ExistingPaletteFile(const std::string& name) {
    if (FileExists(name)) return name;
    const std::size_t dot = name.size() >= 4 ? name.size() - 4 : 0;
    // Only an upper-case ".PAL" is retried: "DARK.PAL" has its dot at 8 - 4 = 4 and becomes
    // "DARK.pal". The length test keeps the subtraction from wrapping on shorter names.
    if (name.size() >= 4 && name.compare(dot, 4, ".PAL") == 0 && FileExists(name.substr(0, dot) + ".pal"))
        return name.substr(0, dot) + ".pal";
    return {};
}

void ImportPalettes() {
    for (const std::string& name : PaletteArguments(ProgramArgs)) {
        const std::string file = ExistingPaletteFile(name);
        if (!file.empty() && PaletteImporter) PaletteImporter(file);
    }
}

const char* WriteFailureText(TWriteResult result) {
    return result == TWriteResult::CreateFailed ? "it could not be created" : "writing it failed";
}

// A line for standard error in the locale's encoding; kept bytes of a name
// in it come out as they were given, control characters written out.
void ErrorLine(const std::string& cp866) {
    const std::string local = NameToLocale(cp866);
    Print(stderr, (local.empty() ? EscapeControlsUtf8(Cp866ToUtf8(cp866)) : EscapeControls(local)) + "\n");
}

std::string ProgramPath(const std::string& argv0) { return InvokedDirectory(argv0) + BaseName(argv0); }

}  // namespace

void SetPaletteImporter(TPaletteImporter importer) { PaletteImporter = importer; }

TStartupResult StartUp(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "");
    ProgramArgs = ConvertArguments(argc, argv);
    const std::string argv0 = argc > 0 ? NameFromLocale(argv[0]) : std::string("palvor");

    // What the command line asks for is answered before anything is read
    // or made on disk.
    const TCommandLine command = ParseCommandLine(ProgramArgs);
    switch (command.Action) {
    case TCommandAction::Usage:
        Print(stdout, FormatConsoleLines(UsageLines(ProgramPath(argv0)), StdoutIsTerminal()));
        return {true, 0};
    case TCommandAction::LongUsage: {
        std::vector<TConsoleLine> lines = UsageLines(ProgramPath(argv0));
        const std::vector<TConsoleLine> options = OptionLines();
        lines.insert(lines.end(), options.begin(), options.end());
        const std::vector<TConsoleLine> charset = CharsetHelpLines();
        lines.insert(lines.end(), charset.begin(), charset.end());
        Print(stdout, FormatConsoleLines(lines, StdoutIsTerminal()));
        return {true, 0};
    }
    case TCommandAction::Version:
        Print(stdout, std::string(VersionText) + "\n");
        return {true, 0};
    case TCommandAction::Error:
        ErrorLine("Palvor: " + command.Error);
        ErrorLine(UsageLines(ProgramPath(argv0))[UsageLineIndex].Text);
        return {true, UsageExitCode};
    case TCommandAction::Edit: break;
    }

    if (const std::optional<std::string> charset = CharsetArgument(ProgramArgs)) {
        ChosenCharset = CharsetName(*charset);
        if (ChosenCharset.empty()) {
            ErrorLine("Palvor: unknown character set \"" + *charset + "\" (-cs:).");
            return {true, UsageExitCode};
        }
        CharsetForced = true;
    }

    const TSettingsPlace place = ComputeProgramDir(argv0, CurrentProgramDirEnv());
    if (!place.Warning.empty()) ErrorLine(place.Warning);
    ProgramDir = place.Dir;
    ConfigFileName = ProgramDir.empty() ? std::string() : ProgramDir + "Palvor.cfg";
    ClearHeaderValues();
    LineDrawTable();  // the box characters by their arms, built once here
    CurFileName = command.FileName;
    // Seam: the default search options are set here.

    SetDefaultPalettes(EditorOptions);
    ReadConfig();
    for (const std::string& note : ImportGoldedCfg(place.GoldedSearchStart)) ErrorLine(note);
    // The command line has the last word on checking; its value was
    // checked with the rest of the command line.
    if (const std::optional<std::string> spell = SpellArgument(ProgramArgs))
        if (const std::optional<TSpellChoice> choice = ParseSpellChoice(*spell)) ApplySpellChoice(*choice, SpellSettings);
    ImportPalettes();
    StartDir = CurrentDirectory();
    return {};
}

int ShutDown(const TRunResult& run) {
    // A program that never showed its screen leaves nothing behind.
    if (!run.Started) return 1;
    if (!ConfigFileName.empty()) {
        const TWriteResult written = WriteConfig();
        // A failed save is only reported; it does not change the exit status.
        if (written != TWriteResult::Ok)
            ErrorLine("Palvor: the configuration file " + ConfigFileName + " was not saved: " +
                      WriteFailureText(written) + ".");
    }
    // Without a settings directory ClipboardFileName is empty, and there is no file to remove.
    if (!ProgramDir.empty()) RemoveFile(ClipboardFileName());
    if (run.Signal != 0) {
        if (run.Rescued && run.Rescue.Written)
            ErrorLine("Palvor: the modified text was saved to " + run.Rescue.FileName + ".");
        else if (run.Rescued)
            ErrorLine("Palvor: the modified text could not be saved: " + run.Rescue.Failure + ".");
        // The shell convention for a death by signal: SIGTERM, 15, gives 143.
        return 128 + run.Signal;
    }
    PrintLine(stdout, 0x0B, std::string(VersionText) + " - FidoNet message editor. Good bye.", StdoutIsTerminal());
    return 0;
}
