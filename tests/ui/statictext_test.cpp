/*
 * Runs LayoutStaticText over a table of texts and widths and compares the rows it returns.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/statictext.h"

namespace {

struct TLayoutCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> rows;
};

TEST(StaticText, Layout) {
    // Centring pads only the left, with half the spare width rounded down: 18 characters in 24
    // columns get 3 blanks, and "cc" in 5 columns gets 1.
    const std::vector<TLayoutCase> cases = {
        {"one short line", "Hello", 10, {"Hello"}},
        {"CR breaks", "one\rtwo", 10, {"one", "two"}},
        {"CR LF is one break", "one\r\ntwo", 10, {"one", "two"}},
        {"empty line kept", "a\r\rb", 10, {"a", "", "b"}},
        {"centred", "\x03" "ab", 6, {"  ab"}},
        {"centred lines each", "\x03" "File Was Modified.\r\n\x03Save?", 24, {"   File Was Modified.", "         Save?"}},
        {"words wrap at blanks", "aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"a long word is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"wrapped centred lines stay centred", "\x03" "aa bb cc", 5, {"aa bb", " cc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutStaticText(c.text, c.width), c.rows) << c.name;
}

}  // namespace
