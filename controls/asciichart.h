#pragma once

// TAsciiChartWindow: the modal window that shows the characters of the
// ASCII table (TAsciiTable) and returns the one picked. It ends with cmOK
// for Enter (the current character), a double click, or any key that types
// a character (that character, wherever the cursor stands); Esc and the
// close icon end it with cmCancel. Keys without a character move the
// table's cursor. The cursor is remembered for the next opening
// (LastChartCell).
//
// Data record: one char32_t, the character picked (written on cmOK; the
// chart reads nothing from it).
//
// Code 0 cannot be picked: a NUL would end up in the message text, so
// Enter and a double click on it leave the chart open.

#include <cstdint>

#include "ui/dialog.h"

class TAsciiReport;
class TAsciiTable;

class TAsciiChartWindow : public TDialog {
public:
    // Centred on the owner it is inserted into; secondPage: PgDn shows the
    // characters CP866 lacks (for a message in another set).
    explicit TAsciiChartWindow(bool secondPage = false);

    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;
    void EndModal(std::uint16_t command) override;

    std::size_t DataSize() override { return sizeof(char32_t); }
    std::size_t DataAlign() override { return alignof(char32_t); }
    void GetData(void* rec) override;
    void SetData(const void*) override {}

    TAsciiReport* Report;   // owned as subviews
    TAsciiTable* Table;
    char32_t Chosen = 0;    // the character picked, once the chart ends with cmOK

private:
    void Pick(char32_t c);
};

// Runs the chart on the application and returns the character picked, 0
// when it was cancelled (also when no program runs). A character of the
// first page comes as the text holds it (Cp866TextChar: a control code is
// that code).
char32_t RunAsciiChart(bool secondPage);
