// Keyboard macros: which entry a key runs, what its text means, and the
// typing of a text macro. The view carries out "$EXIT" and "$RUN"
// (editor/macrokeys.cpp).

#include "document/macros.h"

#include "document/document.h"
#include "document/blockfollow.h"
#include "document/columnlimits.h"
#include "state/globals.h"
#include "exec/runprogram.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

constexpr const char* kExitDirective = "$EXIT";
constexpr const char* kRunDirective = "$RUN";
constexpr const char* kFileMark = "@FILE";

}  // namespace

int UsedMacroCount(const TMacroTable& table) {
    int n = 0;
    while (n < MacroCount && table[static_cast<std::size_t>(n)].Key != 0) ++n;
    return n;
}

const TMacroEntry* FindMacro(const TMacroTable& table, std::uint16_t key) {
    const int used = UsedMacroCount(table);
    for (int i = 0; i < used; ++i)
        if (table[static_cast<std::size_t>(i)].Key == key) return &table[static_cast<std::size_t>(i)];
    return nullptr;
}

TMacroKind MacroKind(const std::string& text) {
    const std::string upper = UpperCase(text);
    if (upper == kExitDirective) return TMacroKind::Exit;
    // Only at the start: a text that merely mentions the word is typed, it
    // never runs a command.
    if (upper.rfind(kRunDirective, 0) == 0) return TMacroKind::Run;
    return TMacroKind::Text;
}

std::string MacroCommandLine(const std::string& text, const std::string& fileName) {
    const std::size_t skip = std::string(kRunDirective).size();
    std::string command = text.size() > skip ? text.substr(skip) : std::string();
    const std::size_t at = UpperCase(command).find(kFileMark);
    if (at != std::string::npos) command.replace(at, std::string(kFileMark).size(), ShellQuote(fileName));
    return command;
}

void TDocument::InsertMacroText(const TText& text) {
    if (text.empty()) return;
    const int n = static_cast<int>(text.size());
    TText line = PadRight(Lines.GetLine(CurY), CurX);
    // A text that would not fit is refused whole: cutting it would drop the
    // line's own end.
    if (static_cast<int>(line.size()) + n > TLineStore::MaxLineLength || CurX + n > MaxCursorColumn ||
        CurY > Lines.Count() + 1) {
        RefuseEdit();
        return;
    }
    EndTypingGroup();
    LastUndoKind = tkNone;
    FollowColumns(Block, CurY, CurX, n);
    RecordInsertion(TPoint{CurX, CurY}, n, false);
    line.insert(static_cast<std::size_t>(CurX), text);
    Lines.SetLine(CurY, line);
    WorkLine = line;
    CurX = static_cast<int>(CurX + n);
    Modified = true;
    Changed(ufView);
}
