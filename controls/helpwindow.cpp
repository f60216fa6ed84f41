#include "controls/helpwindow.h"

#include <algorithm>
#include <utility>

#include "editor/editorcommands.h"
#include "ui/listviewer.h"
#include "ui/program.h"
#include "ui/scrollbar.h"

namespace {

// The list of a help window: its lines as they stand.
class THelpList : public TListViewer {
public:
    THelpList(const TRect& bounds, TScrollBar* vScrollBar, std::vector<std::string> lines)
        : TListViewer(bounds, 1, nullptr, vScrollBar), lines_(std::move(lines)) {
        SetRange(static_cast<int>(lines_.size()));
    }

    std::string GetText(int item, int maxLen) override {
        if (item < 0 || item >= static_cast<int>(lines_.size())) return {};
        return lines_[static_cast<std::size_t>(item)].substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
    }

    bool Holds(int item, const std::string& lowered) const {
        std::string line = lines_[static_cast<std::size_t>(item)];
        std::transform(line.begin(), line.end(), line.begin(), Lower);
        return line.find(lowered) != std::string::npos;
    }

    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

private:
    std::vector<std::string> lines_;
};

bool IsSearchCharacter(std::uint8_t ch) { return (ch >= 32 && ch <= 126) || ch >= 128; }

}  // namespace

THelpWindow::THelpWindow(const TRect& bounds, const std::string& title, std::vector<std::string> lines)
    : TDialog(bounds, title), baseTitle_(title) {
    options |= ofCentered;
    auto* bar = new TScrollBar(TRect(size.x - 1, 1, size.x, size.y - 1));
    Insert(bar);
    list_ = new THelpList(TRect(1, 1, size.x - 1, size.y - 1), bar, std::move(lines));
    Insert(list_);
}

int THelpWindow::FocusedLine() const { return list_->Focused; }

int THelpWindow::TopLine() const { return list_->TopItem; }

bool THelpWindow::SearchFrom(int from) {
    auto* list = static_cast<THelpList*>(list_);
    const int range = list->Range;
    if (search_.empty() || range == 0) return false;
    std::string lowered = search_;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), THelpList::Lower);
    for (int step = 0; step < range; ++step) {
        const int item = ((from + step) % range + range) % range;
        if (list->Holds(item, lowered)) {
            list->FocusItem(item);
            return true;
        }
    }
    return false;
}

void THelpWindow::ShowSearchInTitle() {
    title = search_.empty() ? baseTitle_ : baseTitle_ + ": " + search_;
    if (frame) frame->DrawView();
}

void THelpWindow::HandleEvent(TEvent& event) {
    // Typed characters are the search, before the list takes Space.
    if (event.what == evKeyDown && IsSearchCharacter(event.keyDown.charCode())) {
        search_ += static_cast<char>(event.keyDown.charCode());
        if (!SearchFrom(list_->Focused)) {
            search_.pop_back();
            if (Application) Application->Bell();
        }
        ShowSearchInTitle();
        ClearEvent(event);
        return;
    }
    TDialog::HandleEvent(event);
    if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
        case kbBack:
            if (search_.empty()) return;
            search_.pop_back();
            SearchFrom(list_->Focused);
            ShowSearchInTitle();
            break;
        case kbF7:
            SearchFrom(list_->Focused + 1);
            break;
        default:
            return;
        }
        ClearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == cmDefault) {
        // Enter: there is no button to press, so it closes.
        EndModal(cmCancel);
        ClearEvent(event);
    } else if (event.what == evCommand && event.message.command == cmFind) {
        SearchFrom(list_->Focused + 1);
        ClearEvent(event);
    }
}

void RunHelpWindow(const std::string& title, std::vector<std::string> lines, int maxWidth) {
    if (!Application || !Application->desktop) return;
    const TPoint area = Application->desktop->size;
    const int width = std::max(20, std::min(maxWidth, area.x - 2));
    const int height = std::max(6, area.y - 2);
    Application->ExecuteDialog(new THelpWindow(TRect(0, 0, width, height), title, std::move(lines)), nullptr);
}
