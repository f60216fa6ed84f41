// Spell checking's figures: how long each dictionary takes to load, how
// many words a second are checked (first asked and asked again), how long
// a list of suggestions takes, and the memory the dictionaries hold.
//
//   build/dev/bench/palvor_spellbench [TEXT_FILE] [LANGUAGE...]
//
// The text's words (runs of letters; the file read as UTF-8 when it is,
// else CP866) are checked; without a file the shipped GoldED sample.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "system/charset.h"
#include "system/speller.h"

namespace {

using TClock = std::chrono::steady_clock;

double MsSince(TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// Reads resident memory from the VmRSS line of /proc; stol skips the blanks after the colon and
// stops at the unit. Gives 0 where that file or line is missing, so the difference main prints is
// then 0 as well.
long RssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Works on bytes: each byte from 0x80 up counts as a letter, so a multi-byte UTF-8 character is
// never split, though non-ASCII punctuation then sticks to its word. Digits and apostrophes end a
// word: "don't" gives "don" and "t".
std::vector<std::string> Words(const std::string& utf8) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : PALVOR_SOURCE_DIR "/tests/state/data/advanced.rus";
    // The first argument is the text file, so languages count from the second; min keeps the range
    // empty rather than out of bounds when no argument was given.
    std::vector<std::string> languages(argv + std::min(argc, 2), argv + argc);
    if (languages.empty()) languages = {"ru_RU", "en_US", "uk_UA"};

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TUtf8Scan scan;
    scan.Feed(bytes);
    TCharsetConverter converter(Utf8Charset, ContentCharset(Cp866Charset, false, scan));
    std::string utf8;
    converter.Convert(bytes, utf8);
    const std::vector<std::string> words = Words(utf8);
    std::vector<std::string> distinct;
    std::unordered_set<std::string> seen;
    // Keeps the order of first appearance, which also settles which unknown words become probes
    // below.
    for (const std::string& w : words)
        if (seen.insert(w).second) distinct.push_back(w);

    const long rssBefore = RssKiB();
    TClock::time_point start = TClock::now();
    TSpeller speller({languages, SystemDictionaryDirectories(), {}, Utf8Charset});
    std::printf("load all    %7.1f ms, %ld KiB more resident\n", MsSince(start), RssKiB() - rssBefore);
    start = TClock::now();
    std::vector<std::string> unknown;
    // Each word is asked once here, so no question repeats within the first timing; the second
    // pass goes over all words, repeats included.
    for (const std::string& w : distinct)
        if (!speller.Check(w)) unknown.push_back(w);
    const double firstMs = MsSince(start);
    start = TClock::now();
    std::size_t known = 0;
    for (const std::string& w : words) known += speller.Check(w);
    const double againMs = MsSince(start);
    std::printf("%zu words, %zu distinct, %zu unknown\n", words.size(), distinct.size(), unknown.size());
    std::printf("first asked: %9.0f words/s\n", distinct.size() / (firstMs / 1000));
    std::printf("kept answer: %9.0f words/s (%zu known)\n", words.size() / (againMs / 1000), known);

    std::vector<std::string> probes = {"recieve", "превед", "іньші"};
    // Adds at most 20 unknown words from the text to the three fixed ones, 23 in all.
    for (std::size_t i = 0; i < unknown.size() && probes.size() < 23; ++i) probes.push_back(unknown[i]);
    std::vector<double> times;
    for (const std::string& w : probes) {
        start = TClock::now();
        const std::vector<std::string> s = speller.Suggest(w);
        times.push_back(MsSince(start));
        // The size is taken after the push, so just the three fixed probes print a line of their
        // own.
        if (times.size() <= 3)
            std::printf("suggest %-10s %6.1f ms: %s\n", w.c_str(), times.back(), s.empty() ? "-" : s[0].c_str());
    }
    std::sort(times.begin(), times.end());
    // The fixed probes keep the list from being empty. With 23 times the median is index 11, the
    // twelfth smallest; an even count takes the upper of the middle two.
    std::printf("suggest over %zu words: median %.1f ms, max %.1f ms\n", times.size(), times[times.size() / 2],
                times.back());


    // Each alone, after the figures above (loading evicts the caches).
    for (const std::string& language : languages) {
        start = TClock::now();
        TSpeller one({{language}, SystemDictionaryDirectories(), {}, Utf8Charset});
        std::printf("load %-6s %7.1f ms%s\n", language.c_str(), MsSince(start), one.Active() ? "" : " (missing)");
    }
    return 0;
}
