#include "commands/editordialog.h"

#include "platform/commands.h"

std::uint16_t NullEditorDialog(int, TEditorDialogInfo) { return cmCancel; }

TEditorDialogFunction EditorDialog = NullEditorDialog;

std::uint16_t RunEditorDialog(int dialog, TEditorDialogInfo info) {
    if (!EditorDialog) EditorDialog = NullEditorDialog;
    return EditorDialog(dialog, info);
}
