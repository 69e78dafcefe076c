// The writer's fraction digits and fraction forms.
#include <cstdint>

#include "number/forms.h"
#include "number/number.h"

Carried carry_whole_units()
{
    // One division, so that "4294967295/1" costs no more than "1/1"; the
    // whole part wraps modulo 2^32 as a carry by single units would.
    const std::uint32_t d = number.denominator;
    if (d == 1)
        return {number.whole + number.numerator, 0, 1};  // no division for whole numbers and sums
    return {number.whole + number.numerator / d, number.numerator % d, d};
}

char* write_fraction_digits(char* out, Carried part, int base)
{
    std::uint32_t n = part.numerator;
    std::uint32_t f = part.denominator;
    // Halving keeps n * base within 32 bits for the first digit, as the
    // value has always been written; it may move the value slightly.
    while (n >= field_limit(base)) {
        n >>= 1;
        f >>= 1;
    }
    // Halving n = 2k over f = 2k + 1 gives k / k: keep the value below one,
    // so that every digit stays a digit of the base.
    if (n == f)
        n = f - 1;

    *out++ = point;
    // Later products can pass 32 bits when f is at or above the field
    // limit, so they are formed in 64 bits; n stays below f.
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t rest = n;
    for (int written = 0; rest != 0 && written < places; ++written) {
        rest *= b;
        *out++ = DIGIT_CHARS[rest / f];
        rest %= f;
    }
    return out;
}

char* write_fraction_side(char* out, const char* value, std::size_t value_length, int base,
                          bool final)
{
    if (number.whole != 0) {
        out = write_digits(out, number.whole, base);
        *out++ = ' ';
    }
    out = write_digits(out, number.numerator, base);
    *out++ = '/';
    out = write_digits(out, number.denominator, base);
    *out++ = ' ';

    static constexpr char BASE[] = ") base ";
    static constexpr char FINAL_BASE[] = " (base ";
    if (final) {
        *out++ = '=';
        *out++ = ' ';
        out = write_chars(out, value, value_length);
        out = write_chars(out, FINAL_BASE, sizeof FINAL_BASE - 1);
        out = write_digits(out, static_cast<std::uint32_t>(base), 10);
        *out++ = ')';
        return out;
    }
    *out++ = '(';
    out = write_chars(out, value, value_length);
    out = write_chars(out, BASE, sizeof BASE - 1);
    return write_digits(out, static_cast<std::uint32_t>(base), 10);
}
