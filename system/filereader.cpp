#include "system/filereader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/files.h"

// Only a regular file is read: a pipe without a writer would block the
// editor, a device could stream without end.
TFileReader::TFileReader(const std::string& name)
    : fd_(name.empty() ? -1 : open(NameToLocale(name).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat st;
    if (fd_ >= 0 && (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd_);
        fd_ = -1;
    }
}

TFileReader::~TFileReader() {
    if (fd_ >= 0) close(fd_);
}

bool TFileReader::Read(std::string& piece, std::size_t limit) {
    piece.resize(limit);
    while (fd_ >= 0) {
        const ssize_t n = read(fd_, piece.data(), limit);
        if (n < 0 && errno == EINTR) continue;
        piece.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return n >= 0;
    }
    piece.clear();
    return false;
}
