#pragma once

// The one entry point every fuzz target defines: libFuzzer calls it with
// each generated input, the seed runner with each file of a seed corpus.
// It must not crash, leak or trip a sanitizer on any input.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
