#include "app/promptline.h"

TPromptLine::TPromptLine(const TRect& bounds, const std::string& dir) : TView(bounds) {
    // Stays on the second-last row, as wide as the screen.
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    Dir = dir.substr(0, MaxDirLength);
}

void TPromptLine::SetDir(const std::string& dir) {
    Dir = dir.substr(0, MaxDirLength);
    if (Dir.size() > 1 && Dir.back() == '/') Dir.pop_back();
    DrawView();
}

void TPromptLine::SetNote(const std::string& note) {
    if (note == Note) return;
    Note = note;
    DrawView();
}

void TPromptLine::Draw() {
    // At the root the directory is empty or "/"; the prompt is "/>" then.
    const std::string shown = !Note.empty() ? Note : Dir.empty() ? std::string("/") + ">" : Dir + ">";
    TDrawBuffer b;
    b.MoveChar(0, ' ', FillAttr, size.x);
    b.MoveStr(0, shown, TextAttr);
    WriteLine(0, 0, size.x, 1, b);
}
