/*
 * Checks that the decoder picked for the "C" and "C.UTF-8" locales reads UTF-8: the first byte of
 * a two-byte letter leaves it pending, the second completes it.
 */
#include "system/localecharset.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(LocaleCharset, AsciiAndUtf8LocalesReadUtf8) {
    for (const char* locale : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr);
        auto decoder = LocaleInputDecoder();
        EXPECT_EQ(decoder->Feed(0xD0), TCharDecoder::TResult::Pending);
        EXPECT_EQ(decoder->Feed(0x9F), TCharDecoder::TResult::Char);
        EXPECT_EQ(decoder->Value(), U'П');
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_CTYPE, "C");
}
