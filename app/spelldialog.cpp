/*
 * Shows the spelling suggestions as a list with two fixed lines after them and turns the line
 * taken into an answer. RunSpellDialog converts the suggestions, sizes the dialog to the longest
 * line and the room on screen, and runs it modally. TSpellList ends that modal run itself, and the
 * focused index then decides the answer. On cancel the record is left untouched.
 */
#include "app/spelldialog.h"

#include <algorithm>
#include <vector>

#include "system/cp866.h"
#include "text/unicode.h"
#include "ui/dialog.h"
#include "ui/listviewer.h"
#include "ui/program.h"
#include "ui/statictext.h"

namespace {

constexpr char AddText[] = "Add to dictionary";
constexpr char IgnoreText[] = "Ignore";

// A list of the user's texts that ends the dialog on the focused line.
class TSpellList : public TListViewer {
public:
    TSpellList(const TRect& bounds, std::vector<TText> items)
        : TListViewer(bounds, 1, nullptr, nullptr), items_(std::move(items)) {
        SetRange(static_cast<int>(items_.size()));
    }
    TText ItemText(int item, int maxLen) override {
        // An index outside the list gives an empty text instead of reading past the vector.
        if (item < 0 || item >= static_cast<int>(items_.size())) return {};
        return TextPrefix(items_[static_cast<std::size_t>(item)], static_cast<std::size_t>(std::max(0, maxLen)));
    }
    void SelectItem(int) override { EndModal(cmOK); }
    void HandleEvent(TEvent& event) override {
        // Enter is taken before the base class sees it and cleared, so no other view acts on it
        // again.
        if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter) {
            EndModal(cmOK);
            ClearEvent(event);
            return;
        }
        TListViewer::HandleEvent(event);
    }

private:
    std::vector<TText> items_;
};

}  // namespace

std::uint16_t RunSpellDialog(TSpellDialogRec& rec) {
    if (!Application) return cmCancel;
    std::vector<TText> items;
    for (const std::string& s : rec.Suggestions) items.push_back(TextFromUtf8(s));
    // Counted before the two fixed lines are added, because this number is also the index of the
    // "Add" line.
    const int suggestions = static_cast<int>(items.size());
    items.push_back(TextFromCp866(AddText));
    items.push_back(TextFromCp866(IgnoreText));
    int longest = 0;
    for (const TText& item : items) longest = std::max(longest, static_cast<int>(item.size()));
    const TPoint room = Application->desktop ? Application->desktop->size : Application->size;
    // The inner max keeps the upper bound from falling below 30, which std::clamp requires. A
    // longest line of 32 gives a width of 40.
    const int width = std::clamp(longest + 8, 30, std::max(30, room.x - 2));
    const int top = suggestions == 0 ? 3 : 2;
    // The height is capped to leave two rows free but shows at least two lines. With 23 rows and 3
    // suggestions, all 5 lines fit and the dialog is 9 rows high.
    const int rows = std::min(static_cast<int>(items.size()), std::max(2, room.y - top - 4));
    auto* dialog = new TDialog(TRect(0, 0, width, top + rows + 2), "Spell check");
    dialog->options |= ofCentered;
    if (suggestions == 0) dialog->Insert(new TStaticText(TRect(3, 2, width - 3, 3), "No suggestions."));
    auto* list = new TSpellList(TRect(3, top, width - 3, top + rows), std::move(items));
    dialog->Insert(list);
    list->Select();
    if (!Application->ValidView(dialog)) return cmCancel;
    TGroup* host = Application->desktop ? static_cast<TGroup*>(Application->desktop) : Application;
    const std::uint16_t result = host->ExecView(dialog);
    // Read before the delete, which destroys the list along with the dialog.
    const int chosen = list->Focused;
    delete dialog;
    if (result != cmOK) return cmCancel;
    rec.Chosen = chosen;
    rec.Answer = chosen < suggestions ? TSpellAnswer::Replace
                 : chosen == suggestions ? TSpellAnswer::Add
                                         : TSpellAnswer::Ignore;
    return cmOK;
}
