// The writer's fraction digits and fraction forms.
#include <cstdint>

#include "number/forms.h"
#include "number/number.h"
#include "number/output.h"

Carried carry_whole_units()
{
    // One division, so that "4294967295/1" costs no more than "1/1"; the
    // whole part wraps modulo 2^32 as a carry by single units would.
    const std::uint32_t d = number.denominator;
    return {number.whole + number.numerator / d, number.numerator % d, d};
}

std::size_t write_fraction_digits(char* out, Carried part, int base)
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

    const auto b = static_cast<std::uint64_t>(base);
    std::size_t count = 0;
    out[count++] = point;
    // Later products can pass 32 bits when f is at or above the field
    // limit, so they are formed in 64 bits; n stays below f.
    std::uint64_t rest = n;
    for (int written = 0; rest != 0 && written < places; ++written) {
        rest *= b;
        out[count++] = DIGIT_CHARS[rest / f];
        rest %= f;
    }
    return count;
}

void print_fraction(const char* value, int base, bool final)
{
    if (number.whole != 0) {
        put_text(digits_of(number.whole, base).c_str());
        put_char(' ');
    }
    put_text(digits_of(number.numerator, base).c_str());
    put_char('/');
    put_text(digits_of(number.denominator, base).c_str());
    put_char(' ');
    if (final) {
        put_text("= ");
        put_text(value);
        put_text(" (base ");
        put_decimal(base);
        put_char(')');
        end_line();
        return;
    }
    put_char('(');
    put_text(value);
    put_text(") base ");
    put_decimal(base);
}
