// The UU encoder against known output (as other UU encoders write it, with
// "`" for zero), and the framing of the text Paste As UUE inserts.

#include "document/uuencode.h"

#include <gtest/gtest.h>

namespace {

// Compares encoder output with fixed strings, first for single lines and then for whole files with
// their header and trailer. Bytes and Pattern build input that is awkward to write as literals,
// and Framed builds the text expected around the data lines, so the file tests spell out only the
// data.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// The factor 37 is odd, so values repeat only after 256 bytes. They start 11, 48, 85, and index 7
// wraps around: 7 * 37 + 11 = 270 gives 14.
std::string Pattern(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>((i * 37 + 11) % 256);
    return out;
}

// Each data line must bring its own leading CRLF, because dataLines follows the name directly. An
// empty string therefore puts the "`" line straight after "begin".
std::string Framed(const std::string& name, const std::string& dataLines) {
    return "\r\nsection 1 of file " + name + " <DudUziv By Palvor>\r\nbegin 644 " + name + dataLines +
           "\r\n`\r\nend\r\n";
}

struct TLineCase {
    const char* name;
    std::string chunk;
    std::string line;
};

// A line starts with its byte count plus 32, so three bytes give "#". "Cat" splits into the 6-bit
// values 16, 54, 5 and 52, which plus 32 are "0V%T". Short groups are padded to four characters.
const TLineCase LineCases[] = {
    {"ThreeBytes", "Cat", "#0V%T"},
    {"ZeroSoftCrAndFF", Bytes({0x00, 0x8D, 0xFF}), "#`(W_"},
    {"TwoBytesPadded", "ab", "\"86(`"},
    {"OneBytePadded", "a", "!80``"},
    {"Nothing", "", " "},
    {"FullLine", Pattern(45).substr(0, 45),
     "M\"S!5>I_$Z0XS6'VBQ^P1-EN`I<KO%#E>@ZC-\\A<\\88:KT/4:/V2)KM/X'4)G"},
};

}  // namespace

TEST(UueLine, EncodesLikeOtherEncoders) {
    for (const TLineCase& c : LineCases) EXPECT_EQ(UueLine(c.chunk), c.line) << c.name;
    std::string counting;
    for (int i = 0; i < 45; ++i) counting += static_cast<char>(i);
    EXPECT_EQ(UueLine(counting), "M``$\"`P0%!@<(\"0H+#`T.#Q`1$A,4%187&!D:&QP='A\\@(2(C)\"4F)R@I*BLL");
}

TEST(EncodeUue, FramesAThreeByteFileUnderItsBareName) {
    // The directories are cut off, so both places in the header carry just "A.TXT".
    EXPECT_EQ(EncodeUue("Cat", "/home/point/files/A.TXT"), Framed("A.TXT", "\r\n#0V%T"));
}

TEST(EncodeUue, EmptyFileHasNoDataLine) {
    EXPECT_EQ(EncodeUue("", "empty"), Framed("empty", ""));
}

TEST(EncodeUue, SizeOfAMultipleOf45EndsWithTheLastFullLine) {
    const std::string full = "M\"S!5>I_$Z0XS6'VBQ^P1-EN`I<KO%#E>@ZC-\\A<\\88:KT/4:/V2)KM/X'4)G";
    EXPECT_EQ(EncodeUue(Pattern(45), "f"), Framed("f", "\r\n" + full));
}

TEST(EncodeUue, LongerFileSplitsIntoFullLinesAndTheRemainder) {
    // 100 bytes make two lines of 45 and one of 10, whose count character is "*" (32 + 10). Its
    // last byte is padded to a full group, so 16 characters follow.
    EXPECT_EQ(EncodeUue(Pattern(100), "data.bin"),
              Framed("data.bin",
                     "\r\nM\"S!5>I_$Z0XS6'VBQ^P1-EN`I<KO%#E>@ZC-\\A<\\88:KT/4:/V2)KM/X'4)G"
                     "\r\nMC+'6^R!%:H^TV?XC2&V2M]P!)DMPE;K?!\"E.<YB]X@<L47:;P.4*+U1YGL/H"
                     "\r\n*#3)7?*'&ZQ`U6@``"));
}
