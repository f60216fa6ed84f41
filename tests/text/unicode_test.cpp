// The text's elements: one per column, wide characters with a tail,
// combining marks joined to their base, UTF-8 both ways, case by Unicode.

#include "text/unicode.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeText, OneElementPerColumn) {
    struct Case {
        const char* name;
        std::string utf8;
        std::size_t columns;
    } cases[] = {
        {"Ascii", "abc", 3},
        {"Cyrillic", "\xd1\x91\xd0\xb6\xd0\xb8\xd0\xba", 4},         // ёжик
        {"Ukrainian", "\xd1\x96\xd2\x91", 2},                          // і ґ
        {"WideCjk", "\xe5\xbc\xa0", 2},                                 // 张
        {"Emoji", "\xf0\x9f\x98\x80", 2},                               // 😀
        {"CombiningAccent", "e\xcc\x81x", 2},                           // é as e + U+0301, then x
        {"ZwjFamily", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9", 2},  // man ZWJ woman
        {"ControlKept", "\x01" "a", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both directions are checked on one value: the decoded text gives the column count and is
        // then encoded again. The man, ZWJ, woman row is three code points but one wide character,
        // so it counts 2.
        const TText text = TextFromUtf8(c.utf8);
        EXPECT_EQ(text.size(), c.columns);
        EXPECT_EQ(Utf8FromText(text), c.utf8) << "the bytes come back as they were";
    }
}

TEST(UnicodeText, WideCharactersHaveATailAndClustersOneElement) {
    // The literal is split because e is a hex digit and would run on into the \xa0 escape. The
    // elements are a at 0, 张 at 1, its tail at 2 and e with its accent at 3.
    const TText text = TextFromUtf8("a\xe5\xbc\xa0" "e\xcc\x81");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[2], WideTail);
    EXPECT_FALSE(IsCharStart(text, 2));
    EXPECT_EQ(CharStartAt(text, 2), 1);
    EXPECT_EQ(CharColumnsAt(text, 1), 2);
    EXPECT_GE(text[3], ClusterBase);
    EXPECT_EQ(BaseOf(text[3]), U'e');
    EXPECT_EQ(TextFromUtf8("e\xcc\x81")[0], text[3]) << "the same cluster is the same element";
    TText typed = U"e";
    // A combining mark adds no column: the call returns 0 and the last element turns into the
    // cluster, so the text stays one element long.
    EXPECT_EQ(AppendCodePoint(typed, 0x0301), 0);
    EXPECT_EQ(typed, TText(1, text[3]));
}

TEST(UnicodeText, CaseMappingPairsEveryLetter) {
    const std::pair<char32_t, char32_t> pairs[] = {
        {U'ё', U'Ё'}, {U'і', U'І'}, {U'ґ', U'Ґ'}, {U'ї', U'Ї'}, {U'é', U'É'}, {U'a', U'A'}, {U'я', U'Я'},
    };
    for (const auto& [lower, upper] : pairs) {
        EXPECT_EQ(UpperOf(lower), upper);
        EXPECT_EQ(LowerOf(upper), lower);
        EXPECT_EQ(FoldOf(upper), FoldOf(lower));
    }
    EXPECT_EQ(UpperOf(U'1'), U'1');
    const TText accented = TextFromUtf8("e\xcc\x81");
    // Upper-casing a cluster changes its base and keeps the mark, so the bytes are E and U+0301,
    // not the single code point É.
    EXPECT_EQ(Utf8FromText(TText(1, UpperOf(accented[0]))), "E\xcc\x81");
}

TEST(UnicodeText, WordCharactersAreLettersMarksAndDigits) {
    for (char32_t c : {U'a', U'Я', U'і', U'5', U'张', U'é'}) EXPECT_TRUE(IsUnicodeWordChar(c)) << int(c);
    for (char32_t c : {U' ', U'-', U'«', U'—', U'.', WideTail}) EXPECT_FALSE(IsUnicodeWordChar(c)) << int(c);
}

TEST(UnicodeText, MalformedUtf8BecomesReplacementCharacters) {
    // The byte FFh can't occur in UTF-8. It costs one U+FFFD and decoding goes on with the next
    // byte, so b survives.
    EXPECT_EQ(TextFromUtf8("a\xff" "b"), (TText{U'a', U'\uFFFD', U'b'}));
}

}  // namespace
