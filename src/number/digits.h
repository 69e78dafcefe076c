// Digit primitives that the writer builds its texts from. (digits.cpp)
#pragma once

#include <cstddef>
#include <cstdint>

// The character of each digit value; letters are written in upper case.
inline constexpr char DIGIT_CHARS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Writes the digits of value in base (2..36) at out, without terminator;
// returns the end of what it wrote. Room for 32 digits is needed.
char* write_digits(char* out, std::uint32_t value, int base);
