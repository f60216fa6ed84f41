/*
 * Keeps a terminal's capability strings and answers what sending them costs. Set must run first:
 * it formats the fixed strings, stores the parameterised ones raw and empties the caches. Param
 * then formats on demand into formatted_, with recent_ as a quick way into that map, while
 * MeasuredSize fills the size table from what Param made. The repeat methods use these sizes to
 * pick between n single steps and one parameterised string.
 */
#include "terminal/capstrings.h"

namespace {

// Whether every parameter of `cap` goes out as a plain decimal number (%d,
// after %i at most), so that only the numbers' digits change its size.
bool PrintsDigitsOnly(const std::string& cap) {
    for (std::size_t i = 0; i < cap.size(); ++i) {
        if (cap[i] != '%') continue;
        const char next = i + 1 < cap.size() ? cap[i + 1] : '\0';
        if (next == 'p' && i + 2 < cap.size() && (cap[i + 2] == '1' || cap[i + 2] == '2')) {
            i += 2;
        } else if (next == 'd' || next == 'i' || next == '%') {
            ++i;
        } else {
            // Other operators may pad, compute or branch, so the digit count would not settle the
            // size; a lone % at the end lands here too.
            return false;
        }
    }
    return true;
}

}  // namespace

void TCapStrings::Set(const TTermCaps& caps) {
    format_ = caps.format;
    // The order must follow TFixedCap, whose values index the array.
    const std::string* fixed[kFixed] = {&caps.sgr0, &caps.op,    &caps.bold,  &caps.rev,  &caps.smul,
                                        &caps.rmul, &caps.smacs, &caps.rmacs, &caps.civis, &caps.cnorm,
                                        &caps.el,   &caps.sc,    &caps.rc,    &caps.cuf1, &caps.cub1,
                                        &caps.cuu1, &caps.ind,   &caps.ri,    &caps.il1,  &caps.dl1};
    for (std::size_t i = 0; i < kFixed; ++i) {
        const std::string& cap = *fixed[i];
        rawSize_[i] = cap.size();
        fixed_[i] = cap.empty() || format_ == nullptr ? cap : format_(cap, 0, 0);
    }
    // Likewise in the order of TParamCap.
    const std::string* params[kParams] = {&caps.cup, &caps.hpa, &caps.vpa,  &caps.cuf, &caps.cub,
                                          &caps.cud, &caps.cuu, &caps.csr,  &caps.ech, &caps.indn,
                                          &caps.rin, &caps.il,  &caps.dl,   &caps.setaf, &caps.setab};
    for (std::size_t i = 0; i < kParams; ++i) {
        raw_[i] = *params[i];
        byDigits_[i] = PrintsDigitsOnly(raw_[i]);
        sizes_[i].fill(kUnsized);
    }
    formatted_.clear();
    // The slots point into formatted_, so they must be emptied along with it.
    recent_.fill(TRecent{});
}

const std::string& TCapStrings::Param(TParamCap cap, int a, int b) const {
    static const std::string kNone;
    const std::string& raw = raw_[static_cast<std::size_t>(cap)];
    if (raw.empty()) return kNone;
    // A value outside 20 bits would run into its neighbour's field in the key below, so such
    // strings bypass the map.
    if (!InRange(a) || !InRange(b)) {
        scratch_ = format_ ? format_(raw, a, b) : raw;
        return scratch_;
    }
    // Formatting costs more than the rest of an update: each string is made
    // once, and the last ones asked are at hand without a search.
    const std::uint64_t key = static_cast<std::uint64_t>(cap) << 40 | static_cast<std::uint64_t>(a) << 20 |
                              static_cast<std::uint64_t>(b);
    // The top six bits of the product pick one of 64 slots. Keys that share a slot displace each
    // other, hence the key comparison.
    TRecent& recent = recent_[(key * 0x9E3779B97F4A7C15u) >> 58];
    if (recent.string != nullptr && recent.key == key) return *recent.string;
    auto it = formatted_.find(key);
    if (it == formatted_.end()) it = formatted_.emplace(key, format_ ? format_(raw, a, b) : raw).first;
    // The pointer outlasts later insertions, because an unordered_map does not move its elements
    // when it rehashes.
    recent = TRecent{key, &it->second};
    return it->second;
}

std::size_t TCapStrings::MeasuredSize(TParamCap cap, int a, int b) const {
    const auto i = static_cast<std::size_t>(cap);
    const std::size_t made = Param(cap, a, b).size();
    // Sizes from 255 up are not kept, as 255 marks an unknown entry. DigitClass gives 9 class 3
    // and 10 class 4: with %i, 9 already prints two digits.
    if (byDigits_[i] && InRange(a) && InRange(b) && made < kUnsized)
        sizes_[i][DigitClass(a) << 4 | DigitClass(b)] = static_cast<std::uint8_t>(made);
    return made;
}

// Both repeat methods decide here, so the size foretold and the string sent agree. With a 3-byte
// step and a 4-byte `many`, n = 1 takes the step and n = 2 takes `many`.
bool TCapStrings::RepeatsMany(TFixedCap one, int n, std::size_t manySize) const {
    const std::size_t oneSize = rawSize_[static_cast<std::size_t>(one)];
    return oneSize == 0 || (manySize != 0 && oneSize * static_cast<std::size_t>(n) >= manySize);
}

std::size_t TCapStrings::RepeatSize(TFixedCap one, TParamCap many, int n) const {
    const std::size_t manySize = ParamSize(many, n);
    return RepeatsMany(one, n, manySize) ? manySize : Fixed(one).size() * static_cast<std::size_t>(n);
}

void TCapStrings::AppendRepeat(std::string& out, TFixedCap one, TParamCap many, int n) const {
    if (RepeatsMany(one, n, ParamSize(many, n))) {
        out += Param(many, n);
        return;
    }
    for (int i = 0; i < n; ++i) out += Fixed(one);
}
