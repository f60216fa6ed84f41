#pragma once

// The desktop clipboard, reached through the command-line tools the
// desktop offers: wl-copy and wl-paste under Wayland (WAYLAND_DISPLAY set),
// else xclip or xsel under X (DISPLAY set). Text goes in and comes out as
// the program's text; on the desktop side it is UTF-8 with LF line ends. Every run of a
// tool is bounded by kClipboardToolLimit, so a tool that hangs (a display
// that does not answer) costs a moment, never the editor.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "text/text.h"

// How long one run of a clipboard tool may take before it counts as hung.
inline constexpr std::chrono::milliseconds kClipboardToolLimit{2000};

struct TClipboardTool {
    std::string Name;                     // for messages: "wl-copy", "xclip", "xsel"
    std::string CopyPath, PastePath;      // the programs (the same one for X tools)
    std::vector<std::string> CopyArgs;    // reads the text on standard input
    std::vector<std::string> PasteArgs;   // writes the text on standard output
    std::vector<std::string> ProbeArgs;   // for PastePath: lists what the clipboard holds
    bool ProbeListsTypes = false;         // the probe lists types, else it prints the text
};

// The tool for the desktop this program runs on, nullopt when there is
// none (no display variable set, or its tools are not on PATH).
std::optional<TClipboardTool> FindClipboardTool();

// What a run of a tool came to.
enum class TClipboardOutcome : unsigned char {
    Ok,
    Empty,      // paste only: the clipboard holds no text
    Failed,     // the tool could not be started or reported an error
    TimedOut,   // the tool did not end within the time limit
    TooLarge,   // paste only: more text than was asked for
};

// The text as the desktop takes it: CR LF and lone CR become LF, the
// characters UTF-8. Also what the terminal is offered.
std::string DesktopText(const TText& text);

// The terminal's request to set its clipboard selection to a UTF-8 text:
// ESC ] 52 ; c ; the text in base64, ST.
std::string Osc52Sequence(const std::string& utf8);

// Puts text on the desktop clipboard.
TClipboardOutcome PutDesktopText(const TClipboardTool& tool, const TText& text);

// The desktop clipboard's text (its line ends as they are; a malformed
// byte read as U+FFFD). TooLarge when it has more than maxChars
// characters; text then holds the first maxChars of them.
TClipboardOutcome GetDesktopText(const TClipboardTool& tool, std::size_t maxChars, TText& text);

// Whether the desktop clipboard holds text. Failed or TimedOut when the
// tool did not give an answer.
TClipboardOutcome ProbeDesktopText(const TClipboardTool& tool);

// The answer of ProbeDesktopText kept for a while: the editor asks after
// every key, and a tool run per key would slow typing. A tool that did not
// answer in time is not asked again for much longer.
class TClipboardProbe {
public:
    using TNow = std::function<std::chrono::steady_clock::time_point()>;
    explicit TClipboardProbe(TNow now = [] { return std::chrono::steady_clock::now(); }) : now_(std::move(now)) {}

    bool HasText(const TClipboardTool& tool);
    // The answer while it is still fresh, so no tool need be looked for.
    std::optional<bool> Known() const;
    // The clipboard was just given text (or asked for it): no need to ask.
    void Know(bool hasText);

    static constexpr std::chrono::milliseconds kKeep{1000};
    static constexpr std::chrono::milliseconds kKeepAfterHang{30000};

private:
    TNow now_;
    std::optional<std::chrono::steady_clock::time_point> until_;
    bool hasText_ = false;
};
