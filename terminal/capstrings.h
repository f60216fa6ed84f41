#pragma once

// The terminal's capability strings as the output stage sends them, and
// what each would cost. Choosing a cursor move compares several candidate
// moves, most of which are never sent: their sizes come from a table, and
// only the move taken is formatted (each string once).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

// Terminfo string capabilities, as they stand in the description (the
// parameterised ones are formatted by `format`); empty when absent.
struct TTermCaps {
    std::string cup, hpa, vpa, cuf, cuf1, cub, cub1, cud, cuu, cuu1;
    std::string csr, ind, ri, indn, rin, il, il1, dl, dl1;
    std::string sgr0, op, bold, rev, smacs, rmacs, setaf, setab;
    std::string smul, rmul;  // underline on and off
    std::string civis, cnorm, ech, el;
    // Save and restore the cursor; savesRendition when the pair keeps the
    // colours and line-drawing set as well (the DEC form does).
    std::string sc, rc;
    bool savesRendition = false;
    bool moveInStandout = true;   // msgr
    bool backColorErase = false;  // bce: erased cells take the current background
    // Formats a capability with up to two parameters, ready to send.
    std::string (*format)(const std::string& cap, int a, int b) = nullptr;
};

// The capabilities sent as they stand (formatted without parameters).
enum class TFixedCap : std::uint8_t {
    Sgr0, Op, Bold, Rev, Smul, Rmul, Smacs, Rmacs, Civis, Cnorm, El, Sc, Rc, Cuf1, Cub1, Cuu1, Ind, Ri, Il1, Dl1,
};
// The capabilities sent with parameters.
enum class TParamCap : std::uint8_t { Cup, Hpa, Vpa, Cuf, Cub, Cud, Cuu, Csr, Ech, Indn, Rin, Il, Dl, Setaf, Setab };

class TCapStrings {
public:
    void Set(const TTermCaps& caps);

    // The capability formatted for sending; empty when the terminal has none.
    const std::string& Fixed(TFixedCap cap) const { return fixed_[static_cast<std::size_t>(cap)]; }
    // Pre: the string is not used after the next call with a parameter
    // outside [0, 2^20).
    const std::string& Param(TParamCap cap, int a, int b = 0) const;
    // The size of Param(cap, a, b), mostly without formatting it.
    std::size_t ParamSize(TParamCap cap, int a, int b = 0) const {
        const auto i = static_cast<std::size_t>(cap);
        if (byDigits_[i] && InRange(a) && InRange(b)) {
            const std::uint8_t size = sizes_[i][DigitClass(a) << 4 | DigitClass(b)];
            if (size != kUnsized) return size;
        }
        return MeasuredSize(cap, a, b);
    }

    // n times `one`, or `many` formatted for n, whichever is shorter
    // (`many` on a tie, or where `one` is absent).
    std::size_t RepeatSize(TFixedCap one, TParamCap many, int n) const;
    void AppendRepeat(std::string& out, TFixedCap one, TParamCap many, int n) const;

private:
    static constexpr std::size_t kFixed = static_cast<std::size_t>(TFixedCap::Dl1) + 1;
    static constexpr std::size_t kParams = static_cast<std::size_t>(TParamCap::Setab) + 1;
    static constexpr std::uint8_t kUnsized = 0xFF;

    // Parameters of the strings kept (wider ones are formatted each time).
    static bool InRange(int v) { return v >= 0 && v < (1 << 20); }
    // The digits of v and of v + 1 (what %i prints), in four bits.
    // Pre: InRange(v).
    static unsigned DigitClass(int v) {
        constexpr int kPowers[] = {10, 100, 1000, 10000, 100000, 1000000, 10000000};
        unsigned digits = 1;
        while (v >= kPowers[digits - 1]) ++digits;
        return digits * 2 + (v + 1 == kPowers[digits - 1]);
    }
    // Formats the string to learn its size, and keeps the size where it
    // depends on the digits alone.
    std::size_t MeasuredSize(TParamCap cap, int a, int b) const;
    bool RepeatsMany(TFixedCap one, int n, std::size_t manySize) const;

    std::array<std::string, kFixed> fixed_;
    std::array<std::size_t, kFixed> rawSize_{};   // as the description spells them
    std::array<std::string, kParams> raw_;
    std::string (*format_)(const std::string& cap, int a, int b) = nullptr;
    // Capabilities that print their parameters only as plain decimal
    // numbers: their size depends on the number of digits alone.
    std::array<bool, kParams> byDigits_{};
    // Their sizes by the digits of both parameters (kUnsized: not yet known).
    mutable std::array<std::array<std::uint8_t, 256>, kParams> sizes_{};
    mutable std::unordered_map<std::uint64_t, std::string> formatted_;
    struct TRecent {
        std::uint64_t key = 0;
        const std::string* string = nullptr;
    };
    mutable std::array<TRecent, 64> recent_{};
    mutable std::string scratch_;
};
