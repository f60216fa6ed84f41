/*
 * Defines the program-wide variables with the values they hold until the start-up fills them in.
 */
#include "state/globals.h"

#include "system/charset.h"

TEditorOptions EditorOptions{};
TMacroTable MacroTable{};
std::string ProgramDir;
std::string ConfigFileName;
std::string StartDir;
std::string CurFileName;
bool WriteTearline = false;
std::vector<std::string> ProgramArgs;
// From "-cs:", GoldED's XLATLOCALSET or the locale; CP866 before the start-up.
std::string ChosenCharset = Cp866Charset;
bool CharsetForced = false;
bool WinClipboard = false;
TCompletionTable CompletionTable;
int CompletionCount = 0;
TText ImportBegin;
TText ImportEnd;
TSpellSettings SpellSettings;

// An empty ProgramDir must give an empty name, or "Block.tmp" would land in the current directory.
std::string ClipboardFileName() { return ProgramDir.empty() ? std::string() : ProgramDir + "Block.tmp"; }
