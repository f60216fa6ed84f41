/*
 * Answers the editor's dialog requests by number, each with a variant that carries its data.
 * StandardEditorDialog picks the case; plain messages go through Format to a message box, while
 * the others unpack the variant and pass the caller's own object to the dialog, so results come
 * back through that pointer. Helpers that need a record or string to fill answer cmCancel when the
 * variant holds another type or a null pointer. The null test on Application comes first because
 * the helpers use it unchecked.
 */
#include "app/standarddialog.h"

#include "app/finddialog.h"
#include "app/replacedialog.h"
#include "app/spelldialog.h"
#include "document/documentstate.h"
#include "document/messagefile.h"
#include "system/charset.h"
#include "controls/asciichart.h"
#include "controls/filedialog.h"
#include "ui/msgbox.h"
#include "ui/program.h"
#include "ui/statictext.h"

// The document reads the dialogs' answers under its own names.
static_assert(int{dlgAnswerOK} == int{cmOK} && int{dlgAnswerCancel} == int{cmCancel} && int{dlgAnswerYes} == int{cmYes} &&
              int{dlgAnswerNo} == int{cmNo});

namespace {

// The size of the replace prompt, from which ReplacePromptBounds derives both its centring and its
// shift.
constexpr int kPromptWidth = 40;
constexpr int kPromptHeight = 7;

// The text with its first "%s" replaced by the file name, centred.
std::string Format(const char* text, const TEditorDialogInfo& info) {
    // Only the first "%s" is looked for, so one inside the inserted name stays as it is. The
    // string need not be a file name: the clipboard error passes its reason this way.
    std::string s = text;
    const std::size_t at = s.find("%s");
    if (at != std::string::npos) {
        std::string* const* name = std::get_if<std::string*>(&info);
        // Without a string the mark is replaced by nothing, so the user does not see a raw "%s".
        s.replace(at, 2, name && *name ? **name : std::string());
    }
    return kCenterMark + s;
}

// For texts in one piece; those with line breaks go through CentredLines instead.
std::uint16_t Message(const char* text, const TEditorDialogInfo& info, std::uint16_t flags) {
    return MessageBox(Format(text, info), flags);
}

// Takes ownership of the dialog on each path: it is already built when the record is checked, so a
// missing record must delete it here, while ExecuteDialog destroys it otherwise.
template <typename TRec>
std::uint16_t RunWithRecord(TDialog* dialog, const TEditorDialogInfo& info) {
    TRec* const* rec = std::get_if<TRec*>(&info);
    if (!rec || !*rec) {
        delete dialog;
        return cmCancel;
    }
    return Application->ExecuteDialog(dialog, *rec);
}

// The program's file dialog, on every file of the directory; the name
// field starts with the record's text.
std::uint16_t SaveAs(const TEditorDialogInfo& info) {
    std::string* const* name = std::get_if<std::string*>(&info);
    if (!name || !*name) return cmCancel;
    // The caller's string is handed over itself, as the starting text and as the place for the
    // name chosen.
    return RunFileDialog("Save File As", "~O~k", "*", **name) ? cmOK : cmCancel;
}

std::uint16_t FileDialog(const TEditorDialogInfo& info) {
    TFileDialogRec* const* rec = std::get_if<TFileDialogRec*>(&info);
    if (!rec || !*rec) return cmCancel;
    // Like SaveAs, but title, button label and name come from the record.
    return RunFileDialog((*rec)->Title, (*rec)->AcceptLabel, "*", (*rec)->Name) ? cmOK : cmCancel;
}

std::uint16_t ReplacePrompt(const TEditorDialogInfo& info) {
    const TPoint* hit = std::get_if<TPoint>(&info);
    TDesktop* desktop = Application->desktop;
    // Without a position or a desktop there is nothing to place the box against, so MessageBox
    // picks the spot. The centring mark is written out because Format is not used; a text starting
    // with a hex digit (0-9, A-F) would merge with the escape.
    if (!hit || !desktop) return MessageBox("\x03Replace this occurrence?", mfInformation | mfYesNoCancel);
    const TRect bounds = ReplacePromptBounds(*hit, desktop->MakeGlobal({0, 0}), desktop->size);
    return MessageBoxRect(bounds, "\x03Replace this occurrence?", mfInformation | mfYesNoCancel);
}

std::uint16_t LoadReport(const TEditorDialogInfo& info) {
    std::string* const* text = std::get_if<std::string*>(&info);
    if (!text || !*text) return cmCancel;
    // The text is passed on as a whole, with no search for "%s".
    return MessageBox(CentredLines(**text), mfInformation | mfOKButton);
}

// The ASCII table; the character chosen goes to the info. Its second page
// of characters CP866 lacks is offered for a message that is not CP866.
std::uint16_t AsciiTable(const TEditorDialogInfo& info) {
    char32_t* const* chosen = std::get_if<char32_t*>(&info);
    if (!chosen || !*chosen) return cmCancel;
    **chosen = RunAsciiChart(!IsCp866(MessageCharset));
    // Zero stands for no character chosen; the caller's variable is overwritten in either case.
    return **chosen != 0 ? cmOK : cmCancel;
}

// Before a save into a single-byte set that lacks some characters of the
// text; the info is the set's name.
std::uint16_t SaveUnwritable(const TEditorDialogInfo& info) {
    // A missing name does not cancel here: the question is still put, with the name left blank, so
    // the user decides about the loss.
    std::string* const* charset = std::get_if<std::string*>(&info);
    const std::size_t n = UnwritableCharacters();
    // The verb's subject changes with the count: 1 gives "1 character cannot", 3 gives "3
    // characters cannot".
    const std::string count = n == 1 ? "1 character cannot" : std::to_string(n) + " characters cannot";
    const std::string set = charset && *charset ? **charset : std::string();
    // No is the default button, so a hasty Enter does not save with replaced characters.
    return MessageBox(CentredLines(count + " be written in " + set +
                                   ".\nThey will be replaced by the closest ones.\nSave anyway?"),
                      mfWarning | mfYesButton | mfNoButton | mfDefaultNo);
}

}  // namespace

