/*
 * Turns pieces of bytes into lines: the caller feeds a piece, then calls Next until it returns
 * false. An unfinished line stays in current_ across pieces, and a CR is remembered so that an LF
 * after it, even in the next piece, ends no second line. After the last piece, Finish lets Next
 * give out a last line that has no line end.
 */
#include "text/textreader.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr char EndOfText = '\x1A';
// The bytes that end a line or the text.
constexpr char Breaks[3] = {'\r', '\n', EndOfText};

}  // namespace

const char* LineEndBytes(TLineEnd lineEnd) { return lineEnd == TLineEnd::Lf ? "\n" : "\r\n"; }

TTextReader::TTextReader(std::size_t maxLength) : maxLength_(maxLength) {}

void TTextReader::Feed(std::string_view piece) {
    piece_ = piece;
    pos_ = 0;
    // The offsets belong to the old piece, so they must be forgotten with it.
    for (std::size_t& at : breakAt_) at = std::string_view::npos;
}

void TTextReader::Finish() { finished_ = true; }

void TTextReader::Append(std::string_view bytes) {
    if (bytes.empty()) return;
    lineStarted_ = true;
    // With a limit of 5 and 3 bytes held, 4 more bytes find room for 2, and the line counts as
    // cut.
    const std::size_t room = maxLength_ > current_.size() ? maxLength_ - current_.size() : 0;
    if (bytes.size() > room) currentCut_ = true;
    current_.append(bytes.substr(0, room));
}

bool TTextReader::Emit(std::string& line) {
    // Swapped, not moved: the two buffers go back and forth, so reading
    // allocates nothing per line.
    line.swap(current_);
    current_.clear();
    lastCut_ = currentCut_;
    currentCut_ = false;
    lineStarted_ = false;
    ++lines_;
    return true;
}

std::size_t TTextReader::NextBreak() {
    std::size_t end = piece_.size();
    for (std::size_t i = 0; i < std::size(Breaks); ++i) {
        std::size_t& at = breakAt_[i];
        if (at == std::string_view::npos || at < pos_) {
            const void* hit = std::memchr(piece_.data() + pos_, Breaks[i], piece_.size() - pos_);
            // An absent byte is noted as the piece's size, which spares further searches for it in
            // this piece.
            at = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - piece_.data()) : piece_.size();
        }
        end = std::min(end, at);
    }
    return end;
}

bool TTextReader::Next(std::string& line) {
    while (pos_ < piece_.size()) {
        if (AtEndMark()) {
            textAfterEndMark_ = true;
            pos_ = piece_.size();
            return false;
        }
        if (pendingCr_) {
            pendingCr_ = false;
            if (piece_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        const std::size_t end = NextBreak();
        Append(piece_.substr(pos_, end - pos_));
        pos_ = end;
        if (pos_ == piece_.size()) break;
        const char c = piece_[pos_++];
        if (c == EndOfText) {
            endMarkLine_ = lines_ + 1;
            // A mark at the start of a line yields no empty line. Bytes after the mark are noticed
            // only when the loop, or the next call, comes round again.
            if (lineStarted_) return Emit(line);
            continue;
        }
        if (!sawLineEnd_) {
            sawLineEnd_ = true;
            firstLineEnd_ = c == '\n' ? TLineEnd::Lf : TLineEnd::CrLf;
        }
        pendingCr_ = c == '\r';
        return Emit(line);
    }
    // Emit clears lineStarted_, so the last line is given only once.
    if (finished_ && lineStarted_ && !AtEndMark()) return Emit(line);
    return false;
}
