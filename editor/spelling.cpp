// Spell checking in the view: the dictionaries loaded behind the first
// paint, the misspelt words marked as rows are drawn, and the F9 list with
// its corrections. Which words count is document/spellwords.h's.

#include <algorithm>

#include "document/editordialog.h"
#include "document/highlight.h"
#include "document/messagefile.h"
#include "document/spellwords.h"
#include "editor/editorview.h"
#include "state/globals.h"
#include "state/spellsettings.h"
#include "text/linestore.h"
#include "text/unicode.h"
#include "ui/drawbuffer.h"
#include "ui/program.h"

namespace {

// Where the terminal cannot underline, the marked word takes the colour
// of the underlined text style ("_TextString_").
constexpr std::uint8_t MisspeltEntry = StyleEntryBase + 4;

// Silent when no application object exists.
void Bell() {
    if (Application) Application->Bell();
}

}  // namespace

// May be called repeatedly: a pending load or a speller already taken makes it return. An inactive
// speller is kept too, so its dictionaries are not loaded again.
void TMessageEditor::StartSpeller() {
    if (spellLoader_ || speller_) return;
    spellLoader_ = std::make_unique<TSpellerLoader>(SpellerConfig(SpellSettings));
}

// Null while the load is unfinished, and also on calls after the speller was taken, since the
// loader is gone by then. Rows painted earlier carry no marks, hence the redraw.
const TSpeller* TMessageEditor::TakeReadySpeller() {
    if (!spellLoader_ || !spellLoader_->Ready()) return nullptr;
    speller_ = spellLoader_->Take();
    spellLoader_.reset();
    if (SpellMarksShown()) DrawView();
    return speller_.get();
}

// Starts the load if need be and takes its result without asking Ready(), for commands that need
// an answer now. On null both callers ring the bell.
TSpeller* TMessageEditor::ActiveSpeller() {
    StartSpeller();
    if (spellLoader_) {
        speller_ = spellLoader_->Take();
        spellLoader_.reset();
    }
    return speller_ && speller_->Active() ? speller_.get() : nullptr;
}

bool TMessageEditor::SpellMarksShown() const { return SpellMarking != 0 && speller_ && speller_->Active(); }

// Word columns are half-open and count along the line, while cells count from the view's left
// edge. With DeltaX 10 and width 80, a word from 5 to 14 marks cells 0 to 3.
void TMessageEditor::MarkMisspelt(int line, const TText& text, int width, TDrawBuffer& cells,
                                  std::span<std::uint8_t> entries) {
    if (!SpellMarksShown() || !IsOwnTextLine(text, line, Lines.Count())) return;
    const bool underline = !Application || Application->terminal.CanUnderline();
    for (const TSpellWord& word : SpellWords(text)) {
        if (word.to <= DeltaX || word.from >= DeltaX + width) continue;
        if (line == Doc.CurY && CursorTypesWord(word, Doc.CurX)) continue;
        if (speller_->Check(SpellWordText(text, word))) continue;
        const int to = std::min(word.to - DeltaX, width);
        for (int i = std::max(word.from - DeltaX, 0); i < to; ++i) {
            if (underline)
                cells[i].style |= csUnderline;
            else
                entries[static_cast<std::size_t>(i)] = MisspeltEntry;
        }
    }
}

void TMessageEditor::SpellCheckWord() {
    const TText line = Lines.GetLine(Doc.CurY);
    const std::optional<TSpellWord> word = SpellWordAt(line, Doc.CurX);
    // Asked for only when there is a word at the cursor, so the command on a blank loads no
    // dictionaries.
    TSpeller* speller = word ? ActiveSpeller() : nullptr;
    if (!speller) {
        Bell();
        return;
    }
    TSpellDialogRec rec;
    rec.Word = SpellWordText(line, *word);
    rec.Suggestions = speller->Suggest(rec.Word);
    if (RunEditorDialog(dlgSpellSuggestions, &rec) != dlgAnswerOK) return;
    switch (rec.Answer) {
    case TSpellAnswer::Replace: {
        // With no suggestions no index passes, and the line stays as it is.
        if (rec.Chosen < 0 || rec.Chosen >= static_cast<int>(rec.Suggestions.size())) return;
        TText replacement = TextFromUtf8(rec.Suggestions[static_cast<std::size_t>(rec.Chosen)]);
        SoftCrAsLatinH(replacement);
        Doc.EndTypingGroup();
        if (!Doc.ReplaceInLine(word->from, word->to - word->from, replacement)) {
            RunEditorDialog(dlgLineTooLong);
            return;
        }
        Update(ufLine);
        break;
    }
    case TSpellAnswer::Add: {
        const TWordListResult result = speller->Add(rec.Word);
        if (result == TWordListResult::Failed || result == TWordListResult::Unwritable) {
            std::string name = SpellSettings.WordList;
            RunEditorDialog(dlgWriteError, &name);
        }
        // Other rows may hold the same word, so the whole view is redrawn, also after a write
        // error.
        Update(ufView);
        break;
    }
    case TSpellAnswer::Ignore:
        speller->Ignore(rec.Word);
        Update(ufView);
        break;
    }
}

void TMessageEditor::NextMisspeltWord() {
    TSpeller* speller = ActiveSpeller();
    const int count = Lines.Count();
    if (!speller || count == 0) {
        Bell();
        return;
    }
    const int startLine = std::clamp(Doc.CurY, 1, count);
    // Every line once from the cursor's, and the cursor's line again for
    // the words before the cursor.
    for (int step = 0; step <= count; ++step) {
        const int line = (startLine - 1 + step) % count + 1;
        const TText& text = Lines.LineRef(line);
        if (!IsOwnTextLine(text, line, count)) continue;
        for (const TSpellWord& word : SpellWords(text)) {
            // A word starting at the cursor is passed over, so repeating the command moves on from
            // the word just found.
            if (step == 0 && word.from <= Doc.CurX) continue;
            // The last pass takes what step 0 skipped, so a text's only misspelt word is found
            // again. Stopping here relies on the words coming from left to right.
            if (step == count && word.from > Doc.CurX) break;
            if (speller->Check(SpellWordText(text, word))) continue;
            Doc.EndTypingGroup();
            Doc.CurY = line;
            Doc.CurX = word.from;
            Update(ufUpdate | ufCenter);
            return;
        }
    }
    Bell();
}
