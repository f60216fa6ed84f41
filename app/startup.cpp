#include "app/startup.h"

#include <clocale>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/cmdline.h"
#include "app/programdir.h"
#include "document/headerblock.h"
#include "editor/linedraw.h"
#include "platform/charset.h"
#include "platform/console.h"
#include "platform/consoletext.h"
#include "platform/files.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/goldedcfg.h"
#include "text/strutil.h"

namespace {

TPaletteImporter PaletteImporter = nullptr;

void Print(std::FILE* stream, const std::string& bytes) {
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

}  // namespace

void SetPaletteImporter(TPaletteImporter importer) { PaletteImporter = importer; }

TStartupResult StartUp(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "");
    ProgramArgs = ConvertArguments(argc, argv);
    const std::string argv0 = argc > 0 ? NameFromLocale(argv[0]) : std::string("palvor");
    const std::string firstArg = ProgramArgs.empty() ? std::string() : ProgramArgs.front();

    // Asking for the usage text or the version changes nothing on disk, so
    // it is answered before the program directory may be created.
    if (IsUsageRequest(firstArg)) {
        const std::string programPath = InvokedDirectory(argv0) + BaseName(argv0);
        std::vector<TConsoleLine> lines = UsageLines(programPath);
        if (firstArg == "--help") {
            const std::vector<TConsoleLine> more = CharsetHelpLines();
            lines.insert(lines.end(), more.begin(), more.end());
        }
        Print(stdout, FormatConsoleLines(lines, StdoutIsTerminal()));
        return {true, 0};
    }
    if (IsVersionRequest(firstArg)) {
        Print(stdout, std::string(VersionText) + "\n");
        return {true, 0};
    }

    if (const std::optional<std::string> charset = CharsetArgument(ProgramArgs)) {
        ChosenCharset = CharsetName(*charset);
        if (ChosenCharset.empty()) {
            PrintLine(stderr, 0x0C, "Palvor: unknown character set \"" + *charset + "\" (-cs:).", false);
            return {true, 2};
        }
        CharsetForced = true;
    }

    ProgramDir = ComputeProgramDir(argv0, CurrentProgramDirEnv());
    ConfigFileName = ProgramDir + "Palvor.cfg";
    ClearHeaderValues();
    LineDrawTable();  // the box characters by their arms, built once here
    CurFileName = CheckedFileName(firstArg);
    // Seam: the default search options are set here.

    SetDefaultPalettes(EditorOptions);
    ReadConfig();
    ImportGoldedCfg();
    ImportPalettes();
    StartDir = CurrentDirectory();
    return {};
}

int ShutDown(bool ran) {
    const TWriteResult written = WriteConfig();
    if (written != TWriteResult::Ok)
        PrintLine(stderr, 0x0C,
                  "Palvor: the configuration file " + ConfigFileName + " was not saved: " + WriteFailureText(written) +
                      ".",
                  false);
    RemoveFile(ClipboardFileName());
    if (!ran) return 1;
    PrintLine(stdout, 0x0B, std::string(VersionText) + " - FidoNet message editor. Good bye.", StdoutIsTerminal());
    return 0;
}
