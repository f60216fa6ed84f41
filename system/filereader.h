#pragma once

// A file read from its start in pieces, so that reading a file of any size
// needs no more memory than one piece. Owns the open descriptor.

#include <cstddef>
#include <string>

class TFileReader {
public:
    // Opens the file (a CP866 name) for reading; Open() tells whether it
    // worked.
    explicit TFileReader(const std::string& name);
    ~TFileReader();
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;

    bool Open() const { return fd_ >= 0; }

    // The next piece of at most `limit` bytes into piece (replacing what it
    // held); an empty piece at the end of the file. False on a read error.
    bool Read(std::string& piece, std::size_t limit);

private:
    int fd_ = -1;
};
