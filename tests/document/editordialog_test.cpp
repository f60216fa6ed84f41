/*
 * Checks that RunEditorDialog passes a dialog number and its info to the function held in the
 * global EditorDialog and returns the answer. The tests share that global, so each must end with
 * the null dialog installed.
 */
#include "document/editordialog.h"

#include <gtest/gtest.h>

#include "document/documentstate.h"
#include "ui/commands.h"

namespace {

TEST(EditorDialog, AnswersCancelUntilADialogFunctionIsInstalled) {
    EXPECT_EQ(RunEditorDialog(dlgSearchFailed), cmCancel);
    TFindDialogRec rec{U"text", 0x44};
    EXPECT_EQ(RunEditorDialog(dlgFind, &rec), cmCancel);
    EXPECT_EQ(rec.Find, U"text");  // the null dialog leaves the record alone
}

TEST(EditorDialog, AnEmptyFunctionIsTreatedAsTheNullDialog) {
    EditorDialog = nullptr;
    EXPECT_EQ(RunEditorDialog(dlgReplacePrompt, TPoint{3, 4}), cmCancel);
    EXPECT_TRUE(static_cast<bool>(EditorDialog));
}

TEST(EditorDialog, AnInstalledFunctionGetsTheNumberAndTheInfo) {
    int asked = -1;
    TPoint where;
    EditorDialog = [&](int dialog, TEditorDialogInfo info) -> std::uint16_t {
        asked = dialog;
        where = std::get<TPoint>(info);
        return cmYes;
    };
    EXPECT_EQ(RunEditorDialog(dlgReplacePrompt, TPoint{3, 4}), cmYes);
    EXPECT_EQ(asked, dlgReplacePrompt);
    EXPECT_EQ(where, (TPoint{3, 4}));
    // The lambda holds references to asked and where, so it must be replaced before they go out of
    // scope.
    EditorDialog = NullEditorDialog;
}

}  // namespace
