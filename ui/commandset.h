/*
 * Keeps one bit per command number, and adds or removes single commands or whole sets by bit
 * operations. A set starts empty unless a list of commands is given.
 */
#pragma once

// A set of command numbers (0-65535), used for the enabled commands.

#include <bitset>
#include <cstdint>
#include <initializer_list>

class TCommandSet {
public:
    TCommandSet() = default;
    TCommandSet(std::initializer_list<std::uint16_t> commands) { for (auto c : commands) bits_.set(c); }

    bool Has(std::uint16_t command) const { return bits_.test(command); }
    void EnableCmd(std::uint16_t command) { bits_.set(command); }
    void DisableCmd(std::uint16_t command) { bits_.reset(command); }
    void EnableCmd(const TCommandSet& s) { bits_ |= s.bits_; }
    void DisableCmd(const TCommandSet& s) { bits_ &= ~s.bits_; }
    void EnableAll() { bits_.set(); }
    bool IsEmpty() const { return bits_.none(); }

    TCommandSet& operator+=(std::uint16_t command) { EnableCmd(command); return *this; }
    TCommandSet& operator-=(std::uint16_t command) { DisableCmd(command); return *this; }
    friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

private:
    // One bit for each value of a uint16_t, so no command number is out of range; this makes a set
    // 8 KB, which each copy moves.
    std::bitset<65536> bits_;
};
