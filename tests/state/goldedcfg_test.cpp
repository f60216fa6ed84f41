/*
 * Checks how completions and import lines are taken from a GoldED configuration, first from text
 * handed over directly, then from files in a temporary directory tree. ApplyGoldedCfgText and
 * ImportGoldedCfg leave their results in globals, namely CompletionTable with CompletionCount,
 * ImportBegin and ImportEnd, and the tests read these back through small UTF-8 helpers. The
 * fixture points the program directory and the environment into the temporary tree, so the files a
 * test writes there, and their permissions, decide which configuration FindGoldedCfg returns. The
 * order of the writes matters in the search tests, since each new file is meant to outrank those
 * before it.
 */
#include "state/goldedcfg.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "system/charset.h"
#include "state/config.h"
#include "state/globals.h"
#include "tests/support/envvar.h"
#include "tests/support/sourcefile.h"
#include "tests/support/tempdir.h"
#include "text/unicode.h"

namespace {

// A completion as UTF-8, to be compared with the source's literals.
using TWords = std::pair<std::string, std::string>;

// Reads only the first CompletionCount slots, so a wrong count shows up as a wrong list even when
// the table entries themselves are right.
std::vector<TWords> Completions() {
    std::vector<TWords> words;
    for (int i = 0; i < CompletionCount; ++i) {
        const TCompletion& c = CompletionTable[static_cast<std::size_t>(i)];
        words.emplace_back(Utf8FromText(c.Abbrev), Utf8FromText(c.Expansion));
    }
    return words;
}

std::string Begin() { return Utf8FromText(ImportBegin); }
std::string End() { return Utf8FromText(ImportEnd); }

// Takes the text as CP866, where each byte is one character, and with the import lines switched
// on.
void ApplyText(const std::string& bytes) { ApplyGoldedCfgText(bytes, Cp866Charset, true); }

// The settings changed here are program-wide, so SetUp saves the options and the program directory
// before touching them and TearDown puts them back. The completion table and the import strings
// are not restored; SetUp resets them before each test instead.
class GoldedCfgTest : public testing::Test {
protected:
    void SetUp() override {
        savedOptions_ = EditorOptions;
        savedProgramDir_ = ProgramDir;
        // The own strings differ from B0 and E0 and from the texts in the test files, so a result
        // tells which source it came from.
        EditorOptions.CutBegin.Set("own begin");
        EditorOptions.CutEnd.Set("own end");
        // ImportGoldedCfg takes this switch from the options, while ApplyGoldedCfgText gets it as
        // its last argument. Without it the ImportBegin and ImportEnd lines have no effect.
        EditorOptions.EditorFlags = efSearchCuts;
        // Three levels deep, so that a search going upwards has bin, golded and fido to pass
        // through.
        ProgramDir = dir / "fido/golded/bin/";
        std::filesystem::create_directories(ProgramDir);
        ResetTable();
    }
    void TearDown() override {
        EditorOptions = savedOptions_;
        ProgramDir = savedProgramDir_;
    }
    // B0 and E0 mark the import strings as untouched. An empty string would not do, because a bare
    // ImportBegin line sets an empty value and the two outcomes could not be told apart.
    void ResetTable() {
        CompletionTable = {};
        CompletionCount = 0;
        ImportBegin = U"B0";
        ImportEnd = U"E0";
    }

