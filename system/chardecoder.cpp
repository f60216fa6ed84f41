/*
 * Decodes each byte by itself; a zero in the upper table means invalid.
 */
#include "system/chardecoder.h"

TCharDecoder::TResult TByteTableDecoder::Feed(std::uint8_t byte) {
    value_ = byte < 0x80 ? char32_t{byte} : upper_[byte - 0x80];
    if (byte >= 0x80 && value_ == 0) return TResult::Invalid;
    return TResult::Char;
}
