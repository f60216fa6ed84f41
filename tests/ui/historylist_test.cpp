/*
 * Checks the global history lists, which are kept by id, hold their texts oldest first and have a
 * limit on count and on length. Every test clears the lists first, because entries stay until then
 * and would reach the next test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/unicode.h"
#include "ui/historylist.h"

namespace {

// The digits come as narrow characters and are widened one by one, so that they can be joined to a
// TText.
TText Digits(std::size_t n) {
    TText out;
    for (char c : std::to_string(n)) out += static_cast<char32_t>(c);
    return out;
}

std::vector<TText> List(THistoryId id) {
    std::vector<TText> out;
    for (std::size_t i = 0; i < HistoryCount(id); ++i) out.push_back(HistoryStr(id, i));
    return out;
}

struct THistoryCase {
    const char* name;
    std::vector<TText> added;
    std::vector<TText> expected;  // oldest first
};

TEST(HistoryList, RulesOfAdding) {
    const std::vector<THistoryCase> cases = {
        {"newest last", {U"a", U"b", U"c"}, {U"a", U"b", U"c"}},
        {"empty texts are not stored", {U"", U"a", U""}, {U"a"}},
        {"a repeated text moves to the end", {U"a", U"b", U"a"}, {U"b", U"a"}},
        {"the same text twice is kept once", {U"x", U"x"}, {U"x"}},
        {"case matters", {U"A", U"a"}, {U"A", U"a"}},
    };
    for (const auto& c : cases) {
        HistoryClear();
        for (const auto& t : c.added) HistoryAdd(10, t);
        EXPECT_EQ(List(10), c.expected) << c.name;
    }
}

TEST(HistoryList, ListsAreKeptPerId) {
    HistoryClear();
    HistoryAdd(10, U"find");
    HistoryAdd(11, U"replace");
    EXPECT_EQ(List(10), std::vector<TText>{U"find"});
    EXPECT_EQ(List(11), std::vector<TText>{U"replace"});
    // An id that was never used counts 0, and an index past the end gives an empty text instead of
    // failing.
    EXPECT_EQ(HistoryCount(2), 0u);
    EXPECT_EQ(HistoryStr(10, 5), U"");
}

TEST(HistoryList, BoundedOldestDropped) {
    HistoryClear();
    // Three more than fit: t0, t1 and t2 fall out, so t3 is the oldest left and the last index
    // holds the number HistoryMaxEntries + 2.
    for (std::size_t i = 0; i < HistoryMaxEntries + 3; ++i) HistoryAdd(1, U"t" + Digits(i));
    ASSERT_EQ(HistoryCount(1), HistoryMaxEntries);
    EXPECT_EQ(HistoryStr(1, 0), U"t3");
    EXPECT_EQ(HistoryStr(1, HistoryMaxEntries - 1), U"t" + Digits(HistoryMaxEntries + 2));
    HistoryAdd(1, TText(300, U'x'));
    EXPECT_EQ(HistoryStr(1, HistoryMaxEntries - 1).size(), HistoryMaxLength);
    // Cut by columns, never inside a wide character.
    TText wide;
    // 200 characters make 400 columns. 127 whole ones take 254, and the next would need columns
    // 255 and 256.
    for (int i = 0; i < 200; ++i) AppendCodePoint(wide, U'张');
    HistoryAdd(1, wide);
    const TText kept = HistoryStr(1, HistoryMaxEntries - 1);
    EXPECT_EQ(kept.size(), HistoryMaxLength - 1) << "255 columns would halve the last one";
    EXPECT_EQ(kept.back(), WideTail);
}

}  // namespace
