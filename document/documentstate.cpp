#include "document/documentstate.h"

TText WorkLine;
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
TText FindText;
TText ReplaceText;
std::uint16_t SearchFlags = 0x0104;
TText MsgFrom;
TText MsgFromAddr;
TText MsgTo;
TText MsgToAddr;
TText MsgSubj;
TText MsgArea;
