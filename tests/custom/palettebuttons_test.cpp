// The Colors dialog's Import and Palette buttons on the real application:
// a DN palette chosen in the file dialog puts its colours in force and
// closes the dialog; the VGA dialog's OK keeps its colours and leaves the
// Colors dialog open.

#include <filesystem>

#include "editor/editorcommands.h"
#include "custom/vgaregisters.h"
#include "state/defaultpalettes.h"
#include "tests/app/editorappfixture.h"
#include "tests/support/sourcefile.h"

namespace {

// Reads a sample from the source tree, so tests can write a copy into their own temporary
// directory, where the file dialog finds it.
std::string SamplePalette(const std::string& name) {
    return TTestDir::Read(SourceFile("tests/custom/data/" + name));
}

// Adds scripted dialog steps to the application fixture. The constructor saves the working
// directory, which is process-wide, and the destructor restores it so later tests are not affected
// by a directory change.
class PaletteButtonsTest : public EditorAppTest {
protected:
    PaletteButtonsTest() : oldCwd_(std::filesystem::current_path()) { StartDir = dir.Path(); }
    ~PaletteButtonsTest() override {
        // The overload taking an error code does not throw, so a failed restore cannot end the
        // test run from inside a destructor.
        std::error_code ignored;
        std::filesystem::current_path(oldCwd_, ignored);
    }

    // Opens the Colors dialog, then runs the steps one per pause.
    void InColors(std::initializer_list<std::function<void()>> steps) {
        // Opening the dialog is itself the first step, so the steps given start with the dialog
        // up. Nothing runs here: the steps are only queued, and RunLoop carries them out.
        app->steps.push_back([this] { app->PutEvent(CommandEvent(cmColors)); });
        for (const auto& step : steps) app->steps.push_back(step);
    }
    void Keys(std::initializer_list<TKeyCode> keys) {
        for (TKeyCode k : keys) terminal->PushKey(k);
    }
    // Looks at one row at a time, so a text that is broken over two rows is not found.
    bool Shows(const std::string& text) const {
        for (int y = 0; y < terminal->Size().y; ++y)
            if (terminal->RowText(y).find(text) != std::string::npos) return true;
        return false;
    }
    // Replaces the message hook with one that notes the dialog's number and answers OK at once. No
    // message box opens, so the scripted keys go on to the dialogs under test.
    void RecordDialogs() {
        EditorDialog = [this](int dialog, TEditorDialogInfo) -> std::uint16_t {
            dialogs.push_back(dialog);
            return cmOK;
        };
    }

    std::vector<int> dialogs;

private:
    std::filesystem::path oldCwd_;
};

// A cell of the editing area below the text: " Normal Text" (entry 76).
constexpr int kTextX = 10, kTextY = 8;

}  // namespace

TEST_F(PaletteButtonsTest, ImportPutsTheDnColoursInForceAndClosesTheDialog) {
    dir.Write("Default.pal", SamplePalette("Default.pal"));
    Start();
    // Read after Start, so it is the value in force just before the import.
    const std::uint8_t entry8 = EditorOptions.Palette[8];
    InColors({
        [&] { Keys({kbAltM}); },
        [&] {
            EXPECT_TRUE(Shows("Import DN's Colors"));
            EXPECT_TRUE(Shows("Default.pal")) << "the file list shows *.PAL in any case";
            terminal->PushText("Default.pal");
            Keys({kbEnter});
        },
        [&] {
            EXPECT_FALSE(Shows(" Colors ")) << "the Colors dialog closed";
            EXPECT_EQ(terminal->AttrAt(kTextX, kTextY), 0x87) << "DN's entry 76 on the screen";
        },
    });
    RunLoop();
    EXPECT_EQ(EditorOptions.Palette[76], 0x87);
    EXPECT_EQ(EditorOptions.Palette[62], 0x9E);
    EXPECT_EQ(EditorOptions.Palette[8], entry8) << "not covered by the import";
    EXPECT_EQ(app->appPalette[76], 0x87);
}

TEST_F(PaletteButtonsTest, ImportOfAFileWithoutAPaletteSaysSoAndStaysOpen) {
    dir.Write("Short.PAL", std::string(100, '\x4E'));
    Start();
    RecordDialogs();
    const std::string saved = EditorOptions.Palette.Get();
    InColors({
        [&] { Keys({kbAltM}); },
        [&] {
            terminal->PushText("Short.PAL");
            Keys({kbEnter});
        },
        [&] {
            EXPECT_TRUE(Shows(" Colors ")) << "still open";
            Keys({kbAltM});
        },
        [&] { Keys({kbEsc}); },  // a cancelled file dialog: nothing, no message
        [&] {
            EXPECT_TRUE(Shows(" Colors "));
            Keys({kbEsc});
        },
    });
    RunLoop();
    // Exactly one error is expected, from the short file; the file dialog cancelled afterwards
    // must add none.
    EXPECT_EQ(dialogs, std::vector<int>{dlgReadError});
    EXPECT_EQ(EditorOptions.Palette.Get(), saved);
}

TEST_F(PaletteButtonsTest, PaletteOkKeepsTheVgaColoursAndTheColorsDialogStays) {
    Start();
    InColors({
        [&] { Keys({kbAltP}); },
        [&] {
            EXPECT_TRUE(Shows(" Vga Palette "));
            // Down moves to register 1, Tab goes to its colour levels, and End takes red to its
            // maximum of 63.
            Keys({kbDown, kbTab, kbEnd, kbEnter});  // 01 Blue gets full red
        },
        [&] {
            EXPECT_FALSE(Shows(" Vga Palette "));
            EXPECT_TRUE(Shows(" Colors ")) << "the Colors dialog stays open";
            Keys({kbAltP});
        },
        [&] { Keys({kbDown, kbDown, kbDown, kbDown, kbTab, kbEnd, kbEsc}); },
        [&] {
            EXPECT_EQ(terminal->Colors()[4], (TRgb{0xAA, 0, 0})) << "the cancelled edit is undone";
            EXPECT_EQ(terminal->Colors()[1], (TRgb{0xFF, 0, 80})) << "the confirmed one stays";
            Keys({kbEsc});
        },
    });
    RunLoop();
    // Only the confirmed edit may differ from the defaults: index 3 is the red of register 1, at
    // three bytes a register. The cancelled edit would have shown at index 12.
    TVgaColors expected = DefaultVgaPalette;
    expected[3] = 63;
    EXPECT_EQ(EditorOptions.VgaPalette, expected);
}