// Mixes two coordinate systems: hit is on the screen, the result is relative to the desktop. On an
// 80 x 23 desktop starting at screen row 1, the box first covers columns 20 to 59 and desktop rows
// 1 to 7.
TRect ReplacePromptBounds(TPoint hit, TPoint desktopOrigin, TPoint desktopSize) {
    TRect r(0, 1, kPromptWidth, 1 + kPromptHeight);
    r.Move((desktopSize.x - kPromptWidth) / 2, 0);
    // The origin is added to compare with hit; in the example this is 1 + 8 = 9, the screen row
    // just below the box.
    const int bottomRow = desktopOrigin.y + r.b.y;
    const int shift = desktopSize.y - r.b.y - 2;
    // In the example a hit on row 10 or above moves the box down by 13, to rows 14 to 20. On a
    // desktop of 10 rows or fewer the shift is not positive and the box stays.
    if (hit.y <= bottomRow + 1 && shift > 0) r.Move(0, shift);
    return r;
}

std::uint16_t StandardEditorDialog(int dialog, TEditorDialogInfo info) {
    if (!Application) return cmCancel;
    switch (dialog) {
    case dlgOutOfMemory: return Message("Not enough memory for this operation.", info, mfError | mfOKButton);
    case dlgReadError: return Message("Error reading file %s.", info, mfError | mfOKButton);
    case dlgWriteError: return Message("Error writing file %s.", info, mfError | mfOKButton);
    case dlgCreateError: return Message("Error creating file %s.", info, mfError | mfOKButton);
    case dlgSaveModified: return Message("%s has been modified. Save?", info, mfInformation | mfYesNoCancel);
    case dlgSaveUntitled: return Message("Save untitled file?", info, mfInformation | mfYesNoCancel);
    case dlgSaveAs: return SaveAs(info);
    // The template argument must match the record type the caller put into the variant; with
    // another one the dialog is deleted unseen and the answer is cmCancel.
    case dlgFind: return RunWithRecord<TFindDialogRec>(MakeFindDialog(), info);
    case dlgSearchFailed: return Message("Search string not found.", info, mfError | mfOKButton);
    case dlgReplace: return RunWithRecord<TReplaceDialogRec>(MakeReplaceDialog(), info);
    case dlgReplacePrompt: return ReplacePrompt(info);
    case dlgAsciiTable: return AsciiTable(info);
    case dlgLineTooLong:
        return Message("Line too long: the replacement was not made.", info, mfError | mfOKButton);
    case dlgFileDialog: return FileDialog(info);
    case dlgClipboardError: return Message("Clipboard error: %s.", info, mfError | mfOKButton);
    case dlgLoadReport: return LoadReport(info);
    case dlgSaveIncomplete:
        return MessageBox(CentredLines("This text was not loaded completely.\nSaving replaces the file and loses "
                                       "the rest.\nSave anyway?"),
                          mfWarning | mfYesButton | mfNoButton | mfDefaultNo);
    case dlgSaveUnwritable: return SaveUnwritable(info);
    case dlgChangedOnDisk:
        return MessageBox(CentredLines("The file was changed on disk since it was loaded.\nSaving replaces that "
                                       "version.\nSave anyway?"),
                          mfWarning | mfYesButton | mfNoButton | mfDefaultNo);
    // The info string is the entire message here.
    case dlgSaveRefused: return Message("%s", info, mfError | mfOKButton);
    case dlgSpellSuggestions: {
        TSpellDialogRec* const* rec = std::get_if<TSpellDialogRec*>(&info);
        return rec && *rec ? RunSpellDialog(**rec) : std::uint16_t{cmCancel};
    }
    // An unknown number counts as a refusal, so no question is taken as agreed to.
    default: return cmCancel;
    }
}
