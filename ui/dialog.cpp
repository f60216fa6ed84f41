/*
 * Turns keys and closing commands into the end of a modal run, and moves a record struct in and
 * out of the controls. The window and its controls see each event first; an Esc they leave becomes
 * a queued cmCancel, an Enter a cmDefault broadcast handled at once. The three record methods
 * share one walk over the subviews, so size, reading and writing agree on the offsets.
 */
#include "ui/dialog.h"

namespace {

// Calls f(view, offset) for each control with data, the offset aligned as
// the record struct places that control's field; returns the record size.
template <typename F>
std::size_t WalkFields(TGroup& group, F f) {
    std::size_t offset = 0;
    std::size_t maxAlign = 1;
    group.ForEach([&](TView* view) {
        std::size_t size = view->DataSize();
        if (size == 0) return;
        std::size_t align = view->DataAlign();
        maxAlign = std::max(maxAlign, align);
        // A 2-byte field followed by one aligned to 8 puts the second at (2 + 7) / 8 * 8 = 8, not
        // at 2.
        offset = AlignDataOffset(offset, align);
        f(view, offset);
        offset += size;
    });
    // Tail padding, as sizeof counts it: fields that end at 34 with a strictest alignment of 8
    // make a record of 40 bytes.
    return AlignDataOffset(offset, maxAlign);
}

}  // namespace

std::size_t AlignDataOffset(std::size_t offset, std::size_t align) {
    if (align <= 1) return offset;
    return (offset + align - 1) / align * align;
}

TDialog::TDialog(const TRect& bounds, const std::string& title) : TWindow(bounds, title, wnNoNumber) {
    growMode = 0;
    flags = wfMove | wfClose;
    palette = TWindowPalette::Gray;
}

const TPalette& TDialog::GetPalette() const { return DialogPalette(); }

void TDialog::HandleEvent(TEvent& event) {
    TWindow::HandleEvent(event);
    if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbEsc) {
            TEvent cancel;
            cancel.what = evCommand;
            cancel.message.command = cmCancel;
            PutEvent(cancel);
            ClearEvent(event);
        } else if (event.keyDown.keyCode == kbEnter) {
            TEvent press;
            press.what = evBroadcast;
            press.message.command = cmDefault;
            HandleEvent(press);
            ClearEvent(event);
        }
    } else if (event.what == evCommand) {
        switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
            if (GetState(sfModal)) {
                // This only records the command; TGroup::Execute returns it after Valid has
                // accepted it.
                EndModal(event.message.command);
                ClearEvent(event);
            }
            break;
        default:
            break;
        }
    }
}

bool TDialog::Valid(std::uint16_t command) {
    if (command == cmCancel) return true;
    return TWindow::Valid(command);
}

std::size_t TDialog::DataSize() {
    return WalkFields(*this, [](TView*, std::size_t) {});
}

void TDialog::GetData(void* rec) {
    auto* bytes = static_cast<std::uint8_t*>(rec);
    WalkFields(*this, [bytes](TView* view, std::size_t offset) { view->GetData(bytes + offset); });
}

void TDialog::SetData(const void* rec) {
    auto* bytes = static_cast<const std::uint8_t*>(rec);
    WalkFields(*this, [bytes](TView* view, std::size_t offset) { view->SetData(bytes + offset); });
}
