#pragma once

// A 1-based sequence of text lines with a fixed capacity. The message text,
// the undo journal and the stack of deleted lines are the three instances.
// Lines go in and come out as copies; a stored line holds at most
// MaxLineLength columns (longer ones are cut on the way in).

#include <string>
#include <vector>

#include "text/text.h"

class TLineStore {
public:
    static constexpr int MaxLineLength = 4096;

    explicit TLineStore(int capacity) : capacity_(capacity) {}

    // Replaces line index (1..Count) or appends at Count+1. False for any
    // other index; the store is then unchanged. Taken by value: a line
    // handed over with std::move is kept without a copy.
    bool SetLine(int index, TText s);

    // The line at index, or the empty string for an index outside 1..Count.
    TText GetLine(int index) const;

    // Borrowed view of line index; valid until the store next changes.
    // Pre: 1 <= index <= Count().
    const TText& LineRef(int index) const { return lines_[static_cast<std::size_t>(index) - 1]; }

    // Inserts at index (1..Count+1), moving later lines down. False when the
    // store is full or the index is out of range; nothing changes then.
    bool InsertLine(int index, const TText& s);

    // Removes line index; an index outside 1..Count does nothing.
    void DeleteLine(int index);
    // Removes `count` lines from index on, as far as they exist.
    void DeleteLines(int index, int count);
    // Inserts `lines` at index (1..Count+1) at once. False when they would
    // not fit or the index is out of range; nothing changes then.
    bool InsertLines(int index, std::vector<TText> lines);

    // The most lines of a text.
    static constexpr int MaxTextLines = 100000;

    int Count() const { return static_cast<int>(lines_.size()); }
    int Capacity() const { return capacity_; }
    bool Full() const { return Count() >= capacity_; }
    void Clear() {
        lines_.clear();
        changed_.clear();
    }

    // Whether line index was inserted, or stored with other text, since the
    // store was last told to forget (ForgetChanges, after a load): the save
    // trims only such lines, so untouched ones keep their bytes.
    bool Changed(int index) const {
        return index >= 1 && index <= Count() && changed_[static_cast<std::size_t>(index) - 1];
    }
    void ForgetChanges() { changed_.assign(lines_.size(), false); }

private:
    int capacity_;
    std::vector<TText> lines_;
    std::vector<bool> changed_;  // one flag a line, see Changed
};

// The entries the undo journal (and the redo list) can hold.
inline constexpr int MaxJournalEntries = 1000000;

// The three program-wide stores: the text (100 000 lines), the undo journal
// (entries) and the lines deleted with Ctrl-Y (100).
extern TLineStore Lines;
extern TLineStore UndoLog;
extern TLineStore DeletedLines;
