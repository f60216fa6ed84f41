/*
 * Finds a command-line clipboard tool by display variable and PATH, then runs it through RunPiped
 * with the argument lists stored in TClipboardTool, so the copy, paste and probe code need not
 * know which tool it has. Each run's result is boiled down to a TClipboardOutcome. A paste that
 * fails without output leads to a second run, the probe, which decides between an empty clipboard
 * and a failure. TClipboardProbe keeps the probe's yes or no with a deadline, and both HasText and
 * Know write that pair.
 */
#include "system/clipboardtool.h"

#include "system/environment.h"
#include "system/files.h"
#include "system/process.h"
#include "text/unicode.h"

namespace {

// The full path (in the locale's encoding, as it goes to exec) of a
// program found on PATH, empty when it is not there.
std::string OnPath(const std::string& program) {
    const std::string dir = FindInPath(program);
    return dir.empty() ? std::string() : NameToLocale(dir + program);
}

bool Set(const char* variable) { return !EnvironmentValue(variable).empty(); }

// The most UTF-8 bytes one character can take.
constexpr std::size_t kUtf8PerChar = 4;

// Only an exit code of 0 is Ok; the code is not looked at when the run ended in another way.
TClipboardOutcome Outcome(const TPipedResult& r) {
    switch (r.Kind) {
    case TPipedResult::TKind::Exited: return r.Code == 0 ? TClipboardOutcome::Ok : TClipboardOutcome::Failed;
    case TPipedResult::TKind::NotStarted: return TClipboardOutcome::Failed;
    case TPipedResult::TKind::TimedOut: return TClipboardOutcome::TimedOut;
    case TPipedResult::TKind::TooLarge: return TClipboardOutcome::TooLarge;
    }
    return TClipboardOutcome::Failed;
}

// A type list that offers text in some form.
bool ListsText(const std::string& types) {
    // A name counts only at the start of a line, and as a prefix: "text/" accepts "text/plain",
    // while the "STRING" inside "UTF8_STRING" is passed over because '_' stands before it.
    for (const char* type : {"text/", "UTF8_STRING", "STRING", "TEXT"}) {
        for (std::size_t at = types.find(type); at != std::string::npos; at = types.find(type, at + 1))
            if (at == 0 || types[at - 1] == '\n') return true;
    }
    return false;
}

}  // namespace

std::optional<TClipboardTool> FindClipboardTool() {
    if (Set("WAYLAND_DISPLAY")) {
        // Both programs are needed; with one missing the search goes on to the X tools, which
        // still requires DISPLAY.
        const std::string copy = OnPath("wl-copy"), paste = OnPath("wl-paste");
        if (!copy.empty() && !paste.empty())
            return TClipboardTool{"wl-copy", copy, paste, {}, {"--no-newline", "--type", "text"}, {"--list-types"},
                                  true};
    }
    if (!Set("DISPLAY")) return std::nullopt;
    if (const std::string xclip = OnPath("xclip"); !xclip.empty())
        return TClipboardTool{"xclip",
                              xclip,
                              xclip,
                              {"-selection", "clipboard", "-in"},
                              {"-selection", "clipboard", "-out", "-target", "UTF8_STRING"},
                              {"-selection", "clipboard", "-out", "-target", "TARGETS"},
                              true};
    // The probe arguments equal the paste arguments, so ProbeListsTypes is false and any output at
    // all counts as text.
    if (const std::string xsel = OnPath("xsel"); !xsel.empty())
        return TClipboardTool{"xsel",  xsel, xsel, {"--clipboard", "--input"}, {"--clipboard", "--output"},
                              {"--clipboard", "--output"}, false};
    return std::nullopt;
}

std::string DesktopText(const TText& text) {
    TText unix;
    unix.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r') {
            // Steps over the LF of a CR LF pair so that the pair yields one line end, not two.
            if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            unix += U'\n';
        } else {
            unix += text[i];
        }
    }
    return Utf8FromText(unix);
}

