#pragma once

// The layering rule of the source tree, checked from the includes: a file
// may include only from its own library and the libraries below it. The
// linker cannot see header-only or inline uses, so the includes are read.

#include <string>
#include <vector>

// One library: its rank (0 the lowest), the folders its sources are in,
// and the libraries below it that it must not use all the same (the
// document knows neither the terminal nor the views).
struct TLayer {
    std::string Library;
    std::vector<std::string> Folders;
    std::vector<std::string> Shunned = {};
};

// The libraries from the lowest up.
const std::vector<TLayer>& ProgramLayers();

// An include that points up, or to a library the file's own shuns:
// "folder/file.cpp:line includes "x/y.h" (app above editor)".
struct TUpwardInclude {
    std::string File;  // relative to the tree's root
    int Line = 0;
    std::string Included;
    std::string Text;  // the whole report line
};

// Every upward or shunned include in the sources (.h, .cpp) of the layers' folders
// below root. Includes of folders that belong to no layer are not judged.
std::vector<TUpwardInclude> FindUpwardIncludes(const std::string& root, const std::vector<TLayer>& layers);
