#include "controls/asciichart.h"

#include "controls/asciireport.h"
#include "controls/asciitable.h"
#include "ui/program.h"

namespace {

constexpr int kChartWidth = 34;
constexpr int kChartHeight = 12;

}  // namespace

TAsciiChartWindow::TAsciiChartWindow() : TDialog(TRect(0, 0, kChartWidth, kChartHeight), "ASCII Chart") {
    options |= ofCentered;
    flags = wfMove | wfClose;
    palette = TWindowPalette::Blue;
    Report = new TAsciiReport(TRect(1, 10, 33, 11), LastChartCell.Y * AsciiTableWidth + LastChartCell.X);
    Insert(Report);
    Table = new TAsciiTable(TRect(1, 1, 33, 9));
    Insert(Table);
    Table->Select();
}

const TPalette& TAsciiChartWindow::GetPalette() const { return BlueWindowPalette(); }

// Keys that type a character pick it at once, before the table sees them.
void TAsciiChartWindow::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        const TKeyCode key = event.keyDown.keyCode;
        if (key == kbEnter) {
            EndModal(static_cast<std::uint16_t>(Table->Current() << 8));
            ClearEvent(event);
            return;
        }
        if (key == kbEsc) {
            EndModal(cmCancel);
            ClearEvent(event);
            return;
        }
        if (event.keyDown.charCode() != 0) {
            EndModal(static_cast<std::uint16_t>(event.keyDown.charCode() << 8));
            ClearEvent(event);
            return;
        }
    }
    TDialog::HandleEvent(event);
}

// An end word of 0 would be code 0, which the modal loop cannot tell from
// "not ended"; it is refused here so the chart simply stays open.
void TAsciiChartWindow::EndModal(std::uint16_t command) {
    if (command == 0) {
        if (Application) Application->Bell();
        return;
    }
    TDialog::EndModal(command);
}

std::uint16_t RunAsciiChart() {
    if (!Application) return cmCancel;
    return Application->ExecuteDialog(new TAsciiChartWindow, nullptr);
}
