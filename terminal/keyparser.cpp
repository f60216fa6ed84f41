#include "terminal/keyparser.h"

#include <optional>


namespace {

constexpr std::uint8_t kEsc = 0x1B;

bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool IsParamOrIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }

// The modifier state of an xterm modifier parameter: 1 + (Shift 1, Alt 2,
// Ctrl 4, Meta 8); Meta counts as Alt. Absent or out of range: none.
std::uint8_t ModifiersOf(int param) {
    if (param < 2 || param > 16) return 0;
    const int bits = param - 1;
    std::uint8_t m = 0;
    if (bits & 1) m |= kbLeftShift;
    if (bits & (2 | 8)) m |= kbAltShift;
    if (bits & 4) m |= kbCtrlShift;
    return m;
}

// The parameters of a CSI body like "1;5" or "<0;12;3": numbers split at
// ';' (sub-parameters after ':' ignored), -1 where a number is missing.
// The leading private marker, if any, goes to `marker`.
std::vector<int> ParseParams(const std::string& body, char& marker) {
    std::vector<int> params;
    std::size_t i = 0;
    marker = 0;
    if (!body.empty() && body[0] >= '<' && body[0] <= '?') marker = body[i++];
    int value = -1;
    bool sub = false;
    for (; i < body.size(); ++i) {
        char c = body[i];
        if (c >= '0' && c <= '9') {
            if (!sub) value = (value < 0 ? 0 : value) * 10 + (c - '0');
            if (value > 100000) value = 100000;
        } else if (c == ';') {
            params.push_back(value);
            value = -1;
            sub = false;
        } else if (c == ':') {
            sub = true;
        } else {
            return {};   // an intermediate byte: no sequence we know
        }
    }
    params.push_back(value);
    return params;
}

int Param(const std::vector<int>& p, std::size_t i, int fallback) {
    return i < p.size() && p[i] >= 0 ? p[i] : fallback;
}

// Keys named by a letter after CSI or SS3 (xterm "PC-style" cursor and
// function keys; rxvt's lower-case shifted and control arrows).
std::optional<TNamedKey> LetterKey(char final) {
    switch (final) {
    case 'A': case 'a': return TNamedKey::Up;
    case 'B': case 'b': return TNamedKey::Down;
    case 'C': case 'c': return TNamedKey::Right;
    case 'D': case 'd': return TNamedKey::Left;
    case 'H': return TNamedKey::Home;
    case 'F': return TNamedKey::End;
    case 'P': return TNamedKey::F1;
    case 'Q': return TNamedKey::F2;
    case 'R': return TNamedKey::F3;
    case 'S': return TNamedKey::F4;
    default: return std::nullopt;
    }
}

// Keys named by a number before '~' (VT220 style, used by xterm, tmux,
// screen, rxvt and the Linux console).
std::optional<TNamedKey> TildeKey(int number) {
    switch (number) {
    case 1: case 7: return TNamedKey::Home;
    case 2: return TNamedKey::Ins;
    case 3: return TNamedKey::Del;
    case 4: case 8: return TNamedKey::End;
    case 5: return TNamedKey::PgUp;
    case 6: return TNamedKey::PgDn;
    case 11: return TNamedKey::F1;
    case 12: return TNamedKey::F2;
    case 13: return TNamedKey::F3;
    case 14: return TNamedKey::F4;
    case 15: return TNamedKey::F5;
    case 17: return TNamedKey::F6;
    case 18: return TNamedKey::F7;
    case 19: return TNamedKey::F8;
    case 20: return TNamedKey::F9;
    case 21: return TNamedKey::F10;
    case 23: return TNamedKey::F11;
    case 24: return TNamedKey::F12;
    default: return std::nullopt;
    }
}

}  // namespace

TKeyParser::TKeyParser(const std::vector<TKeySequence>& terminfoKeys, std::unique_ptr<TCharDecoder> decoder)
    : decoder_(decoder ? std::move(decoder) : std::make_unique<TUtf8CharDecoder>()) {
    for (const TKeySequence& k : terminfoKeys)
        if (!k.bytes.empty() && k.bytes.size() <= kMaxSequence) terminfo_[k.bytes] = {k.key, k.modifiers};
}

bool TKeyParser::Next(TEvent& out) {
    if (events_.empty()) return false;
    out = events_.front();
    events_.pop_front();
    return true;
}

void TKeyParser::PushKey(const TKeyDownEvent& key) {
    TEvent e;
    e.what = evKeyDown;
    e.keyDown = key;
    events_.push_back(e);
}

