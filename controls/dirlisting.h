#pragma once

// The two lists of the file dialog read from one directory: the files that
// match a pattern and the directories, each sorted by name in byte order.
// Names starting with "." are hidden as DOS hid its hidden files; ".." (the
// parent) stays. Only plain files are listed as files: devices, pipes and
// sockets are left out as DOS left out its system entries.

#include <string>
#include <vector>

#include "system/files.h"

struct TDirLists {
    std::vector<TDirEntry> Files;
    std::vector<TDirEntry> Dirs;
};

// Reads dir; false (both lists empty) when it cannot be read.
bool ReadDirLists(const std::string& dir, const std::string& pattern, TDirLists& lists);
