// Digit primitives that the writer builds its texts from. (digits.cpp)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "check/check.h"
#include "number/number.h"

// The character of each digit value; letters are written in upper case.
inline constexpr char DIGIT_CHARS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

#if defined(TARVEX_COMPACT)
// The module that a page carries whole has one digit writer for every
// base, which divides by the base at run time: the writers of each base
// would cost a third of its bytes.
char* write_digits(char* out, std::uint32_t value, int base);
#else
// The digit writer of one base: writes the digits of value at out, without
// terminator, and returns the end of what it wrote. Room for 32 digits is
// needed; a writer may store garbage in that room past the end it returns.
using DigitWriter = char* (*)(char* out, std::uint32_t value);

// One writer for each base, MIN_BASE first, each with its base fixed at
// compile time.
extern const std::array<DigitWriter, MAX_BASE - MIN_BASE + 1> DIGIT_WRITERS;

// Writes the digits of value in base (2..36) at out, as DigitWriter does.
inline char* write_digits(char* out, std::uint32_t value, int base)
{
    TARVEX_CHECK(base >= MIN_BASE && base <= MAX_BASE,
                 "a base reaching the digit writers is 2..36");
    return DIGIT_WRITERS[static_cast<std::size_t>(base - MIN_BASE)](out, value);
}
#endif
