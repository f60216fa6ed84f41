#pragma once

// What a file was when the program last read or wrote it, to tell whether
// someone else has changed it on disk since.

#include <cstdint>
#include <string>

struct TFileIdentity {
    bool Exists = false;  // something stands under the name (through links)
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNs = 0;  // last modification, nanoseconds
    bool Link = false;            // the name itself is a symbolic link
    std::string LinkTarget;       // what it points to, as written in the link

    bool operator==(const TFileIdentity&) const = default;
};

// The identity of the file name (CP866) stands for now.
TFileIdentity FileIdentityOf(const std::string& name);

// A file by its full name, as it was when last read or written.
struct TKnownFile {
    std::string Name;  // full name (ExpandPath); empty: none known
    TFileIdentity Identity;
};

// The file is known and name stands for it, but what is on disk now is not
// what was known: replaced, rewritten, turned into a link. A file that has
// gone away is no change (writing it loses nothing).
bool ChangedOnDisk(const TKnownFile& known, const std::string& name);

// known := name as it is on disk now.
void RememberFile(TKnownFile& known, const std::string& name);
