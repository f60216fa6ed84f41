/*
 * Checks the include rule on the real source tree and then on a small made-up tree whose
 * violations are known. The first test wants an empty list and prints the reports if there are
 * any. The second shows that the check does find violations, so that the empty list of the first
 * means something.
 */
#include "tests/layering/includecheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/sourcefile.h"
#include "tests/support/tempdir.h"

namespace {

std::string Reports(const std::vector<TUpwardInclude>& found) {
    std::string text;
    for (const TUpwardInclude& up : found) text += up.Text + "\n";
    return text;
}

}  // namespace

TEST(Layering, NoSourceIncludesALibraryAboveItsOwn) {
    const auto found = FindUpwardIncludes(SourceFile(""), ProgramLayers());
    EXPECT_TRUE(found.empty()) << Reports(found);
}

// A small tree with one include of each kind: the check must flag exactly
// the ones that point up, and the document's include of the views, which
// stand below it but are shunned.
TEST(Layering, AnUpwardOrShunnedIncludeIsReported) {
    TTestDir tree;
    ASSERT_FALSE(tree.Path().empty());
    tree.Write("text/a.h", "#pragma once\n");
    tree.Write("state/b.cpp", "#include \"state/b.h\"\n#include \"text/a.h\"\n#include <string>\n");
    tree.Write("editor/c.cpp", "#include \"document/d.h\"\n#include \"ui/view.h\"\n");
    tree.Write("document/d.h", "// #include \"app/x.h\" only in a comment\n #  include \"controls/list.h\"\n");
    tree.Write("document/e.cpp", "#include \"state/config.h\"\n#include \"ui/view.h\"\n");
    // tests is not in the layer table, so its include is passed over; terminal ranks above system
    // and is reported.
    tree.Write("system/p.cpp", "#include \"terminal/keys.h\"\n#include \"tests/support/x.h\"\n");

    const auto found = FindUpwardIncludes(tree.Path(), ProgramLayers());
    ASSERT_EQ(found.size(), 3u) << Reports(found);
    std::vector<std::string> files;
    for (const TUpwardInclude& up : found) files.push_back(up.File + ":" + std::to_string(up.Line));
    // The directory walk has no fixed order, so the list is sorted before it is compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"document/d.h:2", "document/e.cpp:2", "system/p.cpp:1"}));
    for (const TUpwardInclude& up : found) {
        if (up.File == "document/e.cpp") {
            EXPECT_NE(up.Text.find("ui shunned by document"), std::string::npos) << up.Text;
        }
    }
}
