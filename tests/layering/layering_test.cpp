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
// the one that points up, including one from a folder that shares its
// library with others.
TEST(Layering, AnUpwardIncludeIsReported) {
    TTestDir tree;
    ASSERT_FALSE(tree.Path().empty());
    tree.Write("text/a.h", "#pragma once\n");
    tree.Write("state/b.cpp", "#include \"state/b.h\"\n#include \"text/a.h\"\n#include <string>\n");
    tree.Write("commands/c.cpp", "#include \"document/d.h\"\n#include \"exec/e.h\"\n");
    tree.Write("document/d.h", "// #include \"app/x.h\" only in a comment\n #  include \"controls/list.h\"\n");
    tree.Write("system/p.cpp", "#include \"state/config.h\"\n#include \"tests/support/x.h\"\n");

    const auto found = FindUpwardIncludes(tree.Path(), ProgramLayers());
    ASSERT_EQ(found.size(), 2u) << Reports(found);
    std::vector<std::string> files{found[0].File, found[1].File};
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"document/d.h", "system/p.cpp"}));
    for (const TUpwardInclude& up : found) EXPECT_EQ(up.Line, up.File == "document/d.h" ? 2 : 1) << up.Text;
}
