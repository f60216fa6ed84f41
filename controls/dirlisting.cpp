/*
 * Reads a directory once and deals its entries out to two sorted lists. Both lists are emptied
 * before the read, so a failure leaves no old entries behind. An entry is moved out only after its
 * tests, as its name is needed until then.
 */
#include "controls/dirlisting.h"

#include <algorithm>

#include "controls/filenames.h"

namespace {

bool Hidden(const std::string& name) { return !name.empty() && name[0] == '.' && name != ".."; }

void SortByName(std::vector<TDirEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const TDirEntry& a, const TDirEntry& b) {
                  // Compares as unsigned because plain char may be signed, which would sort bytes
                  // from 0x80 up before the ASCII letters.
                  return std::lexicographical_compare(
                      a.Name.begin(), a.Name.end(), b.Name.begin(), b.Name.end(),
                      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
              });
}

}  // namespace

bool ReadDirLists(const std::string& dir, const std::string& pattern, TDirLists& lists) {
    lists.Files.clear();
    lists.Dirs.clear();
    std::vector<TDirEntry> entries;
    if (!ListDirectory(dir, entries)) return false;
    // Directories are held only to the part before the first dot: "A*.PAL" becomes "A*.*" for
    // them.
    const std::string dirPattern = DirectoryPattern(pattern);
    for (TDirEntry& e : entries) {
        if (Hidden(e.Name)) continue;
        if (e.Directory) {
            if (e.Name == ".." || MatchesMask(e.Name, dirPattern)) lists.Dirs.push_back(std::move(e));
        } else if (e.Regular && MatchesMask(e.Name, pattern)) {
            lists.Files.push_back(std::move(e));
        }
    }
    SortByName(lists.Files);
    SortByName(lists.Dirs);
    return true;
}
