/*
 * Routes each dialog request to the installed EditorDialog, putting the cancelling default in an
 * empty one.
 */
#include "document/editordialog.h"

#include "document/documentstate.h"

std::uint16_t NullEditorDialog(int, TEditorDialogInfo) { return dlgAnswerCancel; }

std::uint16_t RunEditorDialog(int dialog, TEditorDialogInfo info) {
    if (!EditorDialog) EditorDialog = NullEditorDialog;
    return EditorDialog(dialog, info);
}