// A character, decoded or reported by number (modifyOtherKeys, kitty). C1
// controls and what is no character at all type nothing.
void TKeyParser::PushChar(char32_t c, std::uint8_t modifiers) {
    if ((c >= 0x80 && c < 0xA0) || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) return;
    PushKey(TextKeyEvent(c, modifiers));
}

// A single byte outside an escape sequence (or after ESC, with Alt). A byte
// the terminal's description names as a key is that key.
void TKeyParser::PushByte(std::uint8_t byte, std::uint8_t modifiers) {
    auto it = terminfo_.find(std::string(1, static_cast<char>(byte)));
    if (it != terminfo_.end()) {
        PushKey(NamedKeyEvent(it->second.first, it->second.second | modifiers));
        return;
    }
    PushKey(CharKeyEvent(byte, modifiers));
}

void TKeyParser::Add(std::uint8_t byte) {
    switch (state_) {
    case TState::Ground: Ground(byte); break;
    case TState::Esc: EscapeByte(byte); break;
    case TState::Paste: PasteByte(byte); break;
    default: SequenceByte(byte); break;
    }
}

// A byte outside any sequence: a multibyte character in progress, ESC
// opening a sequence, or a key by itself.
void TKeyParser::Ground(std::uint8_t byte) {
    if (decoder_->Pending()) {
        switch (decoder_->Feed(byte)) {
        case TCharDecoder::TResult::Char:
            PushChar(decoder_->Value(), altChar_ ? kbAltShift : 0);
            altChar_ = false;
            return;
        case TCharDecoder::TResult::Pending: return;
        case TCharDecoder::TResult::Invalid: altChar_ = false; return;
        case TCharDecoder::TResult::Cut: altChar_ = false; break;   // the byte starts afresh below
        }
    }
    if (byte == kEsc) {
        Restart();
    } else if (byte < 0x80) {
        PushByte(byte, 0);
    } else {
        StartChar(byte, 0);
    }
}

// A byte of 80h or above opening a character of the terminal's set; with
// `modifiers` once the character is complete.
void TKeyParser::StartChar(std::uint8_t byte, std::uint8_t modifiers) {
    altChar_ = false;
    switch (decoder_->Feed(byte)) {
    case TCharDecoder::TResult::Char: PushChar(decoder_->Value(), modifiers); break;
    case TCharDecoder::TResult::Pending: altChar_ = modifiers != 0; break;
    default: break;
    }
}

void TKeyParser::Restart() {
    state_ = TState::Esc;
    seq_.assign(1, static_cast<char>(kEsc));
}

// The byte after a lone ESC: CSI or SS3 begins a sequence (see xterm's
// "Control Sequences" document, C1 as 7-bit ESC forms); anything else is
// that key with Alt.
void TKeyParser::EscapeByte(std::uint8_t byte) {
    if (byte == kEsc) {
        // Esc pressed twice: the first one is complete.
        PushKey(NamedKeyEvent(TNamedKey::Esc, 0));
        return;
    }
    if (byte == '[') { state_ = TState::Csi; seq_ += '['; return; }
    if (byte == 'O') { state_ = TState::Ss3; seq_ += 'O'; return; }
    state_ = TState::Ground;
    seq_.clear();
    if (byte >= 0x80) {
        // Alt with a non-ASCII character: decode it, then map its key.
        StartChar(byte, kbAltShift);
        return;
    }
    auto it = terminfo_.find(std::string{static_cast<char>(kEsc), static_cast<char>(byte)});
    if (it != terminfo_.end()) PushKey(NamedKeyEvent(it->second.first, it->second.second));
    else PushByte(byte, kbAltShift);
}

// A byte inside a CSI or SS3 sequence (also the Linux console's "CSI [")
// or an X10 mouse report: collected until the final byte, within the
// length bound.
void TKeyParser::SequenceByte(std::uint8_t byte) {
    if (byte == kEsc && state_ != TState::MouseX10) {
        Restart();   // an ESC inside a pending sequence begins a new one
        return;
    }
    if (state_ == TState::MouseX10) {
        seq_ += static_cast<char>(byte);
        if (seq_.size() == 6) FinishX10Mouse();
        return;
    }
    const bool atStart = seq_.size() == 2;
    if (state_ == TState::Csi && atStart && byte == '[') { state_ = TState::CsiBracket; seq_ += '['; return; }
    if (state_ == TState::Csi && atStart && byte == 'M') { state_ = TState::MouseX10; seq_ += 'M'; return; }
    if (state_ == TState::CsiBracket) {
        if (IsFinal(byte)) { seq_ += static_cast<char>(byte); Finish(); return; }
    } else if (IsParamOrIntermediate(byte)) {
        if (state_ == TState::Discard) return;
        seq_ += static_cast<char>(byte);
        // rxvt ends Shift-modified keys with '$', which is otherwise an
        // intermediate byte: take it as the end after a plain number.
        if (state_ == TState::Csi && byte == '$' && seq_.find_first_not_of("0123456789", 2) == seq_.size() - 1 &&
            seq_.size() > 3) {
            Finish();
            return;
        }
        if (seq_.size() > kMaxSequence) state_ = TState::Discard;
        return;
    } else if (IsFinal(byte)) {
        if (state_ == TState::Discard) { state_ = TState::Ground; seq_.clear(); return; }
        seq_ += static_cast<char>(byte);
        Finish();
        return;
    }
    // A control byte or a non-ASCII byte cuts the sequence: drop it and
    // take the byte as ordinary input.
    state_ = TState::Ground;
    seq_.clear();
    Ground(byte);
}

