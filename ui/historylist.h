#pragma once

// The program-wide history lists: one list of recent texts per history id
// (search texts, replacement texts, file names...). They live for the run
// and are shared by every input line with the same id.
//
// Rules: empty texts are never stored; adding a text that is already in the
// list removes the older copy; the newest text is the last one; each list
// keeps at most HistoryMaxEntries texts (the oldest goes first).

#include <cstddef>
#include <cstdint>
#include <string>

#include "text/text.h"

using THistoryId = std::uint8_t;

inline constexpr std::size_t HistoryMaxEntries = 30;
// A stored text is cut to this many columns (never inside a character).
inline constexpr std::size_t HistoryMaxLength = 255;

void HistoryAdd(THistoryId id, const TText& text);
// Number of texts stored for id.
std::size_t HistoryCount(THistoryId id);
// Text number index of id, 0 the oldest; empty when index is out of range.
TText HistoryStr(THistoryId id, std::size_t index);
// Forgets every list (tests, and a clean start).
void HistoryClear();
