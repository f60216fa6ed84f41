#pragma once

// TAboutDialog: the "About" box. While it is up the help context is
// hcAbout, for which the status line offers "About Author" (the I key,
// cmAboutAuthor); that command turns the text into the author text. OK
// closes the box.

#include <cstdint>
#include <string>

#include "ui/dialog.h"

class TStaticText;

// The help context of the About box.
inline constexpr std::uint16_t hcAbout = 0xF000;

// The two texts the box shows (centred lines).
std::string AboutText();
std::string AboutAuthorText();

class TAboutDialog : public TDialog {
public:
    // Centred on the owner it is inserted into; help context hcAbout.
    TAboutDialog();

    void HandleEvent(TEvent& event) override;

    TStaticText* Text;   // owned as a subview
};

// Runs the About box on the application and refreshes the status line
// once it is closed.
void RunAboutDialog();
