#include "app/keyhelp.h"

#include <algorithm>

#include "app/editmenubar.h"
#include "editor/keybindings.h"
#include "controls/helpwindow.h"

namespace {

constexpr std::size_t KeysWidth = 14;
// The texts fit a 60-column terminal beside the keys.
constexpr std::size_t TextWidth = 37;
// The longest line and the frame: a wide terminal shows no empty half.
constexpr int MaxHelpWidth = 60;

std::string Entry(const std::string& keys, const std::string& text) {
    std::string line = "  " + keys;
    line.resize(std::max(line.size(), KeysWidth + 2) + 1, ' ');
    return line + text;
}

// A menu's or an item's name as the menu shows it, without the marks of
// its shortcut letter and the blanks after it.
std::string PlainName(const std::string& name) {
    std::string plain;
    for (char c : name)
        if (c != '~') plain += c;
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

// "File: New, Open, ..." broken into lines of TextWidth at most, the first
// beside the menu's key.
void AddMenu(std::vector<std::string>& lines, const TMenuItem& menu) {
    const std::string keys = std::string("Alt-") + static_cast<char>(HotLetter(menu.name));
    std::string text = PlainName(menu.name) + ":";
    bool first = true;
    auto flush = [&] {
        lines.push_back(Entry(first ? keys : "", text));
        first = false;
    };
    bool firstItem = true;
    for (const TMenuItem& item : menu.subMenu->items) {
        if (item.IsLine()) continue;
        const std::string name = PlainName(item.name);
        const std::string piece = (firstItem ? " " : ", ") + name;
        if (text.size() + piece.size() + 1 > TextWidth) {
            if (!firstItem) text += ",";
            flush();
            text = "  " + name;
        } else {
            text += piece;
        }
        firstItem = false;
    }
    flush();
}

}  // namespace

std::vector<std::string> KeyHelpLines() {
    std::vector<std::string> lines;
    bool firstGroup = true;
    TKeyGroup group{};
    for (const TKeyBinding& binding : KeyBindings()) {
        if (firstGroup || binding.group != group) {
            if (!firstGroup) lines.emplace_back();
            lines.emplace_back(KeyGroupTitle(binding.group));
            group = binding.group;
            firstGroup = false;
        }
        lines.push_back(Entry(binding.keys, binding.text));
    }
    lines.emplace_back();
    lines.emplace_back("The menus");
    for (const TMenuItem& menu : EditMenu().items)
        if (menu.IsSubMenu()) AddMenu(lines, menu);
    return lines;
}

void RunKeyHelp() { RunHelpWindow("Keys", KeyHelpLines(), MaxHelpWidth); }
