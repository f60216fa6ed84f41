/*
 * Checks how bytes that arrive in pieces become the lines of a text. LoadText calls a source
 * repeatedly, works out the charset and the line end, cuts long lines and stops reading once a
 * limit and its look-ahead are passed. What was lost is recorded in the TLoadedText, from which
 * LoadReport makes the message for the user. The helpers here supply a source over a string and
 * small limits, so that a few bytes reach each limit.
 */
#include "document/textloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/charset.h"
#include "text/unicode.h"

namespace {

// The bytes handed out in pieces of `size`, then the end.
TPieceSource Pieces(const std::string& bytes, std::size_t size, std::size_t* handedOut = nullptr) {
    // The position is shared, so copies of the returned function continue from the same place
    // instead of starting again.
    auto pos = std::make_shared<std::size_t>(0);
    return [=](std::string& piece) {
        // At the end of the bytes substr gives an empty piece, and an empty piece with a result of
        // true is what ends the text. A result of false would mean a read error.
        piece = bytes.substr(*pos, size);
        *pos += piece.size();
        if (handedOut) *handedOut = *pos;
        return true;
    };
}

// Five lines of ten columns, and 64 bytes read on past the limit to count what is left out.
const TLoadLimits Limits{.MaxLines = 5, .MaxLength = 10, .LookAhead = 64};

TLoadedText Load(const std::string& bytes, std::size_t pieceSize, const std::string& chosen = Cp866Charset,
                 bool forced = false, const TLoadLimits& limits = Limits) {
    TLoadedText text;
    EXPECT_TRUE(LoadText(Pieces(bytes, pieceSize), limits, chosen, forced, text));
    return text;
}

}  // namespace

// However the file is split into pieces, it reads the same: a CR LF, a
// UTF-8 sequence or the end mark split between two pieces included.
TEST(TextLoader, PiecesOfAnySizeReadAlike) {
    // The literal is split after \x1A because the "af" of "after" would otherwise be read as more
    // hex digits. The two CRs in a row give the empty third line, and "long line here" is cut from
    // 14 columns to 10.
    const std::string bytes = "ab\r\n\xD0\x9F\xD0\xB0\r\rlong line here\nlast\x1A" "after";
    const TLoadedText whole = Load(bytes, bytes.size());
    EXPECT_EQ(whole.Lines, (std::vector<TText>{U"ab", U"Па", U"", U"long line ", U"last"}));
    EXPECT_EQ(whole.Charset, Utf8Charset);
    // The first line's end decides here, although lone CRs and an LF follow.
    EXPECT_EQ(whole.LineEnd, TLineEnd::CrLf);
    EXPECT_EQ(whole.LinesCut, 1);
    EXPECT_EQ(whole.EndMarkLine, 5);
    // A piece size of 1 splits the bytes at each possible place.
    for (std::size_t size = 1; size < bytes.size(); ++size) {
        const TLoadedText text = Load(bytes, size);
        EXPECT_EQ(text.Lines, whole.Lines) << size;
        EXPECT_EQ(text.Charset, whole.Charset) << size;
        EXPECT_EQ(text.LinesCut, whole.LinesCut) << size;
        EXPECT_EQ(text.EndMarkLine, whole.EndMarkLine) << size;
    }
}

// The length limit counts columns after the decoding, not bytes, and
// never halves a wide character.
TEST(TextLoader, TheLengthLimitCountsColumns) {
    // Ten of these letters take 20 bytes, twice the limit, and must still pass uncut. Pieces of 7
    // bytes also split some of the two-byte letters.
    const std::string tenLetters = "ЖЖЖЖЖЖЖЖЖЖ";
    TLoadedText text = Load(tenLetters + "\n" + tenLetters + "Ж\n", 7);
    EXPECT_EQ(text.Lines, (std::vector<TText>{TText(10, U'Ж'), TText(10, U'Ж')}));
    EXPECT_EQ(text.LinesCut, 1);
    EXPECT_EQ(text.BytesReplaced, 0u);

    text = Load("张张张张张\na张张张张张\n", 5);
    // The size is 10 for five characters because a wide character takes up two elements of the
    // line, one for each column.
    EXPECT_EQ(text.Lines[0].size(), 10u) << "five wide characters fill ten columns";
    // The "a" and four wide characters fill 9 columns. The fifth would need columns 10 and 11, so
    // the line ends one short of the limit.
    EXPECT_EQ(text.Lines[1], TextFromUtf8("a张张张张")) << "the fifth would stand half outside";
    EXPECT_EQ(text.LinesCut, 1);

    // A cut line in UTF-8 whose kept bytes end inside a character.
    text = Load("a" + std::string(40, 'x') + "Ж" + "\nЖ\n", 64);
    // The letter takes bytes 42 and 43 of its line, so keeping 42 bytes leaves half of it. That
    // half must not turn the guess from UTF-8 to the chosen charset.
    EXPECT_EQ(text.Charset, Utf8Charset) << "the cut does not make the bytes invalid";
    EXPECT_EQ(text.Lines[1], U"Ж");
}

