#pragma once

// TDirInfoPane: the two rows under the lists of the file dialog. Row 0 is
// the mask being listed; row 1 describes the focused file (name, size,
// date, time) or the focused directory (name, "Directory", date, time),
// and stays blank when that list is empty.

#include <cstdint>
#include <ctime>
#include <string>

#include "controls/direntrylist.h"
#include "ui/view.h"

enum class TInfoMode : std::uint8_t { File = 1, Directory = 2 };

// "dd-mm-y": day in two columns, month with a leading zero, the year
// modulo 100 without one ("15-03-3" for 15 March 2003).
std::string FormatEntryDate(std::time_t time);
// "hh:mm": hour in two columns, minutes with a leading zero.
std::string FormatEntryTime(std::time_t time);

class TDirInfoPane : public TView {
public:
    // Pre: mask and both lists outlive the pane (they belong to its dialog).
    TDirInfoPane(const TRect& bounds, const std::string& mask, const TDirEntryList& files,
                 const TDirEntryList& dirs);

    void Draw() override;
    const TPalette& GetPalette() const override;

    TInfoMode Mode = TInfoMode::Directory;

private:
    const std::string& mask_;
    const TDirEntryList& files_;
    const TDirEntryList& dirs_;
};
