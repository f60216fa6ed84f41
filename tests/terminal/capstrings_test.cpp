// The capability strings: the sizes the cursor moves are chosen by must be
// the sizes of the strings then sent, also where a number gains a digit
// (9 to 10 with %i) and for capabilities that print more than plain numbers.

#include <gtest/gtest.h>

#include <string>

#include "terminal/capstrings.h"
#include "terminal/ncursesterminalcaps.h"
#include "tests/support/vtermrecorder.h"

namespace {

TEST(CapStrings, SizesAreTheSizesOfTheStringsSent) {
    TTermCaps caps = XtermCaps();
    caps.hpa = "\x1b[%p1%03dG";                       // padded: not plain digits
    caps.vpa = "\x1b[%?%p1%{9}%>%tX%e%p1%d%;d";        // a condition
    caps.cuf = "\x1b[%p1%c";                          // a character
    caps.cud = "";                                    // absent
    TCapStrings strings;
    strings.Set(caps);
    const TParamCap one[] = {TParamCap::Hpa, TParamCap::Vpa, TParamCap::Cuf, TParamCap::Cub,
                             TParamCap::Cud, TParamCap::Ech, TParamCap::Setaf};
    // Asked in an order that meets each digit count first at its largest
    // and at its smallest value.
    for (const int start : {999, 0}) {
        for (int i = 0; i <= 1000; ++i) {
            const int v = start == 0 ? i : start - i;
            if (v < 0) break;
            for (const TParamCap cap : one)
                ASSERT_EQ(strings.ParamSize(cap, v), strings.Param(cap, v).size()) << static_cast<int>(cap) << " " << v;
            for (const int b : {0, 8, 9, 10, 99, 100})
                ASSERT_EQ(strings.ParamSize(TParamCap::Cup, v, b), strings.Param(TParamCap::Cup, v, b).size()) << v << " " << b;
        }
    }
    EXPECT_EQ(strings.ParamSize(TParamCap::Cud, 5), 0u);
    EXPECT_EQ(strings.Param(TParamCap::Cup, 8, 9), "\x1b[9;10H");
    EXPECT_EQ(strings.Fixed(TFixedCap::Rc), "\x1b" "8");
    EXPECT_EQ(strings.Fixed(TFixedCap::Dl1), "\x1b[M");
}

// n steps of one move, or the move for n: the shorter, the one for n on a
// tie or where there is no single step.
TEST(CapStrings, RepeatTakesTheShorter) {
    TTermCaps caps = XtermCaps();   // cuf1 "\x1b[C", cuf "\x1b[%p1%dC"; cub1 "\b"
    caps.cuu1.clear();
    TCapStrings strings;
    strings.Set(caps);
    struct TCase {
        TFixedCap one;
        TParamCap many;
        int n;
        std::string sent;
    } const cases[] = {
        {TFixedCap::Cuf1, TParamCap::Cuf, 1, "\x1b[C"},
        {TFixedCap::Cuf1, TParamCap::Cuf, 2, "\x1b[2C"},
        {TFixedCap::Cub1, TParamCap::Cub, 3, "\b\b\b"},
        {TFixedCap::Cub1, TParamCap::Cub, 4, "\x1b[4D"},
        {TFixedCap::Cub1, TParamCap::Cub, 5, "\x1b[5D"},
        {TFixedCap::Cuu1, TParamCap::Cuu, 1, "\x1b[1A"},
        {TFixedCap::Ind, TParamCap::Indn, 2, "\n\n"},
    };
    for (const TCase& c : cases) {
        std::string out;
        strings.AppendRepeat(out, c.one, c.many, c.n);
        EXPECT_EQ(out, c.sent) << c.n;
        EXPECT_EQ(strings.RepeatSize(c.one, c.many, c.n), out.size()) << c.n;
    }
}

}  // namespace
