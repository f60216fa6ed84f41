#include "controls/asciichart.h"

#include "controls/asciireport.h"
#include "controls/asciitable.h"
#include "system/cp866.h"
#include "ui/program.h"

namespace {

constexpr int kChartWidth = 34;
constexpr int kChartHeight = 12;

// The character a key picks: the one it types, or for a key that carries
// only a code (Tab, a macro's key) the character of its CP866 byte; 0 for
// keys without one.
char32_t KeyCharacter(const TKeyDownEvent& key) {
    if (key.text != 0) return key.text;
    return key.charCode() != 0 ? Cp866TextChar(key.charCode()) : 0;
}

}  // namespace

TAsciiChartWindow::TAsciiChartWindow(bool secondPage)
    : TDialog(TRect(0, 0, kChartWidth, kChartHeight), "ASCII Chart") {
    options |= ofCentered;
    flags = wfMove | wfClose;
    palette = TWindowPalette::Blue;
    Table = new TAsciiTable(TRect(1, 1, 33, 9), secondPage);
    Report = new TAsciiReport(TRect(1, 10, 33, 11), Table->Current());
    Insert(Report);
    Insert(Table);
    Table->Select();
}

const TPalette& TAsciiChartWindow::GetPalette() const { return BlueWindowPalette(); }

// Keys that type a character pick it at once, before the table sees them.
void TAsciiChartWindow::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        const TKeyCode key = event.keyDown.keyCode;
        if (key == kbEnter || key == kbEsc) {
            EndModal(key == kbEnter ? cmOK : cmCancel);
            ClearEvent(event);
            return;
        }
        if (const char32_t c = KeyCharacter(event.keyDown); c != 0) {
            Pick(c);
            ClearEvent(event);
            return;
        }
    }
    TDialog::HandleEvent(event);
}

// cmOK (Enter, the table's double click) picks the current character.
void TAsciiChartWindow::EndModal(std::uint16_t command) {
    if (command == cmOK) Pick(Table->Current());
    else TDialog::EndModal(command);
}

void TAsciiChartWindow::Pick(char32_t c) {
    if (c == 0) {
        if (Application) Application->Bell();
        return;
    }
    Chosen = c;
    TDialog::EndModal(cmOK);
}

void TAsciiChartWindow::GetData(void* rec) { *static_cast<char32_t*>(rec) = Chosen; }

char32_t RunAsciiChart(bool secondPage) {
    if (!Application) return 0;
    char32_t chosen = 0;
    if (Application->ExecuteDialog(new TAsciiChartWindow(secondPage), &chosen) != cmOK) return 0;
    return chosen;
}
