#include "state/globals.h"

TEditorOptions EditorOptions{};
TMacroTable MacroTable{};
std::string ProgramDir;
std::string ConfigFileName;
std::string StartDir;
std::string CurFileName;
bool WriteTearline = false;
std::vector<std::string> ProgramArgs;
bool WinClipboard = false;
TCompletionTable CompletionTable;
int CompletionCount = 0;
std::string ImportBegin;
std::string ImportEnd;

std::string ClipboardFileName() { return ProgramDir.empty() ? std::string() : ProgramDir + "Block.tmp"; }
