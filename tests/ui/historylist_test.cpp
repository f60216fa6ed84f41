#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/historylist.h"

namespace {

std::vector<std::string> List(THistoryId id) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < HistoryCount(id); ++i) out.push_back(HistoryStr(id, i));
    return out;
}

struct THistoryCase {
    const char* name;
    std::vector<std::string> added;
    std::vector<std::string> expected;  // oldest first
};

TEST(HistoryList, RulesOfAdding) {
    const std::vector<THistoryCase> cases = {
        {"newest last", {"a", "b", "c"}, {"a", "b", "c"}},
        {"empty texts are not stored", {"", "a", ""}, {"a"}},
        {"a repeated text moves to the end", {"a", "b", "a"}, {"b", "a"}},
        {"the same text twice is kept once", {"x", "x"}, {"x"}},
        {"case matters", {"A", "a"}, {"A", "a"}},
    };
    for (const auto& c : cases) {
        HistoryClear();
        for (const auto& t : c.added) HistoryAdd(10, t);
        EXPECT_EQ(List(10), c.expected) << c.name;
    }
}

TEST(HistoryList, ListsAreKeptPerId) {
    HistoryClear();
    HistoryAdd(10, "find");
    HistoryAdd(11, "replace");
    EXPECT_EQ(List(10), std::vector<std::string>{"find"});
    EXPECT_EQ(List(11), std::vector<std::string>{"replace"});
    EXPECT_EQ(HistoryCount(2), 0u);
    EXPECT_EQ(HistoryStr(10, 5), "");
}

TEST(HistoryList, BoundedOldestDropped) {
    HistoryClear();
    for (std::size_t i = 0; i < HistoryMaxEntries + 3; ++i) HistoryAdd(1, "t" + std::to_string(i));
    ASSERT_EQ(HistoryCount(1), HistoryMaxEntries);
    EXPECT_EQ(HistoryStr(1, 0), "t3");
    EXPECT_EQ(HistoryStr(1, HistoryMaxEntries - 1), "t" + std::to_string(HistoryMaxEntries + 2));
    HistoryAdd(1, std::string(300, 'x'));
    EXPECT_EQ(HistoryStr(1, HistoryMaxEntries - 1).size(), HistoryMaxLength);
}

}  // namespace
