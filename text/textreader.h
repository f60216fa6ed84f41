#pragma once

// Splits the bytes of a text file (the message, GoldED's configuration)
// into lines. CR LF, a lone CR and a lone LF each end a line, so files
// written on DOS and on Unix read alike; the byte 1Ah ends the text
// wherever it stands. A line longer than the reader's limit is cut and the
// rest of it skipped.

#include <cstddef>
#include <string>

// How a file's lines end when it is written back.
enum class TLineEnd { CrLf, Lf };

// The bytes that end a line written with lineEnd.
const char* LineEndBytes(TLineEnd lineEnd);

class TTextReader {
public:
    // Pre: bytes outlives the reader.
    TTextReader(const std::string& bytes, std::size_t maxLength);

    // The next line (without its line end) into line; false at the end of
    // the text. A text that ends with a line end has no empty line after it.
    bool Next(std::string& line);

    // The line last returned by Next was longer than the limit and was cut.
    bool LastCut() const { return lastCut_; }

    // How the first line of the text ends: Lf for a lone LF, CrLf for CR LF
    // or a lone CR, and CrLf when the text has no line end at all.
    TLineEnd FirstLineEnd() const { return firstLineEnd_; }

private:
    const std::string& bytes_;
    std::size_t end_;
    std::size_t pos_ = 0;
    std::size_t maxLength_;
    bool lastCut_ = false;
    TLineEnd firstLineEnd_ = TLineEnd::CrLf;
};
