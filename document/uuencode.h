#pragma once

// UU-encoding of a file for Paste As UUE: the whole text the clipboard file
// receives, ready to be pasted at the cursor. Pure: no file is touched.

#include <string>

// The UU-encoded form of `data` (the bytes of the file `path`), framed as
// the editor sends files: CR LF, "section 1 of file NAME <DudUziv By
// Palvor>", CR LF, "begin 644 NAME", then one CR LF and data line per 45
// bytes (the last line carries the remainder; an empty file has no data
// line), CR LF "`" CR LF "end" CR LF. NAME is path without its directory.
// A six-bit value of 0 is written as "`", never as a blank.
std::string EncodeUue(const std::string& data, const std::string& path);

// One data line (without its line end) for up to 45 bytes: the length
// character (32 + size) and four characters per three bytes, the missing
// bytes of the last group taken as 0.
std::string UueLine(const std::string& chunk);
