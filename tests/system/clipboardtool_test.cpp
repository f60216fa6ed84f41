// The desktop clipboard's tools: which one is chosen, the text the desktop
// gets, the terminal's request, and how often the editor's question "is
// there text?" reaches the tool.

#include "system/clipboardtool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include "tests/support/envvar.h"
#include "tests/support/tempdir.h"
#include "text/unicode.h"

namespace {

// PATH holds just the temporary directory, so a desktop tool installed on the machine cannot be
// found by mistake. A test puts in place, as shell scripts, exactly the tools it wants
// FindClipboardTool to see.
class ClipboardToolTest : public ::testing::Test {
protected:
    ClipboardToolTest() : path_("PATH", dir.Path().c_str()) {}
    void Tool(const std::string& name, const std::string& script) {
        // Only the tools under test are on PATH; the scripts find the rest.
        const std::string file = dir.Write(name, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + script);
        ::chmod(file.c_str(), 0755);
    }
    // Must stay declared before path_: members are built in this order, and path_ takes its value
    // from the path of dir.
    TTestDir dir;

private:
    TEnvVar path_;
};

}  // namespace

TEST_F(ClipboardToolTest, TheDisplayVariablesAndPathChooseTheTool) {
    struct TCase {
        const char* wayland;
        const char* display;
        std::vector<std::string> tools;
        const char* chosen;   // nullptr: none
    };
    // The first row prefers the Wayland pair to xclip. Each later row takes one condition away: a
    // missing wl-paste rules out wl-copy too, an empty variable counts as an unset one, and xclip
    // is no choice without DISPLAY, even under Wayland.
    const TCase cases[] = {
        {"wayland-0", ":0", {"wl-copy", "wl-paste", "xclip"}, "wl-copy"},
        {"wayland-0", ":0", {"wl-copy", "xclip"}, "xclip"},   // wl-paste missing
        {nullptr, ":0", {"wl-copy", "wl-paste", "xclip", "xsel"}, "xclip"},
        {nullptr, ":0", {"xsel"}, "xsel"},
        {"", "", {"wl-copy", "wl-paste", "xclip"}, nullptr},
        {"wayland-0", nullptr, {"xclip"}, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.tools));
        // Tools of the row before must go first: the fourth row offers xsel alone and would
        // otherwise still find xclip from the third. Removing a name that is not there fails
        // without harm.
        for (const char* name : {"wl-copy", "wl-paste", "xclip", "xsel"}) std::remove((dir / name).c_str());
        for (const std::string& name : c.tools) Tool(name, "exit 0\n");
        TEnvVar wayland("WAYLAND_DISPLAY", c.wayland), display("DISPLAY", c.display);
        const std::optional<TClipboardTool> tool = FindClipboardTool();
        // A fatal check, so a tool found where none was expected ends the test before its name is
        // compared with a null pointer.
        ASSERT_EQ(tool.has_value(), c.chosen != nullptr);
        if (tool) {
            EXPECT_EQ(tool->Name, c.chosen);
        }
    }
}

TEST(DesktopText, UnixLineEndsAndUtf8) {
    // A CR LF pair gives one line end and a lone CR gives one as well, so the four characters
    // \r\n, \r and \n become three line feeds.
    EXPECT_EQ(DesktopText(U"a\r\nb\rc\n"), "a\nb\nc\n");
    EXPECT_EQ(DesktopText(TextFromUtf8("Привет ё « € 张 😀")), "Привет ё « € 张 😀");
}

TEST(Osc52Sequence, Base64OfTheTextForTheClipboardSelection) {
    EXPECT_EQ(Osc52Sequence(""), "\x1b]52;c;\x1b\\");
    // The three texts cover the base64 padding: one byte over a group of three gives two equals
    // signs, two bytes give one, and six bytes give none.
    EXPECT_EQ(Osc52Sequence("f"), "\x1b]52;c;Zg==\x1b\\");
    EXPECT_EQ(Osc52Sequence("fo"), "\x1b]52;c;Zm8=\x1b\\");
    EXPECT_EQ(Osc52Sequence("foobar"), "\x1b]52;c;Zm9vYmFy\x1b\\");
    // The bytes are encoded as they are, valid UTF-8 or not: FF FE splits into 63, 63 and 56,
    // which base64 writes as two slashes and a 4.
    EXPECT_EQ(Osc52Sequence("\xFF\xFE"), "\x1b]52;c;//4=\x1b\\");
}

