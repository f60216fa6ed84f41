/*
 * Drives the file dialog in two ways and checks the name it hands back, what its lists and
 * description pane show, and where the focus goes. The modal tests queue all their keys first and
 * then call ExecuteDialog, which returns once the dialog has closed and leaves the name in a
 * string. The others put the dialog on the desktop with Open, hand it events one at a time and
 * look at its fields or its screen cells. ShownFiles, ShownDirs and DialogRow read the screen
 * buffer, so a test redraws after an event before it calls them. StartDir, ProgramDir and the
 * current directory are shared by the whole process: a test sets them before opening, and the
 * fixture puts them back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/filenames.h"
#include "tests/controls/filedialogfixture.h"

namespace {

// The fixture writes this name to disk in UTF-8, while typed text and the rows read back are
// CP866, so a match also proves the conversion.
const std::string kLetter = "\x8F\xA8\xE1\xEC\xAC\xAE.txt";  // "Письмо.txt" in CP866

using TStrings = std::vector<std::string>;

struct TAcceptCase {
    const char* name;
    // A step is compared as a whole, so "N" inside "NewName.TXT" is plain text. "\x19" is Ctrl-Y,
    // which empties the field, and a leading '@' becomes the test directory.
    std::vector<std::string> script;  // text typed, or "\r" Enter, "\x1b" Esc, "N" Alt-N
    std::uint16_t command;
    // Compared for cmOK only; after a cancel the name is not looked at.
    std::string result;               // "@" stands for the test directory
    TStrings errors;
};

TEST_F(FileDialogTest, AcceptPaths) {
    // Entering a directory or giving a mask moves the focus to a list, so those scripts press
    // Alt-N before typing the next name. In the failing cases the second Enter closes the error
    // box and Esc then cancels the dialog.
    const std::vector<TAcceptCase> cases = {
        {"a file in the start directory is its bare name", {"notes.txt", "\r"}, cmOK, "notes.txt", {}},
        {"a new name keeps the case typed", {"NewName.TXT", "\r"}, cmOK, "NewName.TXT", {}},
        {"a file in a subdirectory gets its path", {"sub/Inner.txt", "\r"}, cmOK, "@/sub/Inner.txt", {}},
        {"an absolute path", {"@/sub/deeper/x.pal", "\r"}, cmOK, "@/sub/deeper/x.pal", {}},
        {"a directory is entered, then a name in it",
         {"sub", "\r", "N", "Inner.txt", "\r"}, cmOK, "@/sub/Inner.txt", {}},
        {"a trailing slash names the directory", {"sub/", "\r", "N", "q.txt", "\r"}, cmOK, "@/sub/q.txt", {}},
        {"two dots go back up", {"sub", "\r", "N", "../notes.txt", "\r"}, cmOK, "notes.txt", {}},
        {"a mask lists and the dialog stays", {"*.pal", "\r", "N", "Zeta.pal", "\r"}, cmOK, "Zeta.pal", {}},
        {"an empty name lists the directory", {"\x19", "\r", "N", "notes.txt", "\r"}, cmOK, "notes.txt", {}},
        {"Cyrillic names are file names", {kLetter, "\r"}, cmOK, kLetter, {}},
        {"a file already there is taken whatever its name", {"a b.txt", "\r"}, cmOK, "a b.txt", {}},
        {"a missing directory", {"nosuch/x.txt", "\r", "\r", "\x1b"}, cmCancel, "", {"Invalid Directory"}},
        {"a question mark", {"bad?name", "\r", "\r", "\x1b"}, cmCancel, "", {"Invalid Filename"}},
        {"a drive letter", {"c:x.txt", "\r", "\r", "\x1b"}, cmCancel, "", {"Invalid Filename"}},
        {"a new name with a blank", {"x y.txt", "\r", "\r", "\x1b"}, cmCancel, "", {"Invalid Filename"}},
        {"after an error the name can be mended",
         {"bad?name", "\r", "\r", "\x19", "good.txt", "\r"}, cmOK, "good.txt", {"Invalid Filename"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One terminal serves all the cases, so messages noted for an earlier one must go first.
        terminal.shown.clear();
        // The whole script is queued before the dialog runs, because ExecuteDialog does not return
        // to the test between keys.
        for (const std::string& step : c.script) {
            if (step == "\r") terminal.PushKey(kbEnter);
            else if (step == "\x1b") terminal.PushKey(kbEsc);
            else if (step == "\x19") terminal.PushKey(kbCtrlY);
            else if (step == "N") terminal.PushKey(kbAltN);
            else if (step[0] == '@') terminal.PushText(dir.Path() + step.substr(1));
            else terminal.PushText(step);
        }
        std::string name = "*.*";
        const std::uint16_t command =
            app.ExecuteDialog(new TPickFileDialog("Open a File", "~O~pen", "*"), &name);
        EXPECT_EQ(command, c.command);
        std::string expected = c.result;
        if (!expected.empty() && expected[0] == '@') expected = dir.Path() + expected.substr(1);
        if (c.command == cmOK) {
            EXPECT_EQ(name, expected);
        }
        EXPECT_EQ(terminal.shown, c.errors);
        // A key left over would mean the dialog closed sooner than the script expects, and it
        // would also leak into the next case.
        EXPECT_EQ(terminal.QueuedEvents(), 0u);
        EXPECT_EQ(std::filesystem::current_path().string(), dir.Path()) << "back in the start directory";
    }
}

TEST_F(FileDialogTest, ChoosingFromTheListKeepsTheCaseOnDisk) {
    // The list opens on its first entry in byte order, where capitals precede small letters, so
    // Enter takes "Readme.TXT".
    terminal.PushKey(kbTab);   // the history button takes no focus: the file list
    terminal.PushKey(kbEnter);
    std::string name;
    ASSERT_EQ(app.ExecuteDialog(new TPickFileDialog("Open a File", "~O~pen", "*"), &name), cmOK);
    EXPECT_EQ(name, "Readme.TXT");
}

TEST_F(FileDialogTest, AcceptBroadcastsTheDirectory) {
    terminal.PushText("sub/Inner.txt");
    terminal.PushKey(kbEnter);
    std::string name;
    ASSERT_EQ(app.ExecuteDialog(new TPickFileDialog("Save File As", "~O~k", "*"), &name), cmOK);
    // The whole vector is compared: exactly one broadcast, carrying the directory without the file
    // name or a closing slash.
    EXPECT_EQ(spy->dirs, TStrings{dir / "sub"});
}

TEST_F(FileDialogTest, OpeningErasesTheClipboardFile) {
    // Written before Open, since opening is what must remove it from ProgramDir, which the fixture
    // has set to "prog/" in the test directory.
    dir.Write("prog/Block.tmp", "clip");
    Open();
    EXPECT_FALSE(std::filesystem::exists(dir / "prog/Block.tmp"));
}

TEST_F(FileDialogTest, ListingRules) {
    Open();
    // ShownFiles reads 13 cells a row, so "averyverylongfilename.txt" comes back as
    // "averyverylong". The blank in "a b.txt" sorts before 'v', and the Cyrillic name comes last
    // because its bytes are above ASCII.
    EXPECT_EQ(ShownFiles(), (TStrings{"Readme.TXT", "Zeta.pal", "a b.txt", "averyverylong", "notes.txt", kLetter}))
        << "hidden names, the pipe and the directories are left out; a long name is cut to the column";
    EXPECT_EQ(ShownDirs(), (TStrings{"..", "Mixed", "prog", "sub"}));
    EXPECT_EQ(DialogRow(3, 4, 27).substr(0, 4), "*.* ");
    EXPECT_EQ(dialog->Mask, dir / "*.*");
}

TEST_F(FileDialogTest, MasksIgnoreCase) {
    Open("PAL");
    EXPECT_EQ(ShownFiles(), TStrings{"Zeta.pal"});
    dialog->NameLine->SetText(U"*.txt");
    Accept();
    app.Redraw();
    EXPECT_EQ(ShownFiles(), (TStrings{"Readme.TXT", "a b.txt", "averyverylong", "notes.txt", kLetter}));
    EXPECT_EQ(dialog->Ext, "txt");
    EXPECT_EQ(dialog->current, dialog->FileList) << "the focus goes to the files";
    EXPECT_EQ(dialog->NameLine->Data, U"Readme.TXT") << "and the name field follows it";

    // The previous mask left the focus in the file list, so the name field is selected again
    // before the next one.
    dialog->NameLine->Select();
    dialog->NameLine->SetText(U"*.xyz");
    Accept();
    EXPECT_EQ(dialog->current, dialog->DirList) << "no files: the focus goes to the directories";
    EXPECT_EQ(dialog->NameLine->Data, U"../*.xyz") << "the first directory with the new extension";
}

TEST_F(FileDialogTest, ParentWithAPatternFromASubdirectory) {
    Open();
    dialog->NameLine->SetText(U"sub");
    Accept();
    app.Redraw();
    EXPECT_EQ(ShownFiles(), TStrings{"Inner.txt"});
    EXPECT_EQ(ShownDirs(), (TStrings{"..", "deeper"}));
    // The two dots count from "sub", the directory now listed. The mask must end up as a plain
    // path in the parent, with no ".." left in it.
    dialog->NameLine->SetText(U"../*.pal");
    Accept();
    app.Redraw();
    EXPECT_EQ(ShownFiles(), TStrings{"Zeta.pal"});
    EXPECT_EQ(dialog->Mask, dir / "*.pal");
}

TEST_F(FileDialogTest, ListsFollowTheFocusAndThePaneDescribesIt) {
    Open();
    dialog->DirList->Select();
    app.Redraw();
    EXPECT_EQ(dialog->NameLine->Data, U"../*.*") << "the focused directory with the mask";
    const std::string dirInfo = DialogRow(17);
    EXPECT_EQ(dirInfo.substr(2, 2), "..");
    EXPECT_EQ(dirInfo.substr(15, 9), "Directory");
    // The pane starts at dialog column 1, so its column 38 is dialog column 39: the hours fill 39
    // and 40 and the colon stands at 41.
    EXPECT_EQ(dirInfo.substr(41, 1), ":") << dirInfo;  // hh:mm from column 38 of the pane
    Send(kbDown);
    app.Redraw();
    EXPECT_EQ(dialog->NameLine->Data, U"Mixed/*.*");

    dialog->FileList->Select();
    Send(kbDown);  // notes.txt is further down; Zeta.pal has 256 bytes
    app.Redraw();
    EXPECT_EQ(dialog->NameLine->Data, U"Zeta.pal");
    const std::string fileInfo = DialogRow(17);
    EXPECT_EQ(fileInfo.substr(2, 12), "Zeta.pal    ");
    EXPECT_EQ(fileInfo.substr(15, 3), "256");
    EXPECT_EQ(fileInfo.substr(29, 1), "-");
    EXPECT_NE(DialogRow(16).find(dir.Path()), std::string::npos) << "row 0 shows the mask";
}

TEST_F(FileDialogTest, RightAndLeftMoveBetweenControlsOutsideTheNameField) {
    Open();
    // The dialog opens with the focus in the name field, which uses the arrow itself; only from
    // the lists does the key change the control.
    Send(kbRight);
    EXPECT_EQ(dialog->current, dialog->NameLine) << "inside the name field Right moves the cursor";
    dialog->FileList->Select();
    Send(kbRight);
    EXPECT_EQ(dialog->current, dialog->DirList);
    Send(kbLeft);
    EXPECT_EQ(dialog->current, dialog->FileList);
}

TEST_F(FileDialogTest, FirstLetterSearch) {
    TTestDir letters;
    for (const char* n : {"Alpha", "Mike", "mango", "Zulu", "zeta"}) letters.Write(n, "");
    StartDir = letters.Path();
    Open();
    dialog->FileList->Select();
    TDirEntryList& list = *dialog->FileList;
    ASSERT_EQ(list.Range, 5);  // Alpha Mike Zulu mango zeta, in byte order
    struct TStep { char key; int focused; };
    // The search starts below the focused entry and wraps to the top. From Alpha (0), 'm' finds
    // Mike (1), then mango (3), then wraps to Mike again.
    const std::vector<TStep> steps = {
        {'m', 1},  // the next name starting with M, either case
        {'m', 3},
        {'m', 1},  // none after mango: from the top
        {'Z', 2},
        {'a', 0},  // A is before Z: from the top
        {'5', 0},  // no such name: the key is used up all the same
        {'z', 2},
        {'z', 4},
        {'m', 1},  // M is before z: from the top
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(1, s.key));
        // The event is built here instead of going through Type, because the test must see
        // afterwards that the dialog has cleared it.
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = static_cast<std::uint8_t>(s.key);
        dialog->HandleEvent(e);
        EXPECT_EQ(e.what, evNothing);
        EXPECT_EQ(list.Focused, s.focused);
    }
    EXPECT_EQ(dialog->NameLine->Data, U"Mike") << "the name field follows";
}

TEST_F(FileDialogTest, FirstLetterSearchScrollsTheFoundEntryIntoView) {
    TTestDir many;
    // The leading zero makes byte order equal number order; without it "f2" would sort after
    // "f19". The files take places 0 to 19 and "g.txt" takes 20.
    for (int i = 0; i < 20; ++i) many.Write("f" + std::string(i < 10 ? "0" : "") + std::to_string(i), "");
    many.Write("g.txt", "");
    StartDir = many.Path();
    Open();
    dialog->FileList->Select();
    Type("g");
    EXPECT_EQ(dialog->FileList->Focused, 20);
    // The list shows nine rows, so with entry 20 at the bottom the top one is 20 - 8 = 12.
    EXPECT_EQ(dialog->FileList->TopItem, 12) << "found below: the bottom row";
    Type("f");
    EXPECT_EQ(dialog->FileList->Focused, 0);
    EXPECT_EQ(dialog->FileList->TopItem, 0) << "found from the top: the top row";
}

TEST_F(FileDialogTest, AnUnreadableDirectoryListsNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every directory";
    std::filesystem::create_directories(dir / "closed");
    // Execute permission alone lets the directory be entered but not read, so the dialog gets in
    // and the listing is what fails. Even ".." is then missing.
    chmod((dir / "closed").c_str(), 0100);
    Open();
    dialog->NameLine->SetText(U"closed");
    Accept();
    app.Redraw();
    EXPECT_TRUE(ShownFiles().empty());
    EXPECT_TRUE(ShownDirs().empty());
    // Gives back read and write permission so the tree can be cleared away. The checks above are
    // EXPECTs, which do not leave the test, so this line is reached even when they fail.
    chmod((dir / "closed").c_str(), 0700);
}

TEST(DirLists, AMissingDirectoryGivesEmptyLists) {
    TDirLists lists;
    // An entry put in beforehand shows that a failed read empties the lists rather than leaving
    // them as they were.
    lists.Files.push_back({});
    EXPECT_FALSE(ReadDirLists("/nonexistent-palvor-dir", "*.*", lists));
    EXPECT_TRUE(lists.Files.empty() && lists.Dirs.empty());
}

TEST_F(FileDialogTest, AStartDirectoryThatIsGoneStillOpens) {
    StartDir = dir / "gone";
    // With StartDir missing the dialog falls back to the current directory, so that is set to a
    // known place first.
    std::filesystem::current_path(dir.Path());
    Open();
    EXPECT_EQ(dialog->Mask, dir / "*.*");
}

struct TMaskCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(FileMasks, Matching) {
    // A closing ".*" also matches a name without a dot, '*' may run across dots, and a pattern
    // must reach the end of the name: "*.pal" refuses "x.pal.bak".
    const std::vector<TMaskCase> cases = {
        {"notes.txt", "*.*", true},
        {"Makefile", "*.*", true},
        {"Readme.TXT", "*.txt", true},
        {"x.pal", "*.PAL", true},
        {"x.pal.bak", "*.pal", false},
        {"arc.tar.gz", "*.gz", true},
        {"readme", "readme.*", true},
        {"note1.txt", "note?.txt", true},
        {"note12.txt", "note?.txt", false},
        {"\xA0\xA1.txt", "\x80*.TXT", true},  // Cyrillic а matches А
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    // DirectoryPattern keeps the part before the dot and opens up the extension. PatternExtension
    // takes everything after the first dot, and a pattern without a dot gives "*".
    EXPECT_EQ(DirectoryPattern("a*.txt"), "a*.*");
    EXPECT_EQ(PatternExtension("*.tar.gz"), "tar.gz");
    EXPECT_EQ(PatternExtension("*"), "*");
}

}  // namespace
