#include "custom/macroeditrow.h"

#include "controls/cp866inputline.h"
#include "custom/keycodeinput.h"
#include "ui/drawbuffer.h"

namespace {

constexpr int kKeyLength = 8;
constexpr int kTextLength = 80;
constexpr int kKeyWidth = 7;
constexpr std::uint8_t kColumnLine = 0xB3;   // CP866 single vertical line
constexpr std::uint8_t kListNormal = 26;     // the dialog palette's "List normal"

}  // namespace

TMacroEditRow::TMacroEditRow(TPoint at) : TDialog(TRect(at.x, at.y, at.x + Width, at.y + 1), "") {
    ReplaceFrame(nullptr);
    state &= static_cast<std::uint16_t>(~sfShadow);
    flags = 0;
    auto* key = new TKeyCodeInput(TRect(0, 0, kKeyWidth, 1), kKeyLength);
    Insert(key);
    Insert(new TCp866InputLine(TRect(kKeyWidth + 1, 0, Width, 1), kTextLength));
    key->Select();
}

void TMacroEditRow::Draw() {
    TDrawBuffer b;
    const std::uint8_t color = MapColor(kListNormal);
    b.MoveChar(0, ' ', color, size.x);
    b.MoveChar(kKeyWidth, kColumnLine, color, 1);
    WriteLine(0, 0, size.x, 1, b);
    // Drawn last, so the fields land on top of the strip.
    TDialog::Draw();
}

void TMacroEditRow::HandleEvent(TEvent& event) {
    // Enter is taken before the base class sees it, since the row has no default button to answer
    // it.
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter) {
        EndModal(cmOK);
        ClearEvent(event);
        return;
    }
    TDialog::HandleEvent(event);
}
