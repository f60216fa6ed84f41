#pragma once

// TAsciiChartWindow: the modal window that shows all 256 characters and
// returns the one picked. It ends with the code shifted into the high byte
// (code * 256) for Enter (the current character), a double click, or any
// key that types a character (that character, wherever the cursor stands);
// Esc and the close icon end it with cmCancel. Keys without a character
// move the table's cursor. The cursor is remembered for the next opening
// (LastChartCell).
//
// Code 0 cannot be picked: a NUL would end up in the message text, so
// Enter and a double click on it leave the chart open.

#include <cstdint>

#include "ui/dialog.h"

class TAsciiReport;
class TAsciiTable;

class TAsciiChartWindow : public TDialog {
public:
    // Centred on the owner it is inserted into.
    TAsciiChartWindow();

    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;
    void EndModal(std::uint16_t command) override;

    TAsciiReport* Report;   // owned as subviews
    TAsciiTable* Table;
};

// Runs the chart on the application and returns its end word: the chosen
// code in the high byte, or cmCancel (also when no program runs).
std::uint16_t RunAsciiChart();
