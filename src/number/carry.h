// What the writer works out before it writes a value's digits: the carry of
// whole units out of the fraction, and the fraction that its digits come
// from. Shared with the working, which shows the same arithmetic.
#pragma once

#include <cstdint>

#include "number/number.h"

// The number split into whole units and a proper fraction numerator / denominator.
struct Carried {
    std::uint32_t whole;
    std::uint32_t numerator;  // below denominator
    std::uint32_t denominator;
};

inline Carried carry_whole_units()
{
    // One division, so that "4294967295/1" costs no more than "1/1"; the
    // whole part wraps modulo 2^32 as a carry by single units would.
    const std::uint32_t d = number.denominator;
    if (d == 1)
        return {number.whole + number.numerator, 0, 1};  // no division for whole numbers and sums
    return {number.whole + number.numerator / d, number.numerator % d, d};
}

// The fraction whose digits are written in base, and how often its terms
// were halved to make it.
struct DigitSource {
    std::uint32_t numerator;  // below denominator, not 0
    std::uint32_t denominator;
    int halvings;
};

// Halving n and f while n is at or above the field limit is the rule that
// fixes the digits: "0.999999999" is written "0.999999996". The writer's
// products are 64-bit, so they would fit without it; it is kept so that
// the digits stay what the rule gives, which scripts rely on. part's
// numerator is not 0.
inline DigitSource digit_source(const Carried& part, int base)
{
    DigitSource source{part.numerator, part.denominator, 0};
    const std::uint32_t limit = field_limit(base);
    if (source.numerator < limit)
        return source;  // most fractions: no halving, and no test after it
    do {
        source.numerator >>= 1;
        source.denominator >>= 1;
        ++source.halvings;
    } while (source.numerator >= limit);
    // Halving n = 2k over f = 2k + 1 gives k / k: keep the value below one,
    // so that every digit stays a digit of the base. Only a halving can
    // make the two equal.
    if (source.numerator == source.denominator)
        source.numerator = source.denominator - 1;
    return source;
}
