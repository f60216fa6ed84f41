// The bracketed paste of the key parser: the bytes between CSI 200 ~ and
// CSI 201 ~ (xterm "Bracketed Paste Mode") become one evPaste event.

#include "terminal/keyparser.h"

#include "text/unicode.h"

namespace {

// What ends a bracketed paste.
constexpr char kPasteEnd[] = "\x1b[201~";
constexpr std::size_t kPasteEndLength = sizeof kPasteEnd - 1;

}  // namespace

// A byte of a bracketed paste: kept (within kMaxPaste) until the end
// marker has come whole. A partly matched marker that breaks off was text;
// the marker holds ESC only at its start, so only this byte can begin it
// anew.
void TKeyParser::PasteByte(std::uint8_t byte) {
    const char c = static_cast<char>(byte);
    if (c == kPasteEnd[pasteEndMatched_]) {
        if (++pasteEndMatched_ == kPasteEndLength) FinishPaste();
        return;
    }
    KeepPasted(std::string(kPasteEnd, pasteEndMatched_));
    pasteEndMatched_ = 0;
    if (c == kPasteEnd[0]) pasteEndMatched_ = 1;
    else KeepPasted(std::string(1, c));
}

void TKeyParser::PasteTimedOut() {
    KeepPasted(std::string(kPasteEnd, pasteEndMatched_));
    FinishPaste();
}

void TKeyParser::KeepPasted(const std::string& bytes) {
    if (paste_.size() + bytes.size() > kMaxPaste) pasteTooLong_ = true;
    else paste_ += bytes;
}

// The paste as one event: its characters as they came, line ends and tabs
// kept, other control characters dropped (a combining mark after a line end
// stands on its own: it joins no control character).
void TKeyParser::FinishPaste() {
    TEvent e;
    e.what = evPaste;
    e.paste.tooLong = pasteTooLong_;
    TText& text = e.paste.text;
    text.reserve(paste_.size());
    decoder_->Reset();
    for (std::size_t i = 0; i < paste_.size(); ++i) {
        switch (decoder_->Feed(static_cast<std::uint8_t>(paste_[i]))) {
        case TCharDecoder::TResult::Char: {
            const char32_t c = decoder_->Value();
            if (c == '\r' || c == '\n' || c == '\t') text += c;
            else if (c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)) AppendCodePoint(text, c);
            break;
        }
        case TCharDecoder::TResult::Cut: --i; break;   // read the byte again as a new start
        default: break;
        }
    }
    decoder_->Reset();
    paste_.clear();
    pasteEndMatched_ = 0;
    pasteTooLong_ = false;
    state_ = TState::Ground;
    events_.push_back(std::move(e));
}
