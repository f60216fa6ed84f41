// The Colors dialog on the real application: its rows, OK and Cancel, the
// entry an item edits, and the group and items it comes back to.

#include "tests/app/editorappfixture.h"

#include "editor/editorcommands.h"
#include "custom/colorindex.h"
#include "custom/colorsdialog.h"

namespace {

class ColorsDialogTest : public EditorAppTest {
protected:
    ColorsDialogTest() { ColorIndexes = {}; }

    // Scripts the Colors command; `inDialog` runs once the dialog is shown.
    void OpenColors(std::function<void()> inDialog) {
        app->steps.push_back([this] { app->PutEvent(CommandEvent(cmColors)); });
        app->steps.push_back([this, inDialog] {
            origin_ = DialogOrigin();
            inDialog();
        });
    }
    // Where the running dialog's top-left cell is on the screen.
    TPoint DialogOrigin() const {
        TView* top = TView::theTopView;
        return top != nullptr ? top->MakeGlobal({0, 0}) : TPoint{-1, -1};
    }
    // Text of the dialog's row y from column x, n cells.
    std::string Text(int x, int y, int n) const { return terminal->RowText(origin_.y + y).substr(origin_.x + x, n); }
    std::uint8_t DialogAttr(int x, int y) const { return terminal->AttrAt(origin_.x + x, origin_.y + y); }

    // Runs `step` at the next pause of the input, before any step scripted
    // later (such as the next opening).
    void Next(std::function<void()> step) { app->steps.push_front(std::move(step)); }

    void Keys(std::initializer_list<TKeyCode> keys) {
        for (TKeyCode k : keys) terminal->PushKey(k);
    }
    void Repeat(TKeyCode key, int times) {
        for (int i = 0; i < times; ++i) terminal->PushKey(key);
    }

