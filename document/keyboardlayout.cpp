#include "document/keyboardlayout.h"

#include <cstdint>

namespace {

struct TLayoutPair {
    char key;       // the character the key gives on the US layout
    char cyrillic;  // the CP866 letter it gives on the Russian layout
};

// In the order the conversion tries them. The Y key stands for the Latin
// H, the letter this editor types for Н.
constexpr TLayoutPair LayoutPairs[] = {
    {'Q', '\x89'}, {'W', '\x96'}, {'E', '\x93'}, {'R', '\x8A'}, {'T', '\x85'}, {'{', '\x95'}, {'Y', 'H'}, {'U', '\x83'},
    {'I', '\x98'}, {'O', '\x99'}, {'P', '\x87'}, {'}', '\x9A'}, {'A', '\x94'}, {'S', '\x9B'}, {'D', '\x82'}, {'F', '\x80'},
    {'G', '\x8F'}, {'H', '\x90'}, {'J', '\x8E'}, {'K', '\x8B'}, {'L', '\x84'}, {';', '\xA6'}, {'"', '\x9D'}, {'Z', '\x9F'},
    {'X', '\x97'}, {'C', '\x91'}, {'V', '\x8C'}, {'B', '\x88'}, {'N', '\x92'}, {'M', '\x9C'}, {'<', '\x81'}, {'>', '\x9E'},
    {'q', '\xA9'}, {'w', '\xE6'}, {'e', '\xE3'}, {'r', '\xAA'}, {'t', '\xA5'}, {'[', '\xE5'}, {'y', '\xAD'}, {'u', '\xA3'},
    {'i', '\xE8'}, {'o', '\xE9'}, {'p', '\xA7'}, {']', '\xEA'}, {'a', '\xE4'}, {'s', '\xEB'}, {'d', '\xA2'}, {'f', '\xA0'},
    {'g', '\xAF'}, {'h', '\xE0'}, {'j', '\xAE'}, {'k', '\xAB'}, {'l', '\xA4'}, {':', '\x86'}, {'\'', '\xED'}, {'z', '\xEF'},
    {'x', '\xE7'}, {'c', '\xE1'}, {'v', '\xAC'}, {'b', '\xA8'}, {'n', '\xE2'}, {'m', '\xEC'}, {',', '\xA1'}, {'.', '\xEE'},
};

bool IsLatinLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsCyrillicLetter(unsigned char c) { return (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xEF); }

}  // namespace

char ConvertLayoutChar(char c, TLayoutDirection direction) {
    for (const TLayoutPair& pair : LayoutPairs) {
        if (direction == TLayoutDirection::ToCyrillic && c == pair.key) return pair.cyrillic;
        if (direction == TLayoutDirection::ToLatin && c == pair.cyrillic) return pair.key;
    }
    return c;
}

int WrongLayoutStart(const std::string& line, int x, TLayoutDirection direction) {
    const int end = x < static_cast<int>(line.size()) ? x : static_cast<int>(line.size());
    for (int i = end - 1; i >= 0; --i) {
        const auto c = static_cast<unsigned char>(line[static_cast<std::size_t>(i)]);
        if (c == ',' || c == '.') return i + 1;
        if (direction == TLayoutDirection::ToLatin ? IsLatinLetter(c) : IsCyrillicLetter(c)) return i;
    }
    return 0;
}
