/*
 * Wraps the general charset conversions with UTF-8 as the other side; the count of replaced
 * characters is dropped.
 */
#include "system/iconvtext.h"

#include <cstddef>

#include "system/charset.h"

std::string Cp866TextToUtf8(const std::string& cp866) { return EncodeFromCp866(cp866, Utf8Charset); }

std::string Utf8TextToCp866(const std::string& utf8) {
    std::size_t replaced = 0;
    return DecodeToCp866(utf8, Utf8Charset, replaced);
}