void TKeyParser::Finish() {
    const std::string seq = std::move(seq_);
    const TState state = state_;
    seq_.clear();
    state_ = TState::Ground;
    auto it = terminfo_.find(seq);
    if (it != terminfo_.end()) {
        PushKey(NamedKeyEvent(it->second.first, it->second.second));
        return;
    }
    const char final = seq.back();
    if (state == TState::CsiBracket) {
        // Linux console: ESC [ [ A ... ESC [ [ E are F1-F5.
        if (final >= 'A' && final <= 'E')
            PushKey(NamedKeyEvent(static_cast<TNamedKey>(static_cast<int>(TNamedKey::F1) + (final - 'A')), 0));
        return;
    }
    const std::string body = seq.substr(2, seq.size() - 3);
    if (state == TState::Csi) FinishCsi(body, final);
    else FinishSs3(body, final);
    // Anything not understood is swallowed whole.
}

// A complete CSI sequence (xterm "Control Sequences": PC-style function
// keys, SGR mouse, modifyOtherKeys) and the rxvt and kitty forms; one
// that names no key is dropped.
void TKeyParser::FinishCsi(const std::string& body, char final) {
    char marker = 0;
    const std::vector<int> p = ParseParams(body, marker);
    if (p.empty()) return;
    if (marker == '<') {
        if (final == 'M' || final == 'm') SgrMouse(p, final == 'm');
        return;
    }
    if (marker != 0) return;
    const std::uint8_t mods = ModifiersOf(Param(p, 1, 1));
    switch (final) {
    case '~': {
        const int number = Param(p, 0, 0);
        if (number == 27) {
            // xterm modifyOtherKeys: CSI 27 ; modifier ; character ~
            const int ch = Param(p, 2, -1);
            if (ch >= 0) PushChar(static_cast<char32_t>(ch), mods);
            return;
        }
        if (number == 200) {
            // Bracketed paste: what follows is text up to CSI 201 ~.
            state_ = TState::Paste;
            paste_.clear();
            pasteEndMatched_ = 0;
            pasteTooLong_ = false;
            return;
        }
        if (auto key = TildeKey(number)) PushKey(NamedKeyEvent(*key, mods));
        return;
    }
    case 'u': {
        // The "fixterms" / kitty form: CSI character ; modifier u
        const int ch = Param(p, 0, -1);
        if (ch >= 0) PushChar(static_cast<char32_t>(ch), mods);
        return;
    }
    case '^': case '$': case '@': {
        // rxvt: '^' Ctrl, '$' Shift, '@' Ctrl+Shift after the VT220 number.
        const std::uint8_t rx = final == '^' ? kbCtrlShift : final == '$' ? kbLeftShift : kbCtrlShift | kbLeftShift;
        if (auto key = TildeKey(Param(p, 0, 0))) PushKey(NamedKeyEvent(*key, rx));
        return;
    }
    case 'Z': PushKey(NamedKeyEvent(TNamedKey::Tab, kbLeftShift)); return;
    case 'a': case 'b': case 'c': case 'd':
        PushKey(NamedKeyEvent(*LetterKey(final), kbLeftShift));   // rxvt Shift-arrows
        return;
    default:
        if (auto key = LetterKey(final)) PushKey(NamedKeyEvent(*key, mods));
        return;
    }
}