std::string Osc52Sequence(const std::string& utf8) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out = "\x1b]52;c;";
    for (std::size_t i = 0; i < utf8.size(); i += 3) {
        const auto byte = [&](std::size_t k) -> unsigned {
            return k < utf8.size() ? static_cast<unsigned char>(utf8[k]) : 0u;
        };
        // Three bytes make 24 bits, read as four 6-bit digits; bytes past the end count as 0 and
        // their digits become '='. "Hi" gives 486900h, digits 18, 6 and 36, hence "SGk=".
        const unsigned group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += kDigits[group >> 18 & 63];
        out += kDigits[group >> 12 & 63];
        out += i + 1 < utf8.size() ? kDigits[group >> 6 & 63] : '=';
        out += i + 2 < utf8.size() ? kDigits[group & 63] : '=';
    }
    return out + "\x1b\\";
}

TClipboardOutcome PutDesktopText(const TClipboardTool& tool, const TText& text) {
    return Outcome(RunPiped(tool.CopyPath, tool.CopyArgs, DesktopText(text), false, 0, kClipboardToolLimit));
}

TClipboardOutcome GetDesktopText(const TClipboardTool& tool, std::size_t maxChars, TText& text) {
    text.clear();
    const TPipedResult r =
        RunPiped(tool.PastePath, tool.PasteArgs, std::nullopt, true, maxChars * kUtf8PerChar, kClipboardToolLimit);
    TClipboardOutcome outcome = Outcome(r);
    // An empty clipboard makes the paste tools fail; asking again tells
    // that apart from a tool that does not work.
    if (outcome == TClipboardOutcome::Failed && r.Output.empty() && ProbeDesktopText(tool) == TClipboardOutcome::Empty)
        return TClipboardOutcome::Empty;
    // TooLarge goes on, since the output received so far still has to be decoded for the caller.
    if (outcome != TClipboardOutcome::Ok && outcome != TClipboardOutcome::TooLarge) return outcome;
    text = TextFromUtf8(r.Output);
    // The byte limit alone does not hold the character limit: with maxChars 10 it is 40 bytes, so
    // 30 ASCII characters arrive as Ok and are cut here.
    if (text.size() > maxChars) {
        text = TextPrefix(text, maxChars);
        return TClipboardOutcome::TooLarge;
    }
    if (outcome == TClipboardOutcome::TooLarge) return outcome;
    return text.empty() ? TClipboardOutcome::Empty : TClipboardOutcome::Ok;
}

TClipboardOutcome ProbeDesktopText(const TClipboardTool& tool) {
    // Enough of the listing to see a text type or the first characters.
    constexpr std::size_t kProbeOutput = 64 * 1024;
    const TPipedResult r = RunPiped(tool.PastePath, tool.ProbeArgs, std::nullopt, true, kProbeOutput,
                                    kClipboardToolLimit);
    if (r.Kind == TPipedResult::TKind::TimedOut) return TClipboardOutcome::TimedOut;
    if (r.Kind == TPipedResult::TKind::NotStarted) return TClipboardOutcome::Failed;
    const bool text = tool.ProbeListsTypes ? ListsText(r.Output) : !r.Output.empty();
    // Output over the limit is taken as text without a look at it; a nonzero exit code reads as
    // Empty, which GetDesktopText relies on.
    return (r.Kind == TPipedResult::TKind::TooLarge || (r.Code == 0 && text)) ? TClipboardOutcome::Ok
                                                                                : TClipboardOutcome::Empty;
}

std::optional<bool> TClipboardProbe::Known() const {
    // Until the first answer until_ is unset, so nothing is known.
    if (until_ && now_() < *until_) return hasText_;
    return std::nullopt;
}

bool TClipboardProbe::HasText(const TClipboardTool& tool) {
    if (const std::optional<bool> known = Known()) return *known;
    const TClipboardOutcome outcome = ProbeDesktopText(tool);
    hasText_ = outcome == TClipboardOutcome::Ok;
    // The clock is read after the probe, so the time the tool took does not shorten the wait.
    // Failed is kept as "no text" for the same short time as a real answer.
    until_ = now_() + (outcome == TClipboardOutcome::TimedOut ? kKeepAfterHang : kKeep);
    return hasText_;
}

// Replaces the longer wait after a hang too.
void TClipboardProbe::Know(bool hasText) {
    hasText_ = hasText;
    until_ = now_() + kKeep;
}
