// The Game command in the real application: Alt-F9 opens the game with the
// stored best time, a stored 0 counting as 99.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/editorappfixture.h"

namespace {

class GameCommandTest : public EditorAppTest {};

struct TBestCase {
    const char* name;
    std::uint8_t stored;   // BestTime before the game
    const char* shown;
    std::uint8_t after;    // BestTime after a game left with Esc
};

TEST_F(GameCommandTest, OpensWithTheStoredBestTime) {
    const std::vector<TBestCase> cases = {
        {"a new configuration plays for 99", 0, " Min Time = 99 ", 99},
        {"a stored time is shown", 42, " Min Time = 42 ", 42},
        {"a single digit gets a leading zero", 5, " Min Time = 05 ", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorOptions.BestTime = c.stored;
        Start();
        bool shown = false, title = false, closed = false;
        terminal->PushKey(kbAltF9);
        app->steps.push_back([&] {
            for (int y = 0; y < 25; ++y) {
                shown = shown || Row(y).find(c.shown) != std::string::npos;
                title = title || Row(y).find(" Saper ") != std::string::npos;
            }
            terminal->PushKey(kbEsc);
        });
        app->steps.push_back([&] {
            closed = true;
            for (int y = 0; y < 25; ++y) closed = closed && Row(y).find("Saper") == std::string::npos;
        });
        RunLoop();
        EXPECT_TRUE(title);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(closed);
        EXPECT_EQ(EditorOptions.BestTime, c.after);
        app.reset();
        EditorView = nullptr;
    }
}

}  // namespace
