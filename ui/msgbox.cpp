/*
 * Sizes, builds and runs modal message boxes from a text and a set of flags: the low two bits pick
 * the title, higher bits pick the buttons. MessageBox measures the text to get a centred
 * rectangle, then MessageBoxRect builds the dialog there and hands it to the running program.
 * Measuring and building rely on the same margins and button widths, so a layout change in one
 * must be matched in the other.
 */
#include "ui/msgbox.h"

#include <algorithm>
#include <array>

#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/program.h"
#include "ui/statictext.h"

namespace {

struct TButtonKind {
    std::uint16_t flag;
    const char* title;
    std::uint16_t command;
};

constexpr std::array<TButtonKind, 4> kButtons{{
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
}};

constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;
constexpr int kMinBoxWidth = 30;
// Frame, margins and the button rows around the text.
constexpr int kTextMargin = 5;
// Unless the area limits the height, the text view gets h - 5 rows, one more than the text needs,
// and the buttons take the two rows below it.
constexpr int kExtraRows = 6;

const char* Title(std::uint16_t flags) {
    switch (flags & 0x0003) {
    case mfError: return "Error";
    case mfInformation: return "Information";
    case mfConfirmation: return "Confirm";
    default: return "Warning";
    }
}

int ButtonCount(std::uint16_t flags) {
    int n = 0;
    for (const auto& kind : kButtons) n += (flags & kind.flag) != 0 ? 1 : 0;
    return n;
}

int ButtonRowWidth(std::uint16_t flags) {
    int n = ButtonCount(flags);
    return n == 0 ? 0 : n * kButtonWidth + (n - 1) * kButtonGap;
}

// Longest line of the text, centring marks left out.
int LongestLine(const std::string& text) {
    int longest = 0;
    int current = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') current = 0;
        else if (c != kCenterMark) longest = std::max(longest, ++current);
    }
    return longest;
}

}  // namespace

TRect MessageBoxBounds(const std::string& text, std::uint16_t flags, TPoint area) {
    int maxWidth = std::max(kMinBoxWidth, area.x - 4);
    // "Done" with an OK button needs max(30, 4 + 5, 10 + 4) = 30 columns, so in an 80x25 area the
    // box is 30x7 at (25, 9).
    int width = std::max({kMinBoxWidth, LongestLine(text) + kTextMargin, ButtonRowWidth(flags) + 4});
    width = std::min(width, maxWidth);
    // Rows are counted only once the width is final, because a capped width can spread the text
    // over more rows.
    int rows = static_cast<int>(LayoutStaticText(text, width - kTextMargin).size());
    int height = std::min(std::max(rows, 1) + kExtraRows, std::max(kExtraRows + 1, area.y));
    int x = std::max(0, (area.x - width) / 2);
    int y = std::max(0, (area.y - height) / 2);
    return TRect(x, y, x + width, y + height);
}

TDialog* MakeMessageBox(const TRect& bounds, const std::string& text, std::uint16_t flags) {
    auto* dialog = new TDialog(bounds, Title(flags));
    const int w = dialog->size.x;
    const int h = dialog->size.y;
    dialog->Insert(new TStaticText(TRect(3, 2, w - 2, h - 3), text));
    int x = (w - ButtonRowWidth(flags)) / 2;
    // Without a No button mfDefaultNo has no effect, and the first button shown is the default.
    const bool noDefault = (flags & mfDefaultNo) && (flags & mfNoButton);
    bool first = true;
    for (const auto& kind : kButtons) {
        if ((flags & kind.flag) == 0) continue;
        const bool isDefault = noDefault ? kind.flag == mfNoButton : first;
        auto* button = new TButton(TRect(x, h - 3, x + kButtonWidth, h - 1), kind.title, kind.command,
                                   isDefault ? bfDefault : bfNormal);
        dialog->Insert(button);
        if (isDefault) button->Select();
        first = false;
        x += kButtonWidth + kButtonGap;
    }
    return dialog;
}

std::uint16_t MessageBoxRect(const TRect& bounds, const std::string& text, std::uint16_t flags) {
    // Tested before the dialog is built, since ExecuteDialog is what destroys it.
    if (Application == nullptr) return cmCancel;
    return Application->ExecuteDialog(MakeMessageBox(bounds, text, flags), nullptr);
}

std::uint16_t MessageBox(const std::string& text, std::uint16_t flags) {
    if (Application == nullptr) return cmCancel;
    // ExecuteDialog picks its host by the same rule, so the box is centred in the view that will
    // run it.
    TView* area = Application->desktop != nullptr ? static_cast<TView*>(Application->desktop) : Application;
    return MessageBoxRect(MessageBoxBounds(text, flags, area->size), text, flags);
}

std::string CentredLines(const std::string& text) {
    // "a\nb" becomes mark, a, CR, mark, b; an empty text gives a single mark.
    std::string out(1, kCenterMark);
    for (char c : text) out += c == '\n' ? std::string("\r") + kCenterMark : std::string(1, c);
    return out;
}
