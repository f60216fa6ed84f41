#pragma once

// The one door through which editor commands ask their questions and show
// their messages. A command calls EditorDialog with a dialog number and the
// information that dialog needs, and reads the answer as a command number
// (cmOK, cmCancel, cmYes, cmNo). The application installs the real dialogs;
// until it does, every request is answered with cmCancel and nothing shows,
// and tests install their own function to script the answers.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "text/geometry.h"
#include "text/text.h"

// The answers, as the framework's command numbers (ui/commands.h) that the
// application's dialogs end with; the document names the ones it reads, and
// app/ checks that they agree.
enum : std::uint16_t {
    dlgAnswerOK = 10,
    dlgAnswerCancel = 11,
    dlgAnswerYes = 12,
    dlgAnswerNo = 13,
};

// Dialog numbers. What each shows, and the info it takes:
enum : int {
    dlgOutOfMemory = 0,   // "Not enough memory for this operation."      no info
    dlgReadError = 1,     // "Error reading file %s."                      file name
    dlgWriteError = 2,    // "Error writing file %s."                      file name
    dlgCreateError = 3,   // "Error creating file %s."                     file name
    dlgSaveModified = 4,  // "%s has been modified. Save?" Yes/No/Cancel   file name
    dlgSaveUntitled = 5,  // "Save untitled file?" Yes/No/Cancel           no info
    dlgSaveAs = 6,        // the "Save File As" file dialog                 file name, in and out
    dlgFind = 7,          // the Find dialog                                TFindDialogRec, in and out
    dlgSearchFailed = 8,  // "Search string not found."                     no info
    dlgReplace = 9,       // the Replace dialog                             TReplaceDialogRec, in and out
    dlgReplacePrompt = 10,// "Replace this occurrence?" Yes/No/Cancel        screen position of the hit's
                          //   first character (TPoint), to place the box clear of the hit's row
    dlgAsciiTable = 11,   // the ASCII table: cmOK with the chosen character     char32_t*, out
    dlgLineTooLong = 12,  // "Line too long: the replacement was not made." no info
    dlgFileDialog = 13,   // the file dialog on every file                 TFileDialogRec, in and out
    dlgClipboardError = 14,  // "Clipboard error: %s."                      what went wrong
    dlgLoadReport = 15,   // what a load left out, cut or replaced           the report's lines,
                          //   separated by "\n"
    dlgSaveIncomplete = 16, // "This text was not loaded completely. ...     no info
                          //   Save anyway?" Yes/No
    dlgChangedOnDisk = 17, // "The file was changed on disk since it was     no info
                          //   loaded. ... Save anyway?" Yes/No, No the default
    dlgSaveRefused = 18,  // why a save was refused (a planted link)       the message
    dlgSaveUnwritable = 19, // "N characters cannot be written in %s." /    the set's name
                          //   "They will be replaced by the closest ones." / "Save anyway?"
                          //   Yes/No, No the default; N is UnwritableCharacters()
    dlgSpellSuggestions = 20, // the suggestions for a word, then "Add to     TSpellDialogRec, in and out
                          //   dictionary" and "Ignore": cmOK with the choice
};

// The longest search and replacement text.
constexpr std::size_t MaxSearchTextLength = 80;

// Data of the Find dialog. Its check boxes act on srCaseSensitive and
// srWholeWords of Options; every other bit passes through unchanged.
struct TFindDialogRec {
    TText Find;                  // at most MaxSearchTextLength characters
    std::uint16_t Options = 0;
};

// Data of the Replace dialog. Its check boxes act on srCaseSensitive,
// srWholeWords, srPromptOnReplace and srReplaceAll of Options.
struct TReplaceDialogRec {
    TText Find;                  // at most MaxSearchTextLength characters
    TText Replace;               // at most MaxSearchTextLength characters
    std::uint16_t Options = 0;
};

// Data of the file dialog: its title and accept button, and the name field
// it starts with; on cmOK Name is the chosen file.
struct TFileDialogRec {
    std::string Title;
    std::string AcceptLabel;
    std::string Name;
};

// Data of the spelling list: the word and its suggestions (UTF-8, at most
// ten); on cmOK what was chosen.
enum class TSpellAnswer : std::uint8_t { Replace, Add, Ignore };
struct TSpellDialogRec {
    std::string Word;
    std::vector<std::string> Suggestions;
    TSpellAnswer Answer = TSpellAnswer::Replace;
    int Chosen = 0;              // the suggestion taken, with Replace
};

// What a dialog is given, by dialog number (see the table above): nothing,
// a file name, one of the data records (the dialog writes its results
// back into them unless it ends with Cancel), a screen position, or a
// character to be chosen. The
// pointers are borrowed for the length of the call.
using TEditorDialogInfo =
    std::variant<std::monostate, std::string*, TFindDialogRec*, TReplaceDialogRec*, TFileDialogRec*, TPoint, char32_t*,
                 TSpellDialogRec*>;

// A dialog function: shows dialog `dialog` and returns the command it ended
// with.
// A dialog that cannot be shown answers cmCancel.
using TEditorDialogFunction = std::function<std::uint16_t(int dialog, TEditorDialogInfo info)>;

// Shows nothing and answers cmCancel to every request.
std::uint16_t NullEditorDialog(int dialog, TEditorDialogInfo info);

// The program-wide dialog function is EditorDialog (document/documentstate.h).

// Runs a dialog through EditorDialog; the way commands ask. An empty
// EditorDialog is treated as NullEditorDialog (reinstalled), never called.
std::uint16_t RunEditorDialog(int dialog, TEditorDialogInfo info = {});
