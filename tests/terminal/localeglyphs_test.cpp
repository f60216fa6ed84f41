// The glyphs of text elements in a UTF-8 locale, in the C locale and in a
// single-byte one (KOI8-U, built with localedef), with the terminal's
// line-drawing set or without it.

#include "terminal/localeglyphs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "tests/support/envvar.h"
#include "tests/support/iconvtext.h"
#include "tests/support/tempdir.h"
#include "text/unicode.h"

namespace {

// xterm's line-drawing letters, each drawn as itself.
constexpr const char* kAcsc = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

struct TGlyphCase {
    std::u32string cps;   // one element's code points
    std::string bytes;
    bool altCharset;
};

void ExpectGlyphs(const TLocaleGlyphs& glyphs, const std::vector<TGlyphCase>& cases) {
    for (const TGlyphCase& c : cases) {
        const TText element = TextFromCodePoints(c.cps);
        SCOPED_TRACE(Utf8FromText(element));
        const TGlyphBytes g = glyphs(element[0], ElementWidth(element[0]));
        EXPECT_EQ(g.bytes, c.bytes);
        EXPECT_EQ(g.altCharset, c.altCharset);
    }
}

// Sets LC_CTYPE for one test and goes back to "C" afterwards.
struct TCtype {
    bool ok;
    explicit TCtype(const char* locale) : ok(std::setlocale(LC_CTYPE, locale) != nullptr) {}
    ~TCtype() { std::setlocale(LC_CTYPE, "C"); }
};

}  // namespace

TEST(LocaleGlyphs, Utf8LocaleShowsEveryCharacter) {
    TCtype ctype("C.UTF-8");
    ASSERT_TRUE(ctype.ok);
    ExpectGlyphs(TLocaleGlyphs(kAcsc), {
        {U"a", "a", false}, {U"═", "═", false}, {U"і", "і", false}, {U"€", "€", false},
        {U"张", "张", false},                               // two columns
        {U"e\u0301", "e\u0301", false},                    // a cluster whole
        {U"\u0301", " \u0301", false},                     // a lone mark on a blank
        {U"\x01", "☺", false}, {U"\x1A", "→", false}, {U"\x7F", "⌂", false},   // control characters as glyphs
        {U"\x00", " ", false},
    });
}

TEST(LocaleGlyphs, AsciiLocaleDrawsLinesAndQuestionMarks) {
    TCtype ctype("C");
    ASSERT_TRUE(ctype.ok);
    ExpectGlyphs(TLocaleGlyphs(kAcsc), {
        {U"a", "a", false}, {U"═", "q", true}, {U"╔", "l", true}, {U"▒", "a", true}, {U"\x04", "`", true},
        {U"Ж", "?", false}, {U"€", "?", false}, {U"e\u0301", "?", false},
        {U"张", "? ", false},                              // its two columns kept
        {U"\x0F", "*", false},                             // the modified mark
        {U"\x18", "^", false},                             // an arrow xterm does not draw
    });
    // A terminal without the line-drawing set: ASCII stand-ins.
    ExpectGlyphs(TLocaleGlyphs(""), {{U"═", "-", false}, {U"║", "|", false}, {U"╔", "+", false}});
}

TEST(LocaleGlyphs, SingleByteLocaleShowsWhatItHas) {
    TTestDir dir;
    const std::string build = "localedef -i uk_UA -f KOI8-U '" + (dir / "uk_UA.KOI8-U") + "' >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0) GTEST_SKIP() << "localedef could not build uk_UA.KOI8-U";
    TEnvVar locpath("LOCPATH", dir.Path().c_str());
    TCtype ctype("uk_UA.KOI8-U");
    ASSERT_TRUE(ctype.ok);
    const auto koi8u = [](const char* utf8) { return ConvertText("KOI8-U", "UTF-8", utf8); };
    ExpectGlyphs(TLocaleGlyphs(kAcsc), {
        {U"і", koi8u("і"), false}, {U"Ґ", koi8u("Ґ"), false}, {U"ж", koi8u("ж"), false},
        {U"═", koi8u("═"), false}, {U"╔", koi8u("╔"), false},
        {U"╖", "k", true},                                 // KOI8-U has ї there
        {U"€", "?", false}, {U"«", "?", false}, {U"张", "? ", false},
    });
}