    TPoint origin_{-1, -1};
};

// Groups and items as the lists show them: a blank, then the name cut to
// the list's width.
constexpr int kGroupX = 4, kItemX = 22, kListTop = 3;
constexpr int kGroupWidth = 14, kItemWidth = 19;
// Colours of the lists (application entries 58 and 59 by default).
constexpr std::uint8_t kListFocused = 0x03, kListSelected = 0x31;
// The "Text " sample.
constexpr int kDisplayX = 44, kDisplayY = 14;

std::string Padded(const std::string& s, int width) {
    std::string out = s.substr(0, static_cast<std::size_t>(width));
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
}

TEST_F(ColorsDialogTest, ShowsTitleGroupsAndTheItemsOfEditor) {
    Start();
    const std::vector<std::string> groups = {
        "Timer", "Menus", "Dialogs", "\xC3\xC4\xC4Static text", "\xC3\xC4\xC4Label", "\xC3\xC4\xC4" "Button",
        "\xC3\xC4\xC4" "Cluster", "\xC3\xC4\xC4Input", "\xC3\xC4\xC4History", "\xC0\xC4\xC4List", "Editor",
        "\xC3\xC4\xC4HighLight", "\xC0\xC4\xC4Menu"};
    const std::vector<std::string> editorItems = {
        "Frame passive",         "Frame active",   "Frame icons", "Frame title",     "Scroll bar page",
        "Scroll bar icons",      "Current line",   "Current line selected", "Current column", "Header"};
    OpenColors([&] {
        EXPECT_EQ(origin_, (TPoint{(80 - 61) / 2, (24 - 18) / 2})) << "centred on the desktop";
        EXPECT_NE(Text(0, 0, 61).find(" Colors "), std::string::npos);
        EXPECT_EQ(Text(2, 2, 24), " Group             Item ");
        EXPECT_EQ(Text(45, 2, 12), " Foreground ");
        EXPECT_EQ(Text(45, 8, 12), " Background ");
        for (int i = 0; i < 11; ++i) EXPECT_EQ(Text(kGroupX, kListTop + i, kGroupWidth), Padded(groups[i], kGroupWidth));
        EXPECT_EQ(DialogAttr(kGroupX, kListTop), kListFocused) << "the group list has the focus";
        EXPECT_EQ(Text(kItemX, kListTop, kItemWidth), Padded("Color", kItemWidth));
        EXPECT_EQ(Text(kDisplayX, kDisplayY, 14), "Text Text Text");
        EXPECT_EQ(Text(kDisplayX, kDisplayY + 1, 14), "Text Text Text");
        EXPECT_EQ(DialogAttr(kDisplayX, kDisplayY), DefaultAppPalette()[1]) << "Timer / Color";
        EXPECT_EQ(Text(2, 15, 41), " Import  \xDC Palette  \xDC   OK    \xDC Cancel  \xDC");
        Repeat(kbDown, 10);
        Next([&] {
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(Text(kItemX, kListTop + i, kItemWidth), Padded(editorItems[i], kItemWidth));
            EXPECT_EQ(DialogAttr(kDisplayX, kDisplayY), DefaultAppPalette()[70]) << "Frame passive";
            Keys({kbCtrlPgDn});
            Next([&] {
                EXPECT_EQ(Text(kGroupX, kListTop + 10, kGroupWidth), Padded(groups[12], kGroupWidth));
                EXPECT_EQ(Text(kGroupX, kListTop + 9, kGroupWidth), Padded(groups[11], kGroupWidth));
                EXPECT_EQ(Text(kItemX, kListTop + 2, kItemWidth), Padded("Shortcut", kItemWidth));
                Keys({kbEsc});
            });
        });
    });
    RunLoop();
}

// An editor cell below the text, drawn in " Normal Text" (entry 76).
constexpr int kTextX = 10, kTextY = 8;

TEST_F(ColorsDialogTest, OkChangesTheTextColourAndTheSavedPalette) {
    Start();
    app->steps.push_back([this] { EXPECT_EQ(terminal->AttrAt(kTextX, kTextY), DefaultAppPalette()[76]); });
    OpenColors([this] {
        // HighLight / " Normal Text": white on blue becomes black on magenta.
        Repeat(kbDown, 11);
        Keys({kbTab, kbTab, kbRight, kbTab, kbDown, kbEnter});
    });
    RunLoop();
    EXPECT_EQ(app->appPalette[76], 0x50);
    EXPECT_EQ(EditorOptions.Palette.Length(), 100u);
    EXPECT_EQ(EditorOptions.Palette[76], 0x50);
    EXPECT_EQ(terminal->AttrAt(kTextX, kTextY), 0x50);
    EXPECT_EQ(terminal->AttrAt(kTextX, kTextY + 5), 0x50);
}

TEST_F(ColorsDialogTest, OkWithoutChangesKeepsThePalette) {
    Start();
    OpenColors([this] { Keys({kbEnter}); });
    RunLoop();
    EXPECT_EQ(app->appPalette, DefaultAppPalette());
    EXPECT_EQ(EditorOptions.Palette.Get(), DefaultAppPalette().Bytes());
}

TEST_F(ColorsDialogTest, CancelChangesNothingAfterManyEdits) {
    Start();
    const TPalette before = app->appPalette;
    const std::string saved = EditorOptions.Palette.Get();
    std::vector<std::uint8_t> screenBefore;
    app->steps.push_back([&] {
        for (int x = 0; x < 80; ++x) screenBefore.push_back(terminal->AttrAt(x, kTextY));
    });
    OpenColors([&] {
        // Every group: its first item's foreground and background moved.
        for (int g = 0; g < 13; ++g) {
            Keys({kbTab, kbTab, kbRight, kbRight, kbTab, kbUp, kbShiftTab, kbShiftTab, kbShiftTab, kbDown});
        }
        Next([&] {
            EXPECT_NE(DialogAttr(kDisplayX, kDisplayY), before[64]) << "the sample shows the edit";
            EXPECT_EQ(app->appPalette, before) << "the dialog works on a copy";
            Keys({kbEsc});
        });
    });
    RunLoop();
    EXPECT_EQ(app->appPalette, before);
    EXPECT_EQ(EditorOptions.Palette.Get(), saved);
    for (int x = 0; x < 80; ++x) EXPECT_EQ(terminal->AttrAt(x, kTextY), screenBefore[x]) << "column " << x;
    EXPECT_TRUE(ColorIndexes.colorIndex.empty()) << "a cancelled dialog leaves no memory";
}

// The items of "Editor" are not in entry order: the eighth edits entry 94.
TEST_F(ColorsDialogTest, CurrentLineSelectedEditsEntry94) {
    Start();
    const TPalette before = app->appPalette;
    OpenColors([this] {
        Repeat(kbDown, 10);
        Keys({kbTab});
        Repeat(kbDown, 7);
        Next([this] {
            EXPECT_EQ(Text(kItemX, kListTop + 7, kItemWidth), Padded("Current line selected", kItemWidth));
            EXPECT_EQ(DialogAttr(kItemX, kListTop + 7), kListFocused);
            Keys({kbTab, kbRight, kbEnter});
        });
    });
    RunLoop();
    for (int k = 1; k <= kAppPaletteSize; ++k) {
        const std::uint8_t expected = k == 94 ? 0x30 : before[k];
        EXPECT_EQ(app->appPalette[k], expected) << "entry " << k;
        EXPECT_EQ(EditorOptions.Palette[static_cast<std::size_t>(k)], expected) << "saved entry " << k;
    }
}

// "Frame icons" and "Scroll bar page" of "Dialogs" and of "Editor" are
// different entries.
TEST_F(ColorsDialogTest, SameNamedItemsOfTwoGroupsAreDifferentEntries) {
    Start();
    OpenColors([this] {
        Repeat(kbDown, 2);  // Dialogs
        Keys({kbTab, kbDown, kbTab, kbRight, kbShiftTab, kbShiftTab});
        Repeat(kbDown, 8);  // Editor
        Keys({kbTab, kbDown, kbDown, kbTab, kbTab, kbDown, kbEnter});
    });
    RunLoop();
    EXPECT_EQ(app->appPalette[34], 0x71) << "Dialogs / Frame icons: foreground";
    EXPECT_EQ(app->appPalette[73], 0x5F) << "Editor / Frame icons: background";
    EXPECT_EQ(app->appPalette[35], DefaultAppPalette()[35]);
    EXPECT_EQ(app->appPalette[74], DefaultAppPalette()[74]);
}

// The group and each group's item come back on the next opening, but only
// from a dialog that was not cancelled.
TEST_F(ColorsDialogTest, ReopensOnTheGroupAndItemsLastConfirmed) {
    Start();
    OpenColors([this] {
        Repeat(kbDown, 2);  // Dialogs / Scroll bar page
        Keys({kbTab, kbDown, kbDown, kbShiftTab});
        Repeat(kbDown, 8);  // Editor / Frame title
        Keys({kbTab, kbDown, kbDown, kbDown, kbEnter});
    });
    OpenColors([this] {
        EXPECT_EQ(Text(kGroupX, kListTop + 10, kGroupWidth), Padded("Editor", kGroupWidth));
        EXPECT_EQ(DialogAttr(kGroupX, kListTop + 10), kListFocused);
        EXPECT_EQ(DialogAttr(kItemX, kListTop + 3), kListSelected) << "Frame title";
        EXPECT_EQ(DialogAttr(kDisplayX, kDisplayY), DefaultAppPalette()[72]);
        Repeat(kbUp, 8);
        Next([this] {
            EXPECT_EQ(DialogAttr(kItemX, kListTop + 2), kListSelected) << "Scroll bar page";
            EXPECT_EQ(DialogAttr(kDisplayX, kDisplayY), DefaultAppPalette()[35]);
            Keys({kbEsc});
        });
    });
    OpenColors([this] {
        EXPECT_EQ(DialogAttr(kGroupX, kListTop + 10), kListFocused) << "still Editor after Cancel";
        EXPECT_EQ(DialogAttr(kItemX, kListTop + 3), kListSelected);
        Keys({kbEsc});
    });
    RunLoop();
}

// Black on black is a colour like any other; a click picks the swatch
// under the mouse.
TEST_F(ColorsDialogTest, SelectorsTakeEveryColourByKeyAndMouse) {
    Start();
    OpenColors([this] {
        // Timer / Color is 1Bh: foreground 11 to 0, background 1 to 0.
        Keys({kbTab, kbTab});
        Repeat(kbLeft, 11);
        Keys({kbTab, kbLeft});
        Next([this] {
            EXPECT_EQ(DialogAttr(kDisplayX, kDisplayY), 0x00);
            EXPECT_EQ(Text(kDisplayX, kDisplayY, 5), "Text ");
            // Foreground swatch 14: row 3, column 2 of the field at (45, 3).
            const TPoint where{origin_.x + 45 + 2 * 3 + 1, origin_.y + 3 + 3};
            terminal->PushMouse(evMouseDown, where, mbLeftButton);
            terminal->PushMouse(evMouseUp, where, 0);
            Next([this] {
                EXPECT_EQ(DialogAttr(kDisplayX, kDisplayY), 0x0E);
                Keys({kbEnter});
            });
        });
    });
    RunLoop();
    EXPECT_EQ(app->appPalette[1], 0x0E);
}

// Import and Palette, both cancelled, leave the dialog open and every
// colour as it was.
TEST_F(ColorsDialogTest, ImportAndPaletteButtonsKeepTheDialogOpen) {
    Start();
    OpenColors([this] {
        Keys({kbAltP, kbEsc, kbAltM, kbEsc});
        Next([this] {
            EXPECT_NE(DialogOrigin(), (TPoint{-1, -1}));
            EXPECT_NE(Text(0, 0, 61).find(" Colors "), std::string::npos);
            Keys({kbEnter});
        });
    });
    RunLoop();
    EXPECT_EQ(app->appPalette, DefaultAppPalette());
}

}  // namespace