// A complete SS3 sequence (xterm "Control Sequences", application mode):
// cursor keys, F1-F4, the keypad, rxvt Ctrl-arrows; one that names no key
// is dropped.
void TKeyParser::FinishSs3(const std::string& body, char final) {
    // ESC O final, with an optional modifier: "ESC O 2 Q" or "ESC O 1;2 Q".
    char marker = 0;
    std::vector<int> p = ParseParams(body, marker);
    if (marker != 0) return;
    const int modParam = p.size() >= 2 ? Param(p, 1, 1) : Param(p, 0, 1);
    std::uint8_t mods = ModifiersOf(modParam);
    switch (final) {
    case 'a': case 'b': case 'c': case 'd':
        PushKey(NamedKeyEvent(*LetterKey(final), kbCtrlShift));   // rxvt Ctrl-arrows
        return;
    case 'M': PushKey(NamedKeyEvent(TNamedKey::Enter, mods)); return;   // keypad Enter
    case 'm': PushKey(NamedKeyEvent(TNamedKey::GrayMinus, mods)); return;
    case 'k': PushKey(NamedKeyEvent(TNamedKey::GrayPlus, mods)); return;
    default: break;
    }
    if (final >= 'j' && final <= 'y') {
        // The rest of the application keypad: * , . / and the digits.
        static constexpr char kPad[] = "*+,-./0123456789";
        PushChar(static_cast<char32_t>(kPad[final - 'j']), 0);
        return;
    }
    if (auto key = LetterKey(final)) PushKey(NamedKeyEvent(*key, mods));
}

void TKeyParser::FinishX10Mouse() {
    // Legacy report: ESC [ M, then button, column and row, each plus 32.
    const int code = static_cast<std::uint8_t>(seq_[3]) - 32;
    const int x = static_cast<std::uint8_t>(seq_[4]) - 32;
    const int y = static_cast<std::uint8_t>(seq_[5]) - 32;
    seq_.clear();
    state_ = TState::Ground;
    if (code < 0 || x < 1 || y < 1) return;
    const bool release = (code & 3) == 3 && !(code & 32);
    Mouse(code, x, y, release);
}

void TKeyParser::SgrMouse(const std::vector<int>& p, bool release) {
    // SGR (mode 1006) report: CSI < button ; column ; row  M (press, motion) or m (release).
    if (p.size() != 3 || p[0] < 0 || p[1] < 1 || p[2] < 1) return;
    Mouse(p[0], p[1], p[2], release);
}

// One mouse report, 1-based cell coordinates. Button code bits: 0-1 the
// button (3: none), 4 Shift, 8 Meta, 16 Ctrl, 32 motion, 64 wheel (with
// button 0 up, 1 down; 2 and 3 are the sideways wheel, not used here).
void TKeyParser::Mouse(int code, int x, int y, bool release) {
    static constexpr std::uint8_t kButtonBits[4] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    const std::uint8_t button = kButtonBits[code & 3];
    TEvent e;
    e.mouse.where = TPoint{x - 1, y - 1};
    if (code & 4) e.mouse.controlKeyState |= kbLeftShift;
    if (code & 8) e.mouse.controlKeyState |= kbAltShift;
    if (code & 16) e.mouse.controlKeyState |= kbCtrlShift;
    if (code & 64) {
        if (release || (code & 32) || (code & 3) > 1) return;
        e.what = evMouseWheel;
        e.mouse.wheel = (code & 1) ? mwDown : mwUp;
        e.mouse.buttons = buttons_;
        events_.push_back(e);
        return;
    }
    if (release) {
        // X10 reports do not say which button went up: all of them.
        buttons_ = button ? static_cast<std::uint8_t>(buttons_ & ~button) : 0;
        e.what = evMouseUp;
    } else if (code & 32) {
        if (buttons_ == 0 && button == 0) return;   // motion with no button held
        if (button) buttons_ |= button;
        e.what = evMouseMove;
    } else {
        if (!button) return;
        buttons_ |= button;
        e.what = evMouseDown;
    }
    e.mouse.buttons = buttons_;
    events_.push_back(e);
}

std::chrono::milliseconds TKeyParser::PendingTimeout() const {
    if (state_ == TState::Esc) return kEscTimeout;
    if (state_ == TState::Paste) return kPasteTimeout;
    if (state_ != TState::Ground) return kSequenceTimeout;
    if (decoder_->Pending()) return kSequenceTimeout;
    return std::chrono::milliseconds{0};
}

void TKeyParser::Timeout(std::chrono::milliseconds elapsed) {
    const auto limit = PendingTimeout();
    if (limit.count() == 0 || elapsed < limit) return;
    if (state_ == TState::Paste) {
        // The end marker got lost: what came is the paste.
        PasteTimedOut();
        return;
    }
    if (state_ == TState::Esc) {
        PushKey(NamedKeyEvent(TNamedKey::Esc, 0));
    } else if ((state_ == TState::Csi || state_ == TState::Ss3) && seq_.size() == 2) {
        PushByte(static_cast<std::uint8_t>(seq_[1]), kbAltShift);   // Alt-[ or Alt-O
    }
    state_ = TState::Ground;
    seq_.clear();
    decoder_->Reset();
    altChar_ = false;
}
