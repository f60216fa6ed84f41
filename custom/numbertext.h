#pragma once

// Numbers typed into dialog fields (line numbers, margins, macro keys).

#include <cstdint>
#include <string>

// The number text holds: leading blanks, an optional sign, then decimal
// digits or "$" and hexadecimal digits, and nothing after them. Anything
// else, an empty text, or a value outside 32 bits gives 0. Callers keep
// the low bits they need (a line number the low 16).
std::int32_t NumberValue(const std::string& text);
