/*
 * Matches names against DOS-style masks, takes masks and paths apart, and decides which characters
 * a file name may have. The functions keep no state and work on the text alone, without looking at
 * the disk. MatchesMask folds case before calling Glob, which compares bytes exactly.
 */
#include "controls/filenames.h"

#include "text/strutil.h"

namespace {

// Glob match of name[n..] against pattern[p..], case already folded. The
// "*" steps remember only the last star: enough for a linear-time match.
bool Glob(const std::string& name, const std::string& pattern) {
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // On a mismatch the last star swallows one more character and matching resumes after
            // it: "*AC" on "ABAC" fails at B, then succeeds from the second A.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& pattern) {
    const std::string n = UpperCase(name);
    const std::string p = UpperCase(pattern);
    if (Glob(n, p)) return true;
    const bool anyExtension = p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0;
    // Lets ".*" match a name without a dot: "README" fails "*.*" but matches the remaining "*".
    return anyExtension && n.find('.') == std::string::npos && Glob(n, p.substr(0, p.size() - 2));
}

std::string DirectoryPattern(const std::string& pattern) {
    // Without a dot, find returns npos and the whole pattern is kept: "GAMES" gives "GAMES.*".
    return pattern.substr(0, pattern.find('.')) + ".*";
}

std::string PatternExtension(const std::string& pattern) {
    // The first dot counts, so "*.TAR.GZ" gives "TAR.GZ".
    const std::size_t dot = pattern.find('.');
    return dot == std::string::npos ? std::string("*") : pattern.substr(dot + 1);
}

bool IsFileNameLetter(char ch) {
    // The ranges above 0x7F could never match a signed char.
    const auto c = static_cast<unsigned char>(ch);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF7);
}

bool ValidFileName(const std::string& name) {
    static const std::string kPunctuation = "!-._~+,=@#";
    if (name.empty()) return false;
    for (const char c : name)
        if (!IsFileNameLetter(c) && kPunctuation.find(c) == std::string::npos) return false;
    return true;
}

std::string DirectoryPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    // The root keeps its slash: "/x" gives "/", while "/a/b" gives "/a".
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
