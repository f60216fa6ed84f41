#include "controls/filedialog.h"

#include "editor/editorcommands.h"
#include "controls/clipinputline.h"
#include "controls/filenames.h"
#include "ui/button.h"
#include "ui/history.h"
#include "ui/label.h"
#include "ui/msgbox.h"
#include "ui/program.h"
#include "state/globals.h"
#include "system/cp866.h"
#include "text/strutil.h"

namespace {

// Room for any one name on disk; the chosen path itself is kept apart and
// never cut.
constexpr int kNameLength = 255;

void ShowError(const char* text) { MessageBox(std::string("\x03") + text, mfError | mfOKButton); }

}  // namespace

TPickFileDialog::TPickFileDialog(const std::string& title, const std::string& acceptLabel, const std::string& ext,
                                 THistoryId historyId)
    : TDialog(TRect(0, 0, 47, 19), title) {
    options |= ofCentered;
    if (!ProgramDir.empty()) RemoveFile(ClipboardFileName());
    homeDir_ = !StartDir.empty() && ChangeDirectory(StartDir) ? StartDir : CurrentDirectory();

    NameLine = new TClipInputLine(TRect(3, 3, 31, 4), kNameLength);
    Insert(NameLine);
    Insert(new THistory(TRect(31, 3, 34, 4), NameLine, historyId));
    Insert(new TLabel(TRect(2, 2, 7, 3), "~N~ame", NameLine));
    FileBar = new TScrollBar(TRect(17, 6, 18, 15));
    Insert(FileBar);
    FileList = new TDirEntryList(TRect(3, 6, 17, 15), FileBar, TDirListKind::Files, Entries.Files);
    Insert(FileList);
    Insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", FileList));
    DirBar = new TScrollBar(TRect(34, 6, 35, 15));
    Insert(DirBar);
    DirList = new TDirEntryList(TRect(20, 6, 34, 15), DirBar, TDirListKind::Directories, Entries.Dirs);
    Insert(DirList);
    Insert(new TLabel(TRect(19, 5, 31, 6), "~D~irectories", DirList));
    Insert(new TButton(TRect(35, 3, 45, 5), acceptLabel, cmOK, bfDefault));
    Insert(new TButton(TRect(35, 6, 45, 8), "Cancel", cmCancel, bfNormal));
    Insert(new TButton(TRect(35, 9, 45, 11), "Help", 0, bfNormal));
    InfoPane = new TDirInfoPane(TRect(1, 16, 46, 18), Mask, *FileList, *DirList);
    Insert(InfoPane);

    Ext = ext;
    DefaultMask = "*." + ext;
    Mask = WithSlash(homeDir_) + DefaultMask;
    ShowName(DefaultMask);
    ReadDirectory();
    NameLine->Select();
}

TPickFileDialog::~TPickFileDialog() { ChangeDirectory(homeDir_); }

void TPickFileDialog::ReadDirectory() {
    // Resetting the lists can raise the same broadcasts as a user's move; the flag makes
    // FollowList ignore them, so the name field is not overwritten halfway through a reread.
    rereading_ = true;
    const std::string pattern = BaseName(Mask);
    // Ext changes only after a successful read: listing "*.PAL" makes it "PAL", which
    // DirectoryMask and Accept then append to directories.
    if (ReadDirLists(DirectoryPart(Mask), pattern, Entries)) Ext = PatternExtension(pattern);
    FileList->Reset();
    DirList->Reset();
    rereading_ = false;
}

std::string TPickFileDialog::DirectoryMask(const TDirEntry* dir) const {
    return (dir ? dir->Name + "/" : std::string()) + "*." + Ext;
}

bool TPickFileDialog::Accept() {
    const std::string listed = DirectoryPart(Mask);
    const std::string typed = TypedName();
    std::string name = !typed.empty() && typed[0] == '/' ? typed : WithSlash(listed) + typed;
    name = ExpandPath(name);  // takes out "..", "." and a trailing "/"
    if (ChangeDirectory(name)) name = WithSlash(name) + "*." + Ext;

    const std::string dir = DirectoryPart(name);
    if (!ChangeDirectory(dir)) {
        ChangeDirectory(listed);
        ShowError("Invalid Directory");
        return false;
    }
    name = BaseName(name);

    if (name.find('*') == std::string::npos) {
        // A file already there is taken whatever its name; a new one must
        // have a name made of file-name characters.
        if (!ValidFileName(name) && !FileExists(WithSlash(dir) + name)) {
            ChangeDirectory(listed);
            ShowError("Invalid Filename");
            return false;
        }
        chosen_ = dir == homeDir_ ? name : WithSlash(dir) + name;
        std::string changed = dir;
        if (Application) Message(Application, evBroadcast, cmDirectoryChanged, &changed);
        ShowName(chosen_);
        accepted_ = true;
        return true;
    }

    const bool fromNameLine = current == NameLine;
    Mask = WithSlash(dir) + name;
    ReadDirectory();
    InfoPane->Mode = TInfoMode::Directory;
    ShowName(DirectoryMask(DirList->FocusedEntry()));
    if (fromNameLine) (Entries.Files.empty() ? DirList : FileList)->Select();
    Redraw();
    return false;
}

void TPickFileDialog::FollowList(const TDirEntryList* list) {
    if (rereading_) return;
    if (list == FileList) {
        const TDirEntry* file = FileList->FocusedEntry();
        if (!file) return;
        ShowName(file->Name);
        InfoPane->Mode = TInfoMode::File;
    } else {
        ShowName(DirectoryMask(DirList->FocusedEntry()));
        InfoPane->Mode = TInfoMode::Directory;
    }
    InfoPane->DrawView();
}

void TPickFileDialog::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && current != NameLine &&
        (event.keyDown.keyCode == kbRight || event.keyDown.keyCode == kbLeft)) {
        FocusNext(event.keyDown.keyCode == kbLeft);
        ClearEvent(event);
        return;
    }
    // Taken before the base class sees it, so that only a true result from Accept ends the dialog
    // here.
    if (event.what == evCommand && event.message.command == cmOK) {
        ClearEvent(event);
        if (Accept()) EndModal(cmOK);
        return;
    }
    const bool followed = event.what == evBroadcast &&
                          (event.message.command == cmReceivedFocus || event.message.command == cmScrollBarChanged);
    // Saved before the base class handles the event, which may clear it; the pointer is used only
    // if followed is set.
    const void* from = event.message.infoPtr;
    TDialog::HandleEvent(event);
    if (!followed) return;
    if (from == FileList || from == FileBar) FollowList(FileList);
    else if (from == DirList || from == DirBar) FollowList(DirList);
}

void TPickFileDialog::GetData(void* rec) {
    *static_cast<std::string*>(rec) = accepted_ ? chosen_ : TypedName();
}

void TPickFileDialog::SetData(const void* rec) { ShowName(*static_cast<const std::string*>(rec)); }

std::string TPickFileDialog::TypedName() const { return Cp866FromText(NameLine->Data); }

void TPickFileDialog::ShowName(const std::string& name) { NameLine->SetText(TextFromCp866(name)); }

bool RunFileDialog(const std::string& title, const std::string& acceptLabel, const std::string& ext,
                   std::string& name, THistoryId historyId) {
    if (!Application) return false;
    return Application->ExecuteDialog(new TPickFileDialog(title, acceptLabel, ext, historyId), &name) == cmOK;
}
