// Keyboard macros in the real program in a pseudo-terminal: two macros
// defined in the Macros dialog, one typing its text, one running a shell
// command on the message file (whose name holds a quote and a "*"); the
// file is reloaded with the command's change and the macros are saved.

#include <fstream>

#include "tests/e2e/support/palvorpty.h"

namespace {

class MacrosPty : public TPalvorPtyTest {
protected:
    // Edits the focused row of the macro list: the key, then the text.
    void DefineMacro(const std::string& key, const std::string& code, const std::string& text) {
        SendKeysSettled({e2ekeys::Enter, key});
        ASSERT_TRUE(pty.WaitForText(code)) << pty.ScreenUtf8();
        pty.Send(text);
        SendKeysSettled({e2ekeys::Enter});
    }
};

}  // namespace

TEST_F(MacrosPty, AMacroTypesItsTextAndARunMacroChangesTheReloadedFile) {
    const auto file = dir / "it's(1)*.txt";
    std::ofstream(file, std::ios::binary) << "first\r\n";
    ASSERT_TRUE(Start({file.string()}));
    ASSERT_TRUE(pty.WaitForText("first")) << pty.ScreenUtf8();
    pty.WaitSettled();

    SendKeysSettled({e2ekeys::Alt("o"), "m"});
    ASSERT_TRUE(pty.WaitForText("═ Macros ═")) << pty.ScreenUtf8();
    DefineMacro(e2ekeys::F(9), "17152", " Hello");
    SendKeysSettled({e2ekeys::Down});
    const std::string run = "$RUN printf 'ran\\r\\n' >> @FILE";
    DefineMacro(e2ekeys::F(8), "16896", run);
    pty.Send(e2ekeys::Esc);
    ASSERT_TRUE(pty.WaitForNoText("═ Macros ═")) << pty.ScreenUtf8();

    SendKeysSettled({e2ekeys::End, e2ekeys::F(9)});
    ASSERT_TRUE(pty.WaitForText("first Hello")) << pty.ScreenUtf8();

    pty.Send(e2ekeys::F(8));
    ASSERT_TRUE(pty.WaitForText("ran")) << pty.ScreenUtf8();
    const std::string changed = "first Hello\r\nran\r\n";
    EXPECT_TRUE(pty.WaitFor([&] {
        return ReadFile(file) == changed && pty.ScreenContains("first Hello") && pty.ScreenContains("1:1");
    })) << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(file), changed) << "saved, then changed by the command";
    EXPECT_TRUE(pty.ScreenContains("first Hello"));
    EXPECT_TRUE(pty.ScreenContains("1:1")) << "the editor is back in full-screen mode";

    pty.Send(e2ekeys::Esc);   // the reloaded text is not modified: no question
    ASSERT_TRUE(ExitedCleanly());
    const std::string config = ReadFile(dir / "Palvor.cfg");
    EXPECT_EQ(config.size(), 2u + 304u + (2u + 1u + 6u) + (2u + 1u + run.size())) << "both macros saved";
    EXPECT_NE(config.find("$RUN printf"), std::string::npos);
}
