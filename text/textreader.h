#pragma once

// Splits the bytes of a text file (the message, GoldED's configuration)
// into lines, fed in pieces so that a file of any size is read with a
// bounded buffer. CR LF, a lone CR and a lone LF each end a line, so files
// written on DOS and on Unix read alike; the byte 1Ah ends the text
// wherever it stands. A line longer than the reader's limit is cut and the
// rest of it skipped.

#include <cstddef>
#include <string>
#include <string_view>

// How a file's lines end when it is written back.
enum class TLineEnd { CrLf, Lf };

// The bytes that end a line written with lineEnd.
const char* LineEndBytes(TLineEnd lineEnd);

class TTextReader {
public:
    explicit TTextReader(std::size_t maxLength);

    // Hands over the next piece of the text. Pre: Next has returned false
    // for the previous piece; piece outlives the calls of Next that read it.
    void Feed(std::string_view piece);
    // No piece follows: a last line without a line end can be taken.
    void Finish();

    // The next line (without its line end) into line; false when the pieces
    // so far hold no further whole line. A text that ends with a line end
    // has no empty line after it.
    bool Next(std::string& line);

    // The line last returned by Next was longer than the limit and was cut.
    bool LastCut() const { return lastCut_; }

    // How the first line end of the text ends: Lf for a lone LF, CrLf for
    // CR LF or a lone CR; Lf (the Unix line end) while none was seen.
    TLineEnd FirstLineEnd() const { return firstLineEnd_; }

    // The end mark 1Ah was reached: nothing after it is read. Its line
    // (1-based, counting the lines Next gave) and whether any byte followed
    // it in what was fed.
    bool AtEndMark() const { return endMarkLine_ > 0; }
    int EndMarkLine() const { return endMarkLine_; }
    bool TextAfterEndMark() const { return textAfterEndMark_; }

private:
    // The bytes of the line being read, as far as the limit takes them.
    void Append(std::string_view bytes);
    bool Emit(std::string& line);
    // Where the next byte from pos_ on that ends a line or the text stands
    // (the piece's size when none does).
    std::size_t NextBreak();

    std::size_t maxLength_;
    std::string_view piece_;
    std::size_t pos_ = 0;
    // Per breaking byte (CR, LF, 1Ah): where memchr last found it in the
    // piece, kept until pos_ passes it, so that every byte is searched
    // about once whichever line ends the text has; npos: not searched yet.
    std::size_t breakAt_[3] = {std::string_view::npos, std::string_view::npos, std::string_view::npos};
    std::string current_;
    bool lineStarted_ = false;
    bool currentCut_ = false;
    bool lastCut_ = false;
    bool pendingCr_ = false;  // a CR ended the last piece: an LF opening the next belongs to it
    bool finished_ = false;
    bool sawLineEnd_ = false;
    int lines_ = 0;
    int endMarkLine_ = 0;
    bool textAfterEndMark_ = false;
    TLineEnd firstLineEnd_ = TLineEnd::Lf;
};
