/*
 * Passes the editor's dialog requests to a replaceable handler; until one is set, each request is
 * cancelled.
 */
#include "commands/editordialog.h"

#include "document/editorstate.h"
#include "ui/commands.h"

std::uint16_t NullEditorDialog(int, TEditorDialogInfo) { return cmCancel; }

std::uint16_t RunEditorDialog(int dialog, TEditorDialogInfo info) {
    if (!EditorDialog) EditorDialog = NullEditorDialog;
    return EditorDialog(dialog, info);
}
