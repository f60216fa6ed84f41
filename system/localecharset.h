#pragma once

// The locale's character set for keyboard input, as the process's LC_CTYPE
// has it (call after setlocale): the decoder of the bytes the terminal
// sends.

#include <memory>

#include "system/chardecoder.h"

// UTF-8 for a UTF-8 locale, and also for the plain ASCII locale (LANG=C),
// whose terminal almost always sends UTF-8 all the same; the byte table of
// a single-byte set (each byte read with mbrtowc); a multibyte set other
// than UTF-8 is read with mbrtowc as it comes.
std::unique_ptr<TCharDecoder> LocaleInputDecoder();
