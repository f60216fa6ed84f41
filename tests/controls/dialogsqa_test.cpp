// Faults found by trying the dialogs in a terminal, each kept from coming back.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/controls/filedialogfixture.h"

namespace {

// Names keep their case and are listed in byte order, so a name in small
// letters can stand below the focused one although its letter comes first.
TEST_F(FileDialogTest, FirstLetterSearchFindsANameInSmallLettersBelowTheFocus) {
    TTestDir letters;
    for (const char* n : {"Mike", "alpha", "zulu"}) letters.Write(n, "");
    StartDir = letters.Path();
    Open();
    dialog->FileList->Select();
    TDirEntryList& list = *dialog->FileList;
    ASSERT_EQ(list.Range, 3);  // Mike alpha zulu
    struct TStep { char key; int focused; };
    const std::vector<TStep> steps = {{'a', 1}, {'m', 0}, {'A', 1}, {'z', 2}, {'a', 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(1, s.key));
        Type(std::string(1, s.key));
        EXPECT_EQ(list.Focused, s.focused);
    }
}

}  // namespace
