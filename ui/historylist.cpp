/*
 * Keeps one vector of texts per id in a single map, oldest first. Adding moves a repeated text to
 * the end and trims the front; the readers look ids up without creating lists for them.
 */
#include "ui/historylist.h"

#include <algorithm>
#include <map>
#include <vector>

#include "text/unicode.h"

namespace {

using TList = std::vector<TText>;

std::map<THistoryId, TList>& Lists() {
    static std::map<THistoryId, TList> lists;
    return lists;
}

}  // namespace

void HistoryAdd(THistoryId id, const TText& text) {
    if (text.empty()) return;
    TText entry = TextPrefix(text, HistoryMaxLength);
    TList& list = Lists()[id];
    // Done after the cut, so two long texts with the same stored prefix count as one entry.
    std::erase(list, entry);
    list.push_back(std::move(entry));
    // With a limit of 30, a 31st text drops the one at index 0.
    if (list.size() > HistoryMaxEntries)
        list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - HistoryMaxEntries));
}

std::size_t HistoryCount(THistoryId id) {
    auto it = Lists().find(id);
    return it == Lists().end() ? 0 : it->second.size();
}

TText HistoryStr(THistoryId id, std::size_t index) {
    auto it = Lists().find(id);
    if (it == Lists().end() || index >= it->second.size()) return {};
    return it->second[index];
}

void HistoryClear() { Lists().clear(); }
