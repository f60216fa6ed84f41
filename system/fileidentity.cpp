/*
 * Takes a snapshot of a file's metadata with FileIdentityOf, stores it in RememberFile and
 * compares it with a fresh one in ChangedOnDisk. The contents are not read.
 */
#include "system/fileidentity.h"

#include <sys/stat.h>
#include <unistd.h>

#include "system/files.h"

TFileIdentity FileIdentityOf(const std::string& name) {
    TFileIdentity id;
    const std::string local = NameToLocale(name);
    if (local.empty()) return id;
    struct stat st;
    if (lstat(local.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        id.Link = true;
        // Some links, such as those in /proc, report size 0, so 256 bytes are assumed for them.
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = readlink(local.c_str(), target.data(), target.size());
        target.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        id.LinkTarget = target;
    }
    // Now the link is followed. A dangling one returns here with Exists false but Link and
    // LinkTarget filled in.
    if (stat(local.c_str(), &st) != 0) return id;
    id.Exists = true;
    id.Device = static_cast<std::uint64_t>(st.st_dev);
    id.Inode = static_cast<std::uint64_t>(st.st_ino);
    id.Size = static_cast<std::uint64_t>(st.st_size);
    id.ModifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}

bool ChangedOnDisk(const TKnownFile& known, const std::string& name) {
    // Both names are compared in full form, so a relative name matches as long as it leads to the
    // same path.
    if (known.Name.empty() || ExpandPath(name) != known.Name) return false;
    const TFileIdentity now = FileIdentityOf(name);
    // A dangling link swapped in is a change all the same.
    if (!now.Exists && !now.Link) return false;
    return now != known.Identity;
}

void RememberFile(TKnownFile& known, const std::string& name) {
    // The empty name is handled apart because ExpandPath would turn it into the current directory.
    known.Name = name.empty() ? std::string() : ExpandPath(name);
    known.Identity = known.Name.empty() ? TFileIdentity() : FileIdentityOf(name);
}
