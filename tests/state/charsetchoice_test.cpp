/*
 * Checks how a character set is settled in two steps. XlatLocalSetValue takes the name out of
 * configuration text as it is spelled there, and ChooseCharset then weighs that name against the
 * command line argument and the locale.
 */
#include "state/charsetchoice.h"

#include <gtest/gtest.h>

TEST(CharsetChoice, ArgumentThenXlatLocalSetThenLocaleThenCp866) {
    // Forced is expected only where the argument decides. An unknown name falls through to the
    // locale, but without a golded.cfg the locale is not consulted: UTF-8 there still gives CP866.
    const struct {
        const char* what;
        const char* argument;
        bool cfgFound;
        const char* xlat;
        const char* locale;
        const char* charset;
        bool forced;
    } cases[] = {
        {"-cs: wins over everything", "CP1251", true, "KOI8-R", "UTF-8", "CP1251", true},
        {"XLATLOCALSET by GoldED's name", "", true, "koi8-r", "UTF-8", "KOI8-R", false},
        {"XLATLOCALSET LATIN-1", "", true, "LATIN-1", "UTF-8", "LATIN1", false},
        {"golded.cfg without it: the locale", "", true, "", "UTF-8", "UTF-8", false},
        {"an unknown XLATLOCALSET: the locale", "", true, "CP999999", "KOI8-R", "KOI8-R", false},
        {"no golded.cfg: CP866 whatever the locale", "", false, "", "UTF-8", "CP866", false},
    };
    for (const auto& c : cases) {
        const TCharsetChoice choice = ChooseCharset(c.argument, c.cfgFound, c.xlat, c.locale);
        EXPECT_EQ(choice.Charset, c.charset) << c.what;
        EXPECT_EQ(choice.Forced, c.forced) << c.what;
    }
}

TEST(CharsetChoice, TheLastXlatLocalSetLineCounts) {
    // A keyword in a comment or at the start of a longer word does not count, and an empty result
    // means that no line set a value.
    const struct {
        const char* cfg;
        const char* value;
    } cases[] = {
        {"XLATLOCALSET CP866\nXlatLocalSet KOI8-R\n", "KOI8-R"},
        {"  xlatlocalset \"UTF-8\"  ; the Unix default\n", "UTF-8"},
        {"XLATLOCALSET KOI8-U ; comment\n", "KOI8-U"},
        {"XLATLOCALSET CP1251\n; XLATLOCALSET KOI8-R\n", "CP1251"},
        {"XLATLOCALSETS KOI8-R\nXLATIMPORT CP866\n", ""},
        {"  ; XLATLOCALSET KOI8-R\r\nEditor palvor\r\n", ""},
        {"XLATLOCALSET\tCP1125\r\n", "CP1125"},
    };
    for (const auto& c : cases) EXPECT_EQ(XlatLocalSetValue(c.cfg), c.value) << c.cfg;
}
