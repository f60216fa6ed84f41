#include "ui/historylist.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

using TList = std::vector<std::string>;

std::map<THistoryId, TList>& Lists() {
    static std::map<THistoryId, TList> lists;
    return lists;
}

}  // namespace

void HistoryAdd(THistoryId id, const std::string& text) {
    if (text.empty()) return;
    std::string entry = text.substr(0, HistoryMaxLength);
    TList& list = Lists()[id];
    std::erase(list, entry);
    list.push_back(std::move(entry));
    if (list.size() > HistoryMaxEntries)
        list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - HistoryMaxEntries));
}

std::size_t HistoryCount(THistoryId id) {
    auto it = Lists().find(id);
    return it == Lists().end() ? 0 : it->second.size();
}

std::string HistoryStr(THistoryId id, std::size_t index) {
    auto it = Lists().find(id);
    if (it == Lists().end() || index >= it->second.size()) return {};
    return it->second[index];
}

void HistoryClear() { Lists().clear(); }
