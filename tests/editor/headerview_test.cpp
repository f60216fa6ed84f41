// The header view's rows and the editor giving up its four rows, in the
// real application window.

#include "system/cp866.h"
#include "tests/app/editorappfixture.h"

#include "editor/editorcommands.h"
#include "editor/headerview.h"
#include "ui/scrollbar.h"

using HeaderViewTest = EditorAppTest;

TEST_F(HeaderViewTest, HeaderRowsShowTheValuesAtColumns8And48) {
    // Set before Start, because the window is laid out with or without the header when it is
    // created.
    EditorOptions.ShowHeader = 1;
    Start();
    MsgArea = TextFromCp866("RU.FIDO");
    MsgFrom = TextFromCp866(std::string(45, 'F'));  // longer than the room before the address
    MsgFromAddr = TextFromCp866("2:5020/1");
    MsgTo = TextFromCp866("All");
    MsgSubj = TextFromCp866("Hello");
    // The values were filled in after the window was drawn, and assigning them does not redraw the
    // view.
    HeaderView->DrawView();
    // Column 0 of the screen row belongs to the window frame, so the header begins at column 1 of
    // the row.
    EXPECT_EQ(Row(2).substr(1, 20), " Area : RU.FIDO     ");
    // The label takes 8 cells and the address begins at header column 48, which leaves 40 cells
    // for the name; the last 5 of the 45 letters are cut off.
    EXPECT_EQ(Row(3).substr(1, 60), " From : " + std::string(40, 'F') + "2:5020/1    ");
    EXPECT_EQ(Row(4).substr(1, 20), " To   : All         ");
    EXPECT_EQ(Row(5).substr(1, 20), " Subj : Hello       ");
    EXPECT_EQ(Attr(1, 2), 0x03) << "application entry 80";
    EXPECT_EQ(Attr(78, 5), 0x03);
    EXPECT_EQ(Attr(1, 6), 0x1F) << "the text starts below the header";
}

TEST_F(HeaderViewTest, HeaderWithoutBlockShowsTheLabels) {
    EditorOptions.ShowHeader = 1;
    Start();
    // With no header loaded the values are empty, but the labels and their rows stay.
    EXPECT_EQ(Row(2).substr(1, 8), " Area : ");
    EXPECT_EQ(Row(5).substr(1, 8), " Subj : ");
}

// Showing moves the editor and the scroll bar down by four rows once, never
// twice; hiding gives the rows back.
TEST_F(HeaderViewTest, HeaderMovesTheEditorByFourRowsNeverTwice) {
    EditorOptions.ShowHeader = 1;
    Start();
    TScrollBar* bar = EditorView->VScrollBar;
    EXPECT_EQ(EditorView->GetBounds(), TRect(1, 6, 79, 22));
    // The bar begins one row above the text and ends on the same row, so both tops have to move by
    // the same four rows.
    EXPECT_EQ(bar->GetBounds(), TRect(79, 5, 80, 22));
    // The header is already shown, so this must not take another four rows away.
    EditorView->SetHeaderVisible(true);
    EXPECT_EQ(EditorView->GetBounds(), TRect(1, 6, 79, 22));
    Command(cmHeader);
    // The command toggles. The top goes from 6 to 2 while the bottom stays at 22, so the text
    // gains the four rows.
    EXPECT_EQ(EditorView->GetBounds(), TRect(1, 2, 79, 22));
    EXPECT_EQ(bar->GetBounds(), TRect(79, 1, 80, 22));
    // The same holds for hiding: a second request must not move the top above row 2.
    EditorView->SetHeaderVisible(false);
    EXPECT_EQ(EditorView->GetBounds(), TRect(1, 2, 79, 22));
    Command(cmHeader);
    EXPECT_EQ(EditorView->GetBounds(), TRect(1, 6, 79, 22));
    EXPECT_EQ(bar->GetBounds(), TRect(79, 5, 80, 22));
    EXPECT_EQ(Row(2).substr(1, 8), " Area : ");
}

TEST_F(HeaderViewTest, HeaderBlockOfTheFileIsShown) {
    // After the \xFE mark come sender, sender's address, receiver, receiver's address, subject and
    // area, one to a line; the text begins with "Body".
    dir.Write("msg.txt", "\xFE\r\nVasya Pupkin\r\n2:5020/1\r\nAll\r\n2:5020/2@fidonet\r\nTest\r\nRU.TEST\r\nBody\r\n");
    CurFileName = dir / "msg.txt";
    EditorOptions.ShowHeader = 1;
    Start();
    EXPECT_EQ(Row(3).substr(1, 21), " From : Vasya Pupkin ");
    // Header column 48 is screen column 49 because of the frame. The address is shown without its
    // @fidonet part.
    EXPECT_EQ(Row(4).substr(49, 10), "2:5020/2  ");
    // The header lines are not repeated in the text: its first row, right below the header, is the
    // first line after the block.
    EXPECT_EQ(Row(6).substr(1, 4), "Body");
}
