#include "document/keyboardlayout.h"

#include "document/documentstate.h"
#include "system/charset.h"
#include "system/cp866.h"
#include "system/environment.h"
#include "text/unicode.h"

namespace {

struct TLayoutPair {
    char key;       // the character the key gives on the US layout
    char cyrillic;  // the CP866 letter it gives on the Russian layout
};

// In the order the conversion tries them. The Y key stands for the Latin
// H, the letter a CP866 message holds for Н.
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

// The keys where the Ukrainian layout differs from the Russian one.
struct TUkrainianKey {
    char key;
    char32_t letter;
};
constexpr TUkrainianKey UkrainianKeys[] = {
    {'S', U'І'}, {'s', U'і'}, {'}', U'Ї'}, {']', U'ї'}, {'"', U'Є'}, {'\'', U'є'}, {'|', U'Ґ'}, {'\\', U'ґ'},
};

char32_t UkrainianLetter(char key) {
    for (const TUkrainianKey& k : UkrainianKeys)
        if (k.key == key) return k.letter;
    return 0;
}

// The letter a pair gives in the table.
char32_t LetterOf(const TLayoutPair& pair, TLayoutTable table) {
    if (table == TLayoutTable::Ukrainian)
        if (const char32_t letter = UkrainianLetter(pair.key)) return letter;
    if (pair.cyrillic == 'H') return table == TLayoutTable::Cp866 ? U'H' : U'Н';
    return Cp866TextChar(static_cast<std::uint8_t>(pair.cyrillic));
}

bool IsLatinLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

bool IsCyrillicLetter(char32_t c, TLayoutTable table) {
    if (table == TLayoutTable::Cp866) {
        const int b = Cp866ByteOf(c);
        return (b >= 0x80 && b <= 0xAF) || (b >= 0xE0 && b <= 0xEF);
    }
    return c >= 0x400 && c <= 0x4FF && IsUnicodeLetter(c);
}

bool LocaleIsUkrainian() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = EnvironmentValue(name);
        if (!value.empty()) return value.starts_with("uk");
    }
    return false;
}

}  // namespace

TLayoutTable MessageLayout() {
    if (IsCp866(MessageCharset)) return TLayoutTable::Cp866;
    for (const char* ukrainian : {"KOI8-U", "KOI8U", "CP1125"})
        if (MessageCharset == ukrainian) return TLayoutTable::Ukrainian;
    return LocaleIsUkrainian() ? TLayoutTable::Ukrainian : TLayoutTable::Russian;
}

char32_t ConvertLayoutChar(char32_t c, TLayoutDirection direction, TLayoutTable table) {
    for (const TLayoutPair& pair : LayoutPairs) {
        if (direction == TLayoutDirection::ToCyrillic && c == static_cast<unsigned char>(pair.key))
            return LetterOf(pair, table);
        if (direction == TLayoutDirection::ToLatin && c == LetterOf(pair, table))
            return static_cast<unsigned char>(pair.key);
    }
    if (table == TLayoutTable::Ukrainian && c < 0x80) {
        // The backslash key has no Russian letter, so no pair above.
        if (direction == TLayoutDirection::ToCyrillic)
            if (const char32_t letter = UkrainianLetter(static_cast<char>(c))) return letter;
    }
    if (table == TLayoutTable::Ukrainian && direction == TLayoutDirection::ToLatin)
        for (const TUkrainianKey& k : UkrainianKeys)
            if (k.letter == c) return static_cast<unsigned char>(k.key);
    return c;
}

int WrongLayoutStart(const TText& line, int x, TLayoutDirection direction, TLayoutTable table) {
    const int end = x < static_cast<int>(line.size()) ? x : static_cast<int>(line.size());
    for (int i = end - 1; i >= 0; --i) {
        const char32_t c = line[static_cast<std::size_t>(i)];
        if (c == U',' || c == U'.') return i + 1;
        if (direction == TLayoutDirection::ToLatin ? IsLatinLetter(c) : IsCyrillicLetter(c, table)) return i;
    }
    return 0;
}
