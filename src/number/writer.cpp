// The number writer: the value in positional notation, with its carry and
// fraction digits, and the sides and lines that show a number in a base.
#include <cstdint>

#include "number/digits.h"
#include "number/number.h"
#include "output/output.h"

namespace {

// The number split into whole units and a proper fraction numerator / denominator.
struct Carried {
    std::uint32_t whole;
    std::uint32_t numerator;  // below denominator
    std::uint32_t denominator;
};

Carried carry_whole_units()
{
    // One division, so that "4294967295/1" costs no more than "1/1"; the
    // whole part wraps modulo 2^32 as a carry by single units would.
    const std::uint32_t d = number.denominator;
    if (d == 1)
        return {number.whole + number.numerator, 0, 1};  // no division for whole numbers and sums
    return {number.whole + number.numerator / d, number.numerator % d, d};
}

// Writes the point and up to places fraction digits of part's proper
// fraction (not 0) at out; returns the end.
char* write_fraction_digits(char* out, Carried part, int base)
{
    std::uint32_t n = part.numerator;
    std::uint32_t f = part.denominator;
    // Halving keeps n * base within 32 bits for the first digit, which
    // moves the value slightly when the terms are that large.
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

// Writes value_string(base) at out, which has room for VALUE_CHARS; returns the end.
char* write_value(char* out, int base)
{
    const Carried part = carry_whole_units();
    out = write_digits(out, part.whole, base);
    if (part.numerator != 0)
        out = write_fraction_digits(out, part, base);
    return out;
}

char* write_base_number(char* out, int base)
{
    return write_digits(out, static_cast<std::uint32_t>(base), 10);
}

// Writes the fraction as read, "3 1/3 " or "1/3 ", in base at out; returns the end.
char* write_fraction_as_read(char* out, int base)
{
    if (number.whole != 0) {
        out = write_digits(out, number.whole, base);
        *out++ = ' ';
    }
    out = write_digits(out, number.numerator, base);
    *out++ = '/';
    out = write_digits(out, number.denominator, base);
    *out++ = ' ';
    return out;
}

// Writes side_text(base) at out, which has room for SIDE_CHARS; returns the end.
// The value is written in place, not copied from a ValueText.
char* write_side(char* out, int base)
{
    static constexpr char FRACTION_BASE[] = ") base ";
    static constexpr char BASE[] = " base ";
    if (number.is_fraction) {
        out = write_fraction_as_read(out, base);
        *out++ = '(';
        out = write_value(out, base);
        out = write_chars(out, FRACTION_BASE, sizeof FRACTION_BASE - 1);
        return write_base_number(out, base);
    }
    out = write_value(out, base);
    out = write_chars(out, BASE, sizeof BASE - 1);
    return write_base_number(out, base);
}

// Writes own_line_text(base) at out, which has room for SIDE_CHARS; returns the end.
char* write_own_line(char* out, int base)
{
    static constexpr char OWN_BASE[] = " (base ";
    out = write_fraction_as_read(out, base);
    *out++ = '=';
    *out++ = ' ';
    out = write_value(out, base);
    out = write_chars(out, OWN_BASE, sizeof OWN_BASE - 1);
    out = write_base_number(out, base);
    *out++ = ')';
    return out;
}

}  // namespace

ValueText value_string(int base)
{
    ValueText out{};
    out.end_at(write_value(out.chars, base));
    return out;
}

SideText side_text(int base)
{
    SideText out{};
    out.end_at(write_side(out.chars, base));
    return out;
}

SideText own_line_text(int base)
{
    TARVEX_CHECK(number.is_fraction, "only a fraction has a line of its own");
    SideText out{};
    out.end_at(write_own_line(out.chars, base));
    return out;
}

void print_number(int base, bool final)
{
    // Written straight into the output buffer: no copy through a SideText.
    if (final && number.is_fraction) {
        keep_written(write_own_line(room_for(SIDE_CHARS), base));
        end_line();
        return;
    }
    keep_written(write_side(room_for(SIDE_CHARS), base));
}
