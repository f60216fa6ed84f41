// The "Vga Palette" dialog on the headless screen: its layout and labels,
// colours changed live on the whole screen, OK, Cancel and Default, and
// the list moving between colours without changing any.

#include "custom/vgapalettedialog.h"

#include <gtest/gtest.h>

#include "state/config.h"
#include "state/defaultpalettes.h"
#include "state/globals.h"
#include "tests/support/scriptedprogram.h"

namespace {

// The dialog centred on the desktop (rows 0..23 of an 80 x 25 screen).
constexpr int kX = (80 - 42) / 2, kY = (24 - 16) / 2;

// Turns components of 0..63 into the 0..255 of the terminal's colours. The multiplication comes
// before the whole-number division: 42 gives 170, 20 gives 80 and 63 exactly 255.
TRgb Vga(int r, int g, int b) {
    const auto s = [](int v) { return static_cast<std::uint8_t>(v * 255 / 63); };
    return TRgb{s(r), s(g), s(b)};
}

// The constructor sets the default record and also puts its palette in force, since the dialog
// starts from the one and the checks look at the other. The members already exist when the
// constructor's body runs, so the program is there for ApplyVgaPalette.
class VgaPaletteDialogTest : public ::testing::Test {
protected:
    VgaPaletteDialogTest() {
        EditorOptions = DefaultEditorOptions();
        ApplyVgaPalette(EditorOptions.VgaPalette);
    }

    // Text of the dialog's row y from column x, n cells.
    std::string Text(int x, int y, int n) const { return terminal.RowText(kY + y).substr(kX + x, n); }
    // Positions are relative to the dialog, whose corner is at column 19, row 4. Attr(21, 9), for
    // example, reads screen column 40, row 13.
    std::uint8_t Attr(int x, int y) const { return terminal.AttrAt(kX + x, kY + y); }
    void Keys(std::initializer_list<TKeyCode> keys) {
        for (TKeyCode k : keys) terminal.PushKey(k);
    }
    // Runs the dialog; `inDialog` looks at it once the keys before it are taken.
    void Run(std::function<void()> inDialog) {
        // The step must be registered before the modal call, which returns only after the dialog
        // has closed. It is therefore up to inDialog to push a closing key, itself or in a nested
        // step.
        app.Then(std::move(inDialog));
        RunVgaPaletteDialog();
    }

    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal};
};

}  // namespace

// The tildes mark the shortcut letter and take up no cell on the screen, yet they count in the
// padding: the name with its tildes fills twelve characters and the value two, fourteen in all.
TEST(VgaComponentLabel, NamePaddedToTwelveAndTheValueInTwo) {
    EXPECT_EQ(TVgaPaletteDialog::ComponentLabel("~R~ed", 42), "~R~ed       42");
    EXPECT_EQ(TVgaPaletteDialog::ComponentLabel("~G~reen", 5), "~G~reen      5");
    EXPECT_EQ(TVgaPaletteDialog::ComponentLabel("~B~lue", 63), "~B~lue      63");
    EXPECT_EQ(TVgaPaletteDialog::ComponentLabel("~B~lue", 0).size(), 14u);
}

TEST_F(VgaPaletteDialogTest, ShowsTheColoursOfRegisterZero) {
    Run([&] {
        EXPECT_NE(Text(0, 0, 42).find(" Vga Palette "), std::string::npos);
        EXPECT_EQ(Text(2, 2, 9), " Palette ");
        const char* names[] = {"00 Black", "01 Blue ", "02 Green", "03 Cyan", "04 Red ", "05 Magenta", "06 Brown", "07 Gray"};
        // The names differ in length, so each row is compared only as far as its expected name
        // goes. The blank after a short one, as in "01 Blue ", shows that the name ends there.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Text(4, 3 + i, 10).substr(0, std::string(names[i]).size()), names[i]);
        EXPECT_EQ(Text(20, 2, 13), " Red        0");
        EXPECT_EQ(Text(20, 4, 13), " Green      0");
        EXPECT_EQ(Text(20, 6, 13), " Blue       0");
        // The high half of the attribute is the background and the low half the text colour.
        EXPECT_EQ(Attr(21, 9), 0x01) << "the sample: black behind blue";
        // A second cell, further right and one row down, shows that the sample is an area and not
        // a single cell.
        EXPECT_EQ(Attr(38, 10), 0x01);
        EXPECT_NE(Text(5, 13, 33).find("OK"), std::string::npos);
        EXPECT_NE(Text(5, 13, 33).find("Default"), std::string::npos);
        EXPECT_NE(Text(5, 13, 33).find("Cancel"), std::string::npos);
        Keys({kbEsc});
    });
}

