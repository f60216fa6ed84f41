#include "text/textreader.h"

namespace {

constexpr char EndOfText = '\x1A';

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

const char* LineEndBytes(TLineEnd lineEnd) { return lineEnd == TLineEnd::Lf ? "\n" : "\r\n"; }

TTextReader::TTextReader(const std::string& bytes, std::size_t maxLength)
    : bytes_(bytes), end_(bytes.find(EndOfText)), maxLength_(maxLength) {
    if (end_ == std::string::npos) end_ = bytes.size();
    for (std::size_t i = 0; i < end_; ++i) {
        if (bytes_[i] == '\n') {
            firstLineEnd_ = TLineEnd::Lf;
            break;
        }
        if (bytes_[i] == '\r') break;
    }
}

bool TTextReader::Next(std::string& line) {
    line.clear();
    lastCut_ = false;
    if (pos_ >= end_) return false;
    std::size_t stop = pos_;
    while (stop < end_ && !IsLineEnd(bytes_[stop])) ++stop;
    std::size_t length = stop - pos_;
    if (length > maxLength_) {
        length = maxLength_;
        lastCut_ = true;
    }
    line.assign(bytes_, pos_, length);
    pos_ = stop;
    if (pos_ < end_) {
        const bool cr = bytes_[pos_] == '\r';
        ++pos_;
        if (cr && pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
    }
    return true;
}