    // Must stay declared before home_, whose initializer uses it; members are built in the order
    // of their declaration and destroyed in reverse.
    TTestDir dir;
    // The places searched after the program's directories: all empty.
    TEnvVar golded_{"GOLDED", std::nullopt};
    TEnvVar ged_{"GED", std::nullopt};
    TEnvVar home_{"HOME", dir / "home"};

private:
    TEditorOptions savedOptions_;
    std::string savedProgramDir_;
};

// One configuration line, the switch for import lines, and the state expected after applying that
// line to a freshly reset table.
struct TLineCase {
    std::string line;
    bool searchCuts;
    std::vector<TWords> completions;
    std::string importBegin;
    std::string importEnd;
};

// EditCompletion has to open the line, after spaces but not after a tab, and letter case is
// ignored. Its two values are the first two quoted strings, whatever stands between them: x "a"
// junk "b" more "c" gives a and b. A missing string counts as empty, an unclosed one runs to the
// end of the line, and each is cut to 80 characters.
TEST_F(GoldedCfgTest, KeywordLinesAreReadByTheirRules) {
    const std::string long100(100, 'L');
    // The import keywords are found inside a line too, yet the value is cut by length, counted
    // from the first non-space character. ImportBegin has 11 letters, so XIMPORTBEGIN value loses
    // XIMPORTBEGI and leaves "N value"; ImportEnd has 9, so the last row loses EditCompl and
    // leaves a value starting with "etion". Quotes come off only as a pair, and an unquoted value
    // keeps its trailing spaces.
    const TLineCase cases[] = {
        {"EditCompletion \"btw\" \"by the way\"", true, {{"btw", "by the way"}}, "B0", "E0"},
        {"   editcompletion \"a\" \"b\"", true, {{"a", "b"}}, "B0", "E0"},
        {";EditCompletion \"x\" \"y\"", true, {}, "B0", "E0"},
        {"Some EDITCOMPLETION \"x\" \"y\"", true, {}, "B0", "E0"},
        {"\tEDITCOMPLETION \"x\" \"y\"", true, {}, "B0", "E0"},
        {"EDITCOMPLETION", true, {{"", ""}}, "B0", "E0"},
        {"EDITCOMPLETION \"only\"", true, {{"only", ""}}, "B0", "E0"},
        {"EDITCOMPLETION \"unclosed", true, {{"unclosed", ""}}, "B0", "E0"},
        {"EDITCOMPLETION x \"a\" junk \"b\" more \"c\"", true, {{"a", "b"}}, "B0", "E0"},
        {"EditCompletion\"a\"\"b\"", true, {{"a", "b"}}, "B0", "E0"},
        {"EDITCOMPLETION \"" + long100 + "\" \"" + long100 + "\"", true,
         {{std::string(80, 'L'), std::string(80, 'L')}}, "B0", "E0"},
        {"ImportBegin \"  === Cut ===\"", true, {}, "  === Cut ===", "E0"},
        {"  importbegin   text of @file  ", true, {}, "text of @file  ", "E0"},
        {"ImportBegin \"quoted\"   ", true, {}, "quoted", "E0"},
        {"ImportBegin \"\"", true, {}, "", "E0"},
        {"ImportBegin \"half", true, {}, "\"half", "E0"},
        {"ImportBegin", true, {}, "", "E0"},
        {"  ;ImportBegin === x ===", true, {}, "B0", "E0"},
        {"XIMPORTBEGIN value", true, {}, "N value", "E0"},
        {"ImportEnd   \"  == End cut ==\"", true, {}, "B0", "  == End cut =="},
        {"IMPORTEND end", true, {}, "B0", "end"},
        {"ImportBegin begin", false, {}, "B0", "E0"},
        {"ImportEnd end", false, {}, "B0", "E0"},
        {"EditCompletion \"ImportEnd\" \"x\"", true, {{"ImportEnd", "x"}}, "B0", "etion \"ImportEnd\" \"x\""},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Each row needs a clean table, or the completions of earlier rows would be counted again.
        ResetTable();
        ApplyGoldedCfgText(c.line, Utf8Charset, c.searchCuts);
        EXPECT_EQ(Completions(), c.completions);
        EXPECT_EQ(Begin(), c.importBegin);
        EXPECT_EQ(End(), c.importEnd);
    }
}

// A repeated import line replaces the earlier value, while completions add up until the table is
// full: of a1 to a25 the first twenty stay and the rest are dropped. The text mixes CRLF and LF
// line ends, and no CR may end up in the value "second".
TEST_F(GoldedCfgTest, LastTemplateWinsAndTheTableStopsAtTwenty) {
    std::string text = "ImportBegin first\r\nImportBegin second\r\n";
    for (int i = 1; i <= 25; ++i) text += "EditCompletion \"a" + std::to_string(i) + "\" \"x\"\n";
    ApplyText(text);
    EXPECT_EQ(Begin(), "second");
    // Stops the test here on a wrong count, before the fixed slots 0 and 19 are read.
    ASSERT_EQ(CompletionCount, MaxCompletions);
    EXPECT_EQ(CompletionTable[0].Abbrev, U"a1");
    EXPECT_EQ(CompletionTable[19].Abbrev, U"a20");
}

TEST_F(GoldedCfgTest, AnyBytesLongLinesAndNoFinalLineEndDoNoHarm) {
    std::string binary;
    for (int i = 0; i < 256; ++i)
        if (i != 0x1A) binary += static_cast<char>(i);  // 1Ah would end the text
    // Each keyword line is too long in its own way. The first has its keyword behind 100000
    // quotes, the second loses its end inside a completion, the third loses its closing quote, and
    // the last has no line end.
    const std::string text = binary + "\n" + std::string(100000, '"') + "EDITCOMPLETION\n" +
                             "EditCompletion \"" + std::string(300, 'q') + "\n" +
                             "ImportEnd \"" + std::string(400, 'e') + "\"\n" + "EditCompletion \"last\" \"one\"";
    ApplyText(text);
    // The long line is cut to 255 characters, so its keyword is never seen.
    ASSERT_EQ(CompletionCount, 2);
    EXPECT_EQ(CompletionTable[0].Abbrev, TText(80, U'q'));
    EXPECT_EQ(Completions()[1], (TWords{"last", "one"}));
    // ImportEnd, a space and the opening quote take 11 of the 255 characters, which leaves 244 for
    // the value. The closing quote is cut off with the rest, so the opening one no longer has a
    // partner and stays in the value.
    EXPECT_EQ(End(), "\"" + std::string(244, 'e'));

    ResetTable();
    // The byte 1Ah ends the text at once, so the completion on the next line is not read although
    // it is well formed.
    ApplyText("EditCompletion \"a\" \"b\"\x1A\nEditCompletion \"c\" \"d\"\n");
    EXPECT_EQ(Completions(), (std::vector<TWords>{{"a", "b"}}));
}

TEST_F(GoldedCfgTest, ShippedSampleConfiguration) {
    const std::string sample = TTestDir::Read(SourceFile("tests/state/data/advanced.rus"));
    // An empty result would make the comparisons below fail with misleading messages, so the test
    // stops here.
    ASSERT_FALSE(sample.empty());
    ApplyText(sample);
    EXPECT_EQ(Completions(), (std::vector<TWords>{{"/GE", "GoldED"}, {"/FD", "FrontDoor"}, {"/V7", "Version 7"}}));
    EXPECT_EQ(Begin(), "  =================== Cut ===================");
    EXPECT_EQ(End(), "  ================= End cut =================");
}

TEST_F(GoldedCfgTest, ImportStartsFromTheOwnCutStrings) {
    dir.Write("fido/golded.cfg", "ImportBegin golded begin\nEditCompletion \"a\" \"b\"\n");
    // A stale count, as if left from an earlier import. The import has to start the table afresh,
    // or the single completion below would be the sixth.
    CompletionCount = 5;
    // With the switch off, the file's ImportBegin is ignored and both strings come from CutBegin
    // and CutEnd. The completions are taken all the same.
    EditorOptions.EditorFlags = 0;
    ImportGoldedCfg(ProgramDir);
    EXPECT_EQ(Begin(), "own begin");
    EXPECT_EQ(End(), "own end");
    EXPECT_EQ(Completions(), (std::vector<TWords>{{"a", "b"}}));

    EditorOptions.EditorFlags = efSearchCuts;
    ImportGoldedCfg(ProgramDir);
    EXPECT_EQ(Begin(), "golded begin");
    // The import changes only the working string ImportBegin; the user's own option must keep its
    // value.
    EXPECT_EQ(EditorOptions.CutBegin.Get(), "own begin");
}

// The configuration is the mail reader's, in its character set: the
// completions and import lines come out as the characters they are, and
// XLATLOCALSET (else the locale's set) becomes the message files' set.
TEST_F(GoldedCfgTest, TextsAreDecodedInTheMailReadersSet) {
    EditorOptions.EditorFlags = efSearchCuts;
    CharsetForced = false;
    // The bytes are KOI8-U, named by the first line, and would give other letters in CP866 or
    // Latin-1. The expected Ukrainian words therefore prove that XLATLOCALSET was used for
    // decoding.
    dir.Write("fido/golded.cfg", "XLATLOCALSET KOI8-U\nEditCompletion \"\xF0\xD2\" \"\xF0\xD2\xC9\xD7\xA6\xD4\"\n");
    ImportGoldedCfg(ProgramDir);
    EXPECT_EQ(ChosenCharset, "KOI8-U");
    EXPECT_EQ(Completions(), (std::vector<TWords>{{"Пр", "Привіт"}}));

    dir.Write("fido/golded.cfg", "ImportBegin «П» — € @file 张\n");
    // The second import must not keep KOI8-U from the first one: the set is chosen anew for each
    // file.
    ImportGoldedCfg(ProgramDir);
    EXPECT_EQ(ChosenCharset, LocaleCharset()) << "no XLATLOCALSET: the locale's set";
    EXPECT_EQ(Begin(), "«П» — € @file 张") << "valid UTF-8 is read as UTF-8, nothing replaced";
    // TearDown does not restore the character set, so it is set by hand for the tests that follow.
    ChosenCharset = Cp866Charset;
}

// With no file in the tree and GOLDED and GED unset, the search finds nothing, and the import
// still fills in the own cut strings and an empty table.
TEST_F(GoldedCfgTest, NoConfigurationLeavesTheDefaults) {
    ImportGoldedCfg(ProgramDir);
    EXPECT_EQ(Begin(), "own begin");
    EXPECT_EQ(End(), "own end");
    EXPECT_EQ(CompletionCount, 0);
}

// Each file is written one level nearer to the program directory than the one before, so each must
// take over from it: fido, then golded, then bin.
TEST_F(GoldedCfgTest, SearchGoesUpFromTheProgramDirectory) {
    EXPECT_EQ(FindGoldedCfg(ProgramDir), "");
    const std::string twoUp = dir.Write("fido/golded.cfg", "");
    EXPECT_EQ(FindGoldedCfg(ProgramDir), twoUp);
    const std::string oneUp = dir.Write("fido/golded/golded.cfg", "");
    EXPECT_EQ(FindGoldedCfg(ProgramDir), oneUp);
    dir.Write("fido/golded/bin/golded.conf", "");  // not a name of this search
    const std::string own = dir.Write("fido/golded/bin/golded.cfg", "");
    EXPECT_EQ(FindGoldedCfg(ProgramDir), own);
    // The same directory without its trailing slash must give the same answer.
    EXPECT_EQ(FindGoldedCfg(ProgramDir.substr(0, ProgramDir.size() - 1)), own);
}

// Files are added from the lowest rank to the highest, and each must win as soon as it exists.
// Under HOME the order is fido/etc/golded.conf, fido/etc/golded.cfg, ftn/etc/golded.cfg, and
// .golded/golded.cfg is beaten by the last of these.
TEST_F(GoldedCfgTest, UnixPlacesAreTriedInOrder) {
    const std::string home = dir / "home";
    const std::string ftn = dir.Write("home/ftn/etc/golded.cfg", "");
    dir.Write("home/.golded/golded.cfg", "");
    EXPECT_EQ(FindGoldedCfg(ProgramDir), ftn);
    const std::string fido = dir.Write("home/fido/etc/golded.cfg", "");
    EXPECT_EQ(FindGoldedCfg(ProgramDir), fido);
    const std::string fidoConf = dir.Write("home/fido/etc/golded.conf", "");
    EXPECT_EQ(FindGoldedCfg(ProgramDir), fidoConf);

    const std::string gedDir = dir / "ged";
    const std::string gedCfg = dir.Write("ged/golded.cfg", "");
    {
        // GED names a directory to look in, GOLDED the file itself; both rank above the places
        // under HOME, and GOLDED above GED.
        TEnvVar ged("GED", gedDir);
        EXPECT_EQ(FindGoldedCfg(ProgramDir), gedCfg);
        const std::string named = dir.Write("named.cfg", "");
        TEnvVar golded("GOLDED", named);
        EXPECT_EQ(FindGoldedCfg(ProgramDir), named);
        // A GOLDED that names nothing on disk does not end the search, which falls through to the
        // file in GED's directory.
        TEnvVar missing("GOLDED", dir / "nothing-here");
        EXPECT_EQ(FindGoldedCfg(ProgramDir), gedCfg);
    }
    // The program's own search comes first.
    const std::string up = dir.Write("fido/golded.cfg", "");
    EXPECT_EQ(FindGoldedCfg(ProgramDir), up);
}

// A configuration someone else could have planted or changed decides
// nothing: it is passed over with a note and the search goes on.
TEST_F(GoldedCfgTest, ConfigurationOthersMayChangeIsPassedOver) {
    const std::string own = dir.Write("fido/golded.cfg", "EditCompletion \"own\" \"x\"\n");
    const std::string planted = dir.Write("fido/golded/golded.cfg", "EditCompletion \"planted\" \"x\"\n");
    // The planted file is one level nearer than the own one, so it would win if its mode did not
    // let everyone write to it.
    chmod(planted.c_str(), 0666);
    std::vector<std::string> notes = ImportGoldedCfg(ProgramDir);
    EXPECT_EQ(Completions(), (std::vector<TWords>{{"own", "x"}}));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find(planted + " is not used"), std::string::npos) << notes[0];

