/*
 * Checks how a header block is taken off the top of a text: a first line holding only the mark
 * "■", then up to six lines that become the message's values. SetText fills the global line store
 * from UTF-8, ReadHeaderBlock moves the lines into the global Msg values, and Values reads those
 * back in the order of the lines. Store and values outlive a test, so the fixture empties both
 * before each one.
 */
#include "document/headerblock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/linestore.h"
#include "text/unicode.h"

namespace {

// Lines and values as UTF-8, to be compared with the source's literals.
void SetText(const std::vector<std::string>& lines) {
    Lines.Clear();
    for (const std::string& line : lines) Lines.SetLine(Lines.Count() + 1, TextFromUtf8(line));
}

std::vector<std::string> Values() {
    std::vector<std::string> values;
    for (const TText* value : {&MsgFrom, &MsgFromAddr, &MsgTo, &MsgToAddr, &MsgSubj, &MsgArea})
        values.push_back(Utf8FromText(*value));
    return values;
}

class HeaderBlockTest : public testing::Test {
protected:
    void SetUp() override {
        Lines.Clear();
        ClearHeaderValues();
    }
};

TEST_F(HeaderBlockTest, SevenLinesAreTakenAndRemoved) {
    SetText({"■", "Іван Петров", "2:5020/1.2", "Sysop", "2:5020/1@fidonet", "Re: «hello» — 张", "SU.GENERAL",
             "Hello, Sysop!", "body"});
    ASSERT_TRUE(ReadHeaderBlock());
    EXPECT_EQ(Values(), (std::vector<std::string>{"Іван Петров", "2:5020/1.2", "Sysop", "2:5020/1",
                                                  "Re: «hello» — 张", "SU.GENERAL"}));
    ASSERT_EQ(Lines.Count(), 2);
    EXPECT_EQ(Lines.GetLine(1), U"Hello, Sysop!");
}

TEST_F(HeaderBlockTest, FewerLinesTakeWhatExistsAndEmptyTheText) {
    SetText({"■", "From", "1:2/3"});
    ASSERT_TRUE(ReadHeaderBlock());
    EXPECT_EQ(Values(), (std::vector<std::string>{"From", "1:2/3", "", "", "", ""}));
    EXPECT_EQ(Lines.Count(), 0);
}

// The wide subject is measured in columns: one for the s and two for each 张, so 39 of them end at
// column 79 and the 40th would need columns 80 and 81. The address "@all@of@it" has its first @ at
// the very start, so nothing is left of it.
TEST_F(HeaderBlockTest, ValuesAreCutTo80AndTheAddressAtItsFirstAt) {
    const std::string longValue(100, 's');
    std::string wide = "s";
    for (int i = 0; i < 50; ++i) wide += "张";
    SetText({"■", longValue, "a", "b", "@all@of@it", wide, "area"});
    ASSERT_TRUE(ReadHeaderBlock());
    EXPECT_EQ(MsgFrom, TText(80, U's'));
    EXPECT_EQ(MsgToAddr, U"");
    EXPECT_EQ(MsgSubj.size(), 79u) << "the wide character the 80th column would halve is left out";
}

// The byte FEh is the mark in CP866 but not valid UTF-8, so decoded here it does not open a block.
// A refusal must leave both the lines and the values as they were.
TEST_F(HeaderBlockTest, OnlyALoneMarkOpensABlock) {
    for (const std::vector<std::string>& text : std::vector<std::vector<std::string>>{
             {"■ ", "a", "b", "c", "d", "e", "f"}, {" ■", "a"}, {"text", "■"}, {"\xFE"}, {""}, {}}) {
        SCOPED_TRACE(testing::PrintToString(text));
        SetText(text);
        EXPECT_FALSE(ReadHeaderBlock());
        EXPECT_EQ(Lines.Count(), static_cast<int>(text.size()));
        EXPECT_EQ(MsgFrom, U"");
    }
}

}  // namespace
