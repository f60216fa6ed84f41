// Paste From File and Paste As UUE: the file is chosen through the file
// dialog, then the document inserts it.

#include "document/editordialog.h"
#include "editor/editorview.h"
#include "system/files.h"
#include "ui/commands.h"

namespace {

// Asks for the file through the file dialog. False when the dialog was
// cancelled or the name is empty or names no existing file.
bool ChooseInsertFile(const std::string& title, std::string& name) {
    TFileDialogRec rec{title, "~O~k", "*.*"};
    if (RunEditorDialog(dlgFileDialog, &rec) != cmOK) return false;
    name = rec.Name;
    return !name.empty() && FileExists(name);
}

}  // namespace

void TMessageEditor::PasteFromFile() {
    std::string name;
    if (ChooseInsertFile("Paste From File", name)) Doc.InsertFramedFile(name);
}

void TMessageEditor::PasteAsUue() {
    std::string name;
    if (ChooseInsertFile("Paste As UUE", name)) Doc.InsertUueFile(name);
}

