#include "text/textreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every line the reader gives for text fed in the pieces that `cuts` (byte
// positions, ascending) make.
std::vector<std::string> ReadInPieces(const std::string& text, const std::vector<std::size_t>& cuts) {
    TTextReader reader(1000);
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const std::size_t to = i < cuts.size() ? cuts[i] : text.size();
        // Each piece in its own string, so that a stale position into an
        // earlier piece cannot read the right bytes by chance.
        const std::string piece = text.substr(from, to - from);
        reader.Feed(piece);
        while (reader.Next(line)) lines.push_back(line);
        from = to;
    }
    reader.Finish();
    reader.Feed({});
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(TextReader, LineEndsReadAlikeWhereverThePiecesAreCut) {
    struct { const char* name; std::string text; std::vector<std::string> lines; } cases[] = {
        {"CR LF", "one\r\ntwo\r\n\r\nthree\r\n", {"one", "two", "", "three"}},
        {"LF", "one\ntwo\n\nthree", {"one", "two", "", "three"}},
        {"lone CR", "one\rtwo\r\rthree\r", {"one", "two", "", "three"}},
        {"mixed", "a\nb\r\nc\rd\n\re\r\r\nf", {"a", "b", "c", "d", "", "e", "", "f"}},
        {"end mark", "a\r\nbc\x1A" "de\r\nf\n", {"a", "bc"}},
        {"end mark after a line end", "a\n\x1A\nb\n", {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadInPieces(c.text, {}), c.lines);
        for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
            EXPECT_EQ(ReadInPieces(c.text, {cut}), c.lines) << "cut at " << cut;
            if (cut + 1 < c.text.size()) {
                EXPECT_EQ(ReadInPieces(c.text, {cut, cut + 1}), c.lines) << "one byte at " << cut;
            }
        }
    }
}
