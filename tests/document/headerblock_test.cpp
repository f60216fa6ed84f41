/*
 * Checks how a header block at the top of the global Lines store becomes the message's header
 * values. SetText fills the store, ReadHeaderBlock is called, and the tests look at both results:
 * the six values and the lines that remain. A block is the mark line and up to six lines after it,
 * which are removed once taken; without a block nothing changes. Store and values are global, so
 * both are emptied before each test.
 */
#include "document/headerblock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/linestore.h"

namespace {

void SetText(const std::vector<std::string>& lines) {
    Lines.Clear();
    // Writing at Count() + 1 appends a line.
    for (const std::string& line : lines) Lines.SetLine(Lines.Count() + 1, line);
}

std::vector<std::string> Values() { return {MsgFrom, MsgFromAddr, MsgTo, MsgToAddr, MsgSubj, MsgArea}; }

class HeaderBlockTest : public testing::Test {
protected:
    void SetUp() override {
        Lines.Clear();
        ClearHeaderValues();
    }
};

TEST_F(HeaderBlockTest, SevenLinesAreTakenAndRemoved) {
    SetText({"\xFE", "Ivan Petrov", "2:5020/1.2", "Sysop", "2:5020/1@fidonet", "Re: hello", "SU.GENERAL",
             "Hello, Sysop!", "body"});
    ASSERT_TRUE(ReadHeaderBlock());
    // The receiver's address loses "@fidonet", while its point-free number and the sender's
    // "2:5020/1.2" stay whole.
    EXPECT_EQ(Values(), (std::vector<std::string>{"Ivan Petrov", "2:5020/1.2", "Sysop", "2:5020/1", "Re: hello",
                                                  "SU.GENERAL"}));
    ASSERT_EQ(Lines.Count(), 2);
    EXPECT_EQ(Lines.GetLine(1), "Hello, Sysop!");
}

TEST_F(HeaderBlockTest, FewerLinesTakeWhatExistsAndEmptyTheText) {
    SetText({"\xFE", "From", "1:2/3"});
    ASSERT_TRUE(ReadHeaderBlock());
    EXPECT_EQ(Values(), (std::vector<std::string>{"From", "1:2/3", "", "", "", ""}));
    EXPECT_EQ(Lines.Count(), 0);
}

TEST_F(HeaderBlockTest, ValuesAreCutTo80AndTheAddressAtItsFirstAt) {
    const std::string longValue(100, 's');
    // The address begins with "@", so cutting at the first one leaves nothing.
    SetText({"\xFE", longValue, "a", "b", "@all@of@it", longValue, "area"});
    ASSERT_TRUE(ReadHeaderBlock());
    EXPECT_EQ(MsgFrom, std::string(80, 's'));
    EXPECT_EQ(MsgToAddr, "");
    EXPECT_EQ(MsgSubj, std::string(80, 's'));
}

TEST_F(HeaderBlockTest, OnlyALoneMarkOpensABlock) {
    // The mark must be the whole first line: a blank before or after it, or a line above it, means
    // there is no block.
    for (const std::vector<std::string>& text : std::vector<std::vector<std::string>>{
             {"\xFE ", "a", "b", "c", "d", "e", "f"}, {" \xFE", "a"}, {"text", "\xFE"}, {""}, {}}) {
        SCOPED_TRACE(testing::PrintToString(text));
        SetText(text);
        EXPECT_FALSE(ReadHeaderBlock());
        EXPECT_EQ(Lines.Count(), static_cast<int>(text.size()));
        EXPECT_EQ(MsgFrom, "");
    }
}

}  // namespace
