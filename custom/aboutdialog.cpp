/*
 * Builds the About box and swaps its text when cmAboutAuthor arrives. The status line depends on
 * the help context, so it is refreshed both when the box receives the focus and after it has
 * closed.
 */
#include "custom/aboutdialog.h"

#include "editor/editorcommands.h"
#include "ui/button.h"
#include "ui/program.h"
#include "ui/statictext.h"

namespace {

// An empty line, the title and version, an empty line and two closing
// lines, the non-empty ones centred.
std::string AboutLines(const char* first, const char* second) {
    // A std::string rather than a char, so that "\n" + c joins text instead of moving a pointer.
    // Each non-empty line needs its own mark.
    const std::string c(1, kCenterMark);
    return "\n" + c + "Palvor\n" + c + "Version 1.60\n\n" + c + first + "\n" + c + second;
}

void UpdateStatusLine() {
    if (Application && Application->statusLine) Application->statusLine->Update();
}

}  // namespace

std::string AboutText() { return AboutLines("FidoNet message editor", "The Palvor project"); }

std::string AboutAuthorText() { return AboutLines("Written by the Palvor", "developers, for GoldED"); }

TAboutDialog::TAboutDialog() : TDialog(TRect(0, 0, 33, 12), "About") {
    options |= ofCentered;
    helpCtx = hcAbout;
    eventMask |= evBroadcast;
    Text = new TStaticText(TRect(1, 1, 32, 10), AboutText());
    Insert(Text);
    Insert(new TButton(TRect(11, 9, 21, 11), "O~K~", cmCancel, bfDefault));
}

void TAboutDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmReceivedFocus) {
        UpdateStatusLine();
    } else if (event.what == evCommand && event.message.command == cmAboutAuthor) {
        // Assigning the text does not repaint anything, so the view is drawn explicitly.
        Text->text = AboutAuthorText();
        Text->DrawView();
        ClearEvent(event);
    }
}

void RunAboutDialog() {
    if (!Application) return;
    Application->ExecuteDialog(new TAboutDialog, nullptr);
    UpdateStatusLine();
}