TEST_F(VgaPaletteDialogTest, RedAt63IsShownAtOnceAndCancelBringsItBack) {
    Run([&] {
        // Four Downs select register 4, Tab moves to red and End sets it to 63.
        Keys({kbDown, kbDown, kbDown, kbDown, kbTab, kbEnd});
        // The nested step runs after the keys just pushed have been taken, so it sees the dialog
        // with the edit made but not yet confirmed.
        app.Then([&] {
            EXPECT_EQ(terminal.Colors()[4], Vga(63, 0, 0)) << "live on the whole screen";
            EXPECT_EQ(Attr(21, 9), 0x41) << "the sample shows register 4";
            EXPECT_EQ(Text(20, 2, 13), " Red       63");
            Keys({kbEsc});
        });
    });
    // After Esc the red of register 4 is back at 42, and the record below was never changed.
    EXPECT_EQ(terminal.Colors()[4], Vga(42, 0, 0));
    EXPECT_EQ(EditorOptions.VgaPalette, DefaultVgaPalette);
}

TEST_F(VgaPaletteDialogTest, OkKeepsTheEditedColour) {
    // Two Tabs lead from the list to green, and each of the five Rights adds 1, so green goes from
    // 0 to 5.
    Run([&] { Keys({kbDown, kbTab, kbTab, kbRight, kbRight, kbRight, kbRight, kbRight, kbEnter}); });
    TVgaColors expected = DefaultVgaPalette;
    // Index 4 is 3 * 1 + 1, the second component of register 1.
    expected[4] = 5;  // register 1, green
    EXPECT_EQ(EditorOptions.VgaPalette, expected);
    EXPECT_EQ(terminal.Colors()[1], Vga(0, 5, 20));
}

TEST_F(VgaPaletteDialogTest, TheListChangesNoColour) {
    Run([&] {
        // Three Downs reach register 3, whose components are 0, 42 and 42. The sample follows with
        // background 3, attribute 0x31.
        Keys({kbDown, kbDown, kbDown});
        app.Then([&] {
            EXPECT_EQ(Text(20, 2, 13), " Red        0");
            EXPECT_EQ(Text(20, 4, 13), " Green     42");
            EXPECT_EQ(Text(20, 6, 13), " Blue      42");
            EXPECT_EQ(Attr(21, 9), 0x31);
            Keys({kbUp});
            app.Then([&] {
                EXPECT_EQ(Text(20, 4, 13), " Green     42") << "02 Green";
                EXPECT_EQ(Text(20, 6, 13), " Blue       0");
                // The dialog is left with OK on purpose. If moving through the list wrote one
                // register's components into another, the stored palette would now differ from the
                // default.
                Keys({kbEnter});
            });
        });
    });
    EXPECT_EQ(EditorOptions.VgaPalette, DefaultVgaPalette);
    EXPECT_EQ(terminal.Colors()[3], Vga(0, 42, 42));
}

TEST_F(VgaPaletteDialogTest, DefaultResetsAllEightAndCancelStillRestores) {
    TVgaColors mine{};
    // Every component differs from most of the defaults, so both the reset and the return to these
    // values can be seen.
    mine.fill(63);
    EditorOptions.VgaPalette = mine;
    // Changing the record alone does not alter the screen, so the colours are applied as well.
    ApplyVgaPalette(mine);
    Run([&] {
        Keys({kbAltD});
        app.Then([&] {
            // Register i starts at index 3 * i. All eight must change at once, not only the
            // selected one.
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(terminal.Colors()[static_cast<std::size_t>(i)],
                          Vga(DefaultVgaPalette[3 * i], DefaultVgaPalette[3 * i + 1], DefaultVgaPalette[3 * i + 2]))
                    << "register " << i;
            EXPECT_EQ(Text(20, 2, 13), " Red        0") << "register 0 as built in";
            Keys({kbEsc});
        });
    });
    // Cancel goes back to the palette the dialog was opened with, not to the built-in one, in the
    // record and on the screen.
    EXPECT_EQ(EditorOptions.VgaPalette, mine);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(terminal.Colors()[static_cast<std::size_t>(i)], Vga(63, 63, 63));
    // The record holds registers 0..7 only, so colour 9 comes from the standard set even though
    // all eight were set to 63.
    EXPECT_EQ(terminal.Colors()[9], TProgram::StandardVgaColors()[9]) << "bright colours stay standard";
}
