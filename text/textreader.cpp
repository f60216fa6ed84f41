#include "text/textreader.h"

#include <utility>

namespace {

constexpr char EndOfText = '\x1A';
// A byte that ends a line or the text.
bool IsBreak(char c) { return c == '\r' || c == '\n' || c == EndOfText; }

}  // namespace

const char* LineEndBytes(TLineEnd lineEnd) { return lineEnd == TLineEnd::Lf ? "\n" : "\r\n"; }

TTextReader::TTextReader(std::size_t maxLength) : maxLength_(maxLength) {}

void TTextReader::Feed(std::string_view piece) {
    piece_ = piece;
    pos_ = 0;
}

void TTextReader::Finish() { finished_ = true; }

void TTextReader::Append(std::string_view bytes) {
    if (bytes.empty()) return;
    lineStarted_ = true;
    const std::size_t room = maxLength_ > current_.size() ? maxLength_ - current_.size() : 0;
    if (bytes.size() > room) currentCut_ = true;
    current_.append(bytes.substr(0, room));
}

bool TTextReader::Emit(std::string& line) {
    line = std::move(current_);
    current_.clear();
    lastCut_ = currentCut_;
    currentCut_ = false;
    lineStarted_ = false;
    ++lines_;
    return true;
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
        std::size_t end = pos_;
        while (end < piece_.size() && !IsBreak(piece_[end])) ++end;
        Append(piece_.substr(pos_, end - pos_));
        pos_ = end;
        if (pos_ == piece_.size()) break;
        const char c = piece_[pos_++];
        if (c == EndOfText) {
            endMarkLine_ = lines_ + 1;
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
    if (finished_ && lineStarted_ && !AtEndMark()) return Emit(line);
    return false;
}