    // Its own bits closed, but in a directory others may write to.
    chmod(planted.c_str(), 0644);
    chmod((dir / "fido/golded").c_str(), 0777);
    EXPECT_EQ(FindGoldedCfg(ProgramDir), own);
    // A sticky one is closed: others cannot replace what is in it.
    chmod((dir / "fido/golded").c_str(), 01777);
    EXPECT_EQ(FindGoldedCfg(ProgramDir), planted);

    // The checks above run for every user; only the change of owner needs root.
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the file to another user";
    // Closes the directory again, so that the owner of the file is the only reason left to pass it
    // over.
    chmod((dir / "fido/golded").c_str(), 0755);
    ASSERT_EQ(chown(planted.c_str(), 65534, 65534), 0);
    EXPECT_EQ(FindGoldedCfg(ProgramDir), own) << "another user's file";
}

// Read in pieces, keeping only the lines used: what stands past 64 MiB is
// not read, with a note; a long line is cut, and the lines after it count.
TEST_F(GoldedCfgTest, HugeConfigurationIsReadToItsLimit) {
    // The line of 3 MiB is far over the length kept, and ImportEnd right after it shows that
    // reading picks up again at the next line.
    const std::string name = dir.Write("fido/golded.cfg", "EditCompletion \"a\" \"b\"\n" +
                                                              std::string(3 << 20, 'x') + "\nImportEnd end\n");
    // Growing the file with truncate fills it with zero bytes up to 70 MiB without writing them
    // out, so the test stays quick.
    ASSERT_EQ(truncate(name.c_str(), 70 << 20), 0);
    {
        // Appended behind the 70 MiB, well past the limit. The block closes the stream, which
        // flushes these lines to disk before the import reads the file.
        std::ofstream out(name, std::ios::binary | std::ios::app);
        out << "\nEditCompletion \"past\" \"limit\"\n";
    }
    const std::vector<std::string> notes = ImportGoldedCfg(ProgramDir);
    EXPECT_EQ(Completions(), (std::vector<TWords>{{"a", "b"}}));
    EXPECT_EQ(ImportEnd, U"end");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "Palvor: only the first 64 MiB of " + name + " were read.");
}

}  // namespace