TEST_F(ClipboardToolTest, PutAndGetConvertTheText) {
    const std::string clip = dir / "clip";
    Tool("wl-copy", "cat > '" + clip + "'\n");
    // Asked for the types, the script answers with nothing; in any other call it prints the file
    // that wl-copy filled.
    Tool("wl-paste", "[ \"$1\" = --list-types ] && exit 0\ncat '" + clip + "'\n");
    TEnvVar wayland("WAYLAND_DISPLAY", "w"), display("DISPLAY", nullptr);
    const std::optional<TClipboardTool> tool = FindClipboardTool();
    ASSERT_TRUE(tool);
    EXPECT_EQ(PutDesktopText(*tool, TextFromUtf8("При\r\n€")), TClipboardOutcome::Ok);
    EXPECT_EQ(TTestDir::Read(clip), "При\n€");

    TText text;
    dir.Write("clip", "ёлка — €\n");
    EXPECT_EQ(GetDesktopText(*tool, 100, text), TClipboardOutcome::Ok);
    EXPECT_EQ(text, TextFromUtf8("ёлка — €\n")) << "every character as it is";
    // The limit is not in bytes: 3 lets through three Cyrillic letters, which are six bytes of
    // UTF-8. The head is delivered together with TooLarge.
    EXPECT_EQ(GetDesktopText(*tool, 3, text), TClipboardOutcome::TooLarge);
    EXPECT_EQ(text, TextFromUtf8("ёлк")) << "the head of a text that is too large";
    dir.Write("clip", "a张b");
    // The letter takes one of the two places and the wide character would need two more, so the
    // head comes out shorter than the limit.
    EXPECT_EQ(GetDesktopText(*tool, 2, text), TClipboardOutcome::TooLarge);
    EXPECT_EQ(text, U"a") << "a wide character the head would halve is left out";
}

TEST_F(ClipboardToolTest, TheAnswerIsKeptForAWhileAndLongerAfterAHang) {
    const std::string runs = dir / "runs";
    Tool("wl-copy", "exit 0\n");
    // Each run adds its line before it may hang, so count() includes the hung runs too. While the
    // file "hang" exists, exec turns the shell itself into the sleep.
    Tool("wl-paste", "echo run >> '" + runs + "'\n[ -e '" + (dir / "hang") + "' ] && exec sleep 30\n"
                     "echo text/plain\n");
    TEnvVar wayland("WAYLAND_DISPLAY", "w");
    const std::optional<TClipboardTool> tool = FindClipboardTool();
    ASSERT_TRUE(tool);
    // The probe reads this variable through the lambda, so a kept answer ages when the test moves
    // the time and nothing has to wait for it.
    auto now = std::chrono::steady_clock::time_point{};
    TClipboardProbe probe([&] { return now; });
    const auto count = [&] {
        const std::string text = TTestDir::Read(runs);
        return std::count(text.begin(), text.end(), '\n');
    };

    EXPECT_TRUE(probe.HasText(*tool));
    now += TClipboardProbe::kKeep / 2;
    EXPECT_TRUE(probe.HasText(*tool));
    EXPECT_EQ(count(), 1);
    // One and a half kKeep have now passed since the tool was asked, so the answer is stale and
    // the tool runs a second time, this time with "hang" in place.
    now += TClipboardProbe::kKeep;
    dir.Write("hang", "");
    EXPECT_FALSE(probe.HasText(*tool)) << "a hung tool gives no text";
    EXPECT_EQ(count(), 2);
    // Twice kKeep would have outlived an ordinary answer; the unchanged count shows that the one
    // after a hang is held longer.
    now += TClipboardProbe::kKeep * 2;
    EXPECT_FALSE(probe.HasText(*tool));
    EXPECT_EQ(count(), 2) << "not asked again soon after a hang";
    // Know replaces the kept "no" at once and without a run of the tool, which would still hang
    // here.
    probe.Know(true);
    EXPECT_TRUE(probe.HasText(*tool));
    EXPECT_EQ(count(), 2);
}