TEST(TextLoader, LinesPastTheStoreAreCountedThenReadingStops) {
    std::string bytes;
    for (int i = 1; i <= 8; ++i) bytes += "l" + std::to_string(i) + "\n";
    TLoadedText text = Load(bytes, 4);
    EXPECT_EQ(text.Lines.size(), 5u);
    EXPECT_EQ(text.LinesLeftOut, 3);
    // The three lines too many take 9 bytes, well within the look-ahead of 64, so the end was
    // reached and the count of 3 is exact.
    EXPECT_EQ(text.ReadStopped, 0u);
    EXPECT_EQ(LoadReport(text, 10), "Only the first 5 lines were loaded; 3 more lines were left out.");

    // Past the look-ahead nothing more is read.
    std::string huge = bytes;
    for (int i = 0; i < 10000; ++i) huge += "more\n";
    std::size_t handedOut = 0;
    ASSERT_TRUE(LoadText(Pieces(huge, 16, &handedOut), Limits, Cp866Charset, false, text));
    // The bound is 5 * 42 + 64 + 16 = 290 bytes out of more than 50000.
    EXPECT_LT(handedOut, 5 * 42 + 64 + 16) << "the kept lines' bytes, the look-ahead and one piece";
    EXPECT_GT(text.ReadStopped, 0u);
    EXPECT_FALSE(text.Complete());
    // Comparing rfind from position 0 with 0 tests the beginning of the message. The number after
    // it depends on where reading stopped.
    EXPECT_EQ(LoadReport(text, 10).rfind("Only the first 5 lines were loaded; at least ", 0), 0u);

    // One endless line stops the read too, and is kept cut.
    ASSERT_TRUE(LoadText(Pieces(std::string(100000, 'z'), 100, &handedOut), Limits, Cp866Charset, false, text));
    // A line without an end must not be collected until the source runs out.
    EXPECT_LT(handedOut, 1000u);
    EXPECT_EQ(text.Lines, std::vector<TText>{TText(10, U'z')});
    EXPECT_EQ(LoadReport(text, 10), "Reading stopped after " + std::to_string(text.ReadStopped) +
                                           " bytes; the rest of the file was left out.\n"
                                           "1 line was longer than 10 characters and cut.");
}

// Past the file's bytes the text may take in all, no further line is kept.
TEST(TextLoader, TheBytesOfTheKeptLinesAreBounded) {
    TLoadLimits limits = Limits;
    limits.MaxBytes = 12;
    const TLoadedText text = Load("aaaa\nbbbb\ncccc\ndddd\ne\n", 3, Cp866Charset, false, limits);
    EXPECT_EQ(text.Lines, (std::vector<TText>{U"aaaa", U"bbbb", U"cccc"}));
    EXPECT_EQ(text.LinesLeftOut, 2) << "a short line after the limit is left out too";
    EXPECT_EQ(LoadReport(text, 10), "Only the first 3 lines were loaded; 2 more lines were left out.");
}

TEST(TextLoader, TheReportNamesEveryLoss) {
    // \x98 has no character in CP1251, so it becomes U+FFFD and counts as replaced. The charset is
    // forced, so no guess is made. The line end after \x1A is enough to count as text left out.
    TLoadedText text = Load("\xAB" "a\x98\nb\x1A\n", 100, "CP1251", true);
    EXPECT_EQ(text.Lines, (std::vector<TText>{U"«a\uFFFD", U"b"})) << "nothing is transliterated";
    EXPECT_EQ(text.BytesReplaced, 1u);
    EXPECT_EQ(LoadReport(text, 10),
              "Text after an end-of-file mark (1Ah) in line 2 was left out.\n"
              "1 byte not valid in CP1251 was replaced.");
    // With nothing behind the \x1A there is no loss to report, and the mark alone does not make a
    // second line.
    text = Load("\xC2\xAB" "a\xC2\xBB \xE2\x80\x94\r\n\x1A", 100);
    EXPECT_EQ(text.Lines, std::vector<TText>{U"«a» —"});
    EXPECT_TRUE(text.Complete()) << "a closing 1Ah leaves nothing out, and nothing is replaced";
    EXPECT_EQ(LoadReport(text, 10), "");
}

// The second call fails after a good first piece. The load must fail as a whole and not pass off
// the line already read as the complete text.
TEST(TextLoader, AReadErrorFailsTheLoad) {
    TLoadedText text;
    int calls = 0;
    EXPECT_FALSE(LoadText([&](std::string& piece) { piece = "a\n"; return ++calls < 2; }, Limits, Cp866Charset, false,
                          text));
}
