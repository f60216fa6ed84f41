#pragma once

// Whole reads and writes on an open descriptor, retried after a signal.

#include <string>
#include <string_view>

// Writes all of bytes at the descriptor's offset; false on any short or
// failed write.
bool WriteAll(int fd, std::string_view bytes);

// Reads from the offset to the end into out (replacing it); false on a read
// error.
bool ReadAll(int fd, std::string& out);

// Flushes a directory's entries to disk (a file created or renamed in it).
void SyncDirectory(const std::string& localDir);
