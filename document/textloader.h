#pragma once

// Reading a text file into lines of text with bounded memory: the bytes
// come in pieces, at most the lines that will be kept are held, and what
// does not fit is only counted. The file's character set is settled on
// the bytes of the kept lines (ContentCharset) before they are decoded, so
// the length limit counts columns, not bytes.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "text/text.h"
#include "text/textreader.h"

struct TLoadedText {
    std::vector<TText> Lines;        // a tab read as one blank
    std::string Charset;             // the set the bytes were read in
    TLineEnd LineEnd = TLineEnd::Lf; // the first line end; Lf when there was none
    int LinesLeftOut = 0;            // lines past the limits, not kept
    std::size_t ReadStopped = 0;     // bytes read when reading stopped before the end; 0: read whole
    int LinesCut = 0;                // lines wider than the limit, cut
    std::size_t BytesReplaced = 0;   // bytes that were no character of the set, read as U+FFFD
    int EndMarkLine = 0;             // the line of a 1Ah that text followed; 0: none
    // Nothing of the file was left out, cut or replaced.
    bool Complete() const {
        return LinesLeftOut == 0 && ReadStopped == 0 && LinesCut == 0 && BytesReplaced == 0 && EndMarkLine == 0;
    }
};

// Fills piece with the next bytes of the file (an empty piece at its end);
// false on a read error.
using TPieceSource = std::function<bool(std::string& piece)>;

struct TLoadLimits {
    std::size_t MaxLines = 0;
    std::size_t MaxLength = 0;        // columns of a kept line
    std::size_t MaxBytes = 16u << 20; // the file's bytes the kept lines may take in all
    // Bytes read beyond what the kept lines can take, to count the lines
    // left out; then reading stops, so a file of any size loads as fast.
    std::size_t LookAhead = 4u << 20;
};

// Reads the whole text from source, in the set `chosen` (overruled by the
// content unless `forced`). False on a read error; out is then incomplete.
bool LoadText(const TPieceSource& source, const TLoadLimits& limits, const std::string& chosen, bool forced,
              TLoadedText& out);

// The user's message for what a load left out, cut or replaced, lines
// separated by "\n"; empty for a complete text. maxLength is the width
// limit of the load.
std::string LoadReport(const TLoadedText& text, std::size_t maxLength);
