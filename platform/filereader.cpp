/*
 * Hands out a file in pieces of at most a given size through one descriptor, opened by the
 * constructor and closed by the destructor.
 */
#include "platform/filereader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

TFileReader::TFileReader(const std::string& name)
    : fd_(name.empty() ? -1 : open(NameToLocale(name).c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC)) {}

TFileReader::~TFileReader() {
    if (fd_ >= 0) close(fd_);
}

bool TFileReader::Read(std::string& piece, std::size_t limit) {
    piece.resize(limit);
    while (fd_ >= 0) {
        const ssize_t n = read(fd_, piece.data(), limit);
        if (n < 0 && errno == EINTR) continue;
        // At the end of the file the piece is empty and the result still true; only an error gives
        // false.
        piece.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return n >= 0;
    }
    piece.clear();
    return false;
}
