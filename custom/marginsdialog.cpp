#include "custom/marginsdialog.h"

#include <cstdint>

#include "controls/clipinputline.h"
#include "custom/numbertext.h"
#include "system/cp866.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/program.h"
#include "state/globals.h"
#include "text/strutil.h"

namespace {

constexpr int kFieldLength = 7;
// Texts this long or longer are not taken (margins stay below 100).
constexpr std::size_t kLongestTaken = 2;

void StoreMargin(const TText& text, std::uint8_t& field) {
    if (text.size() <= kLongestTaken) field = static_cast<std::uint8_t>(NumberValue(Cp866FromText(text)) & 0xFF);
}

// One number field with its label on row y.
TView* InsertField(TDialog* dialog, int y, const char* label) {
    auto* field = new TClipInputLine(TRect(20, y, 37, y + 1), kFieldLength);
    dialog->Insert(field);
    // The label gets the field it belongs to, so the field has to exist first.
    dialog->Insert(new TLabel(TRect(2, y, 18, y + 1), label, field));
    return field;
}

}  // namespace

TMarginsData MarginsDataFrom(const TEditorOptions& options) {
    return {TextFromCp866(IntToStr(options.LeftMargin)), TextFromCp866(IntToStr(options.RightMargin)),
            TextFromCp866(IntToStr(options.ParagraphIndent))};
}

void StoreMarginsData(const TMarginsData& data, TEditorOptions& options) {
    StoreMargin(data.Left, options.LeftMargin);
    StoreMargin(data.Right, options.RightMargin);
    StoreMargin(data.Paragraph, options.ParagraphIndent);
    // Both checks come after all three stores, so they compare with the new right margin: left 10
    // and right 5 give left 0. Equal values stay as they are.
    if (options.LeftMargin > options.RightMargin) options.LeftMargin = 0;
    if (options.ParagraphIndent > options.RightMargin) options.ParagraphIndent = 0;
}

TDialog* MakeMarginsDialog() {
    auto* dialog = new TDialog(TRect(0, 0, 39, 11), "Format Margins");
    dialog->options |= ofCentered;
    TView* first = InsertField(dialog, 2, "~L~eft margin");
    InsertField(dialog, 4, "~R~ight margin");
    InsertField(dialog, 6, "~P~aragraph");
    dialog->Insert(new TButton(TRect(7, 8, 17, 10), "O~K~", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(17, 8, 27, 10), "Cancel", cmOK, bfNormal));
    dialog->Insert(new TButton(TRect(27, 8, 37, 10), "Help", cmOK, bfNormal));
    first->Select();
    return dialog;
}

void RunMarginsDialog() {
    if (!Application) return;
    TMarginsData data = MarginsDataFrom(EditorOptions);
    if (Application->ExecuteDialog(MakeMarginsDialog(), &data) == cmOK) StoreMarginsData(data, EditorOptions);
}
