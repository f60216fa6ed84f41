#pragma once

// TPickFileDialog: the program's dialog for choosing a file — a name field
// with history, the files matching the current mask, the directories, and
// an information pane. It opens in StartDir (erasing the clipboard file
// "Block.tmp" first) and puts the process's current directory back there
// when it is destroyed; while it runs the current directory follows the
// directories the user enters.
//
// Accepting (the accept button, Enter, a double click in a list) reads the
// name field: a directory lists that directory, a pattern with "*" lists
// with that pattern, a file name ends the dialog with cmOK after the
// cmDirectoryChanged broadcast to the application (infoPtr: the
// directory). The chosen name keeps its case: just the name for a file in
// StartDir, else the directory, "/" and the name. A directory that cannot
// be entered gives "Invalid Directory", a new name with other characters
// than file names are made of "Invalid Filename"; the dialog stays open.
//
// Data record: one std::string, the name field's text going in and the
// chosen name (never cut) coming out.

#include <string>

#include "controls/direntrylist.h"
#include "controls/dirinfopane.h"
#include "controls/dirlisting.h"
#include "controls/historyids.h"
#include "ui/dialog.h"
#include "ui/inputline.h"
#include "ui/scrollbar.h"

class TPickFileDialog : public TDialog {
public:
    // ext: the default extension ("*" for all files, "PAL" ...); the name
    // field starts with "*." + ext.
    TPickFileDialog(const std::string& title, const std::string& acceptLabel, const std::string& ext,
                    THistoryId historyId = hiFileName);
    ~TPickFileDialog() override;

    void HandleEvent(TEvent& event) override;

    std::size_t DataSize() override { return sizeof(std::string); }
    std::size_t DataAlign() override { return alignof(std::string); }
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // Lists the directory and pattern of Mask anew.
    void ReadDirectory();

    TDirLists Entries;            // Files and Dirs, sorted
    std::string Ext;              // appended to directory names as "/*." + Ext
    std::string Mask;             // directory + "/" + pattern being listed
    std::string DefaultMask;      // "*." + the extension given at construction
    TDirEntryList* FileList;
    TDirEntryList* DirList;
    TScrollBar* FileBar;
    TScrollBar* DirBar;
    TInputLine* NameLine;
    TDirInfoPane* InfoPane;

private:
    // Acts on the name field; true when the dialog is to close with cmOK.
    bool Accept();
    // The name field and the pane follow the list that reported a change.
    void FollowList(const TDirEntryList* list);
    std::string DirectoryMask(const TDirEntry* dir) const;
    // The name field in CP866 (a character the code page lacks becomes
    // "?", which no new file name may hold), and a CP866 name put into it.
    std::string TypedName() const;
    void ShowName(const std::string& name);

    std::string homeDir_;   // StartDir, or where the program was when it could not be entered
    std::string chosen_;    // the accepted name
    bool accepted_ = false;
    bool rereading_ = false;
};

// Runs a file dialog modally on the application with name as its record;
// true (name: the chosen file) when it ended with cmOK.
bool RunFileDialog(const std::string& title, const std::string& acceptLabel, const std::string& ext,
                   std::string& name, THistoryId historyId = hiFileName);
