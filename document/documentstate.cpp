#include "document/documentstate.h"

std::string WorkLine;
bool Overwrite = false;
// LF, the Unix line end, for a text whose file gave none or that came from
// no file.
TLineEnd MessageLineEnd = TLineEnd::Lf;
// The set the file last loaded was read in; ChosenCharset for a text that
// came from no file.
std::string MessageCharset = "CP866";
std::string IncompleteSource;
TKnownFile MessageOnDisk;
TEditorDialogFunction EditorDialog = NullEditorDialog;
std::string FindText;
std::string ReplaceText;
std::uint16_t SearchFlags = 0x0104;
std::string MsgFrom;
std::string MsgFromAddr;
std::string MsgTo;
std::string MsgToAddr;
std::string MsgSubj;
std::string MsgArea;
