// The number reader: the whole field, then the form that the character after
// it selects: point number, mixed fraction, sum or plain fraction.
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "number/number.h"

namespace {

// "3.14": the digits after the point over the base raised to their count.
// The count is every character the field consumed, white space, sign and
// "0x" included; past the largest power of the base in 32 bits it is out of range.
std::size_t read_point_number(const char* text, std::size_t position, int base)
{
    point = text[position];  // kept even when the number proves invalid
    const std::size_t start = position + 1;
    const Field digits = read_field(text, start, base);
    if (text[digits.end] != '\0')
        return digits.end;

    number.numerator = digits.value;
    const auto b = static_cast<std::uint32_t>(base);
    const std::uint32_t limit = field_limit(base);
    std::uint32_t denominator = b;  // a local: the stores to errno cannot touch it
    for (std::size_t i = start + 1; i < digits.end; ++i) {
        if (denominator >= limit) {
            errno = ERANGE;
            break;
        }
        denominator *= b;
    }
    number.denominator = denominator;
    return digits.end;
}

// "3 1/3", "3+1/3", "3-1/3" are mixed fractions; without the "/", "3+5" is a sum.
std::size_t read_mixed_fraction_or_sum(const char* text, std::size_t position, int base)
{
    const Field second = read_field(text, position + 1, base);
    number.numerator = second.value;
    if (text[second.end] != '/')
        return second.end;

    const Field denominator = read_field(text, second.end + 1, base);
    number.denominator = denominator.value;
    number.is_fraction = true;
    return denominator.end;
}

// "1/3": the whole field was the numerator.
std::size_t read_plain_fraction(const char* text, std::size_t position, int base)
{
    number.numerator = number.whole;
    number.whole = 0;
    number.is_fraction = true;
    const Field denominator = read_field(text, position + 1, base);
    number.denominator = denominator.value;
    return denominator.end;
}

// Reads the form that the character at position selects, after the whole
// field; returns the index where reading ended (position when none applies).
std::size_t read_form(const char* text, std::size_t position, int base)
{
    switch (text[position]) {
        case '.':
        case ',':
            return read_point_number(text, position, base);
        case ' ':
        case '+':
        case '-':
            return read_mixed_fraction_or_sum(text, position, base);
        case '/':
            return read_plain_fraction(text, position, base);
        default:
            return position;
    }
}

// Most numbers start with decimal digits, ten at most: reads those in one
// pass into field, to the value and end that read_field would give them;
// false for any other start, which read_field then takes.
bool read_decimal_start(const char* text, std::size_t start, int base, Field& field)
{
    if (base != 10)
        return false;
    std::uint64_t value = 0;
    std::size_t i = start;
    for (std::uint64_t digit;
         (digit = static_cast<unsigned char>(text[i]) - std::uint64_t{'0'}) < 10; ++i)
        value = value * 10 + digit;
    if (i == start || i - start > 10 || value > UINT32_MAX)
        return false;
    field = {static_cast<std::uint32_t>(value), i};
    return true;
}

}  // namespace

bool read_number(const char* text, int base)
{
    // Only one leading minus is dropped; a second one is the field's own sign.
    const std::size_t start = text[0] == '-' ? 1 : 0;
    number = {0, 0, 1, false};
    errno = 0;
    Field whole{};
    if (!read_decimal_start(text, start, base, whole))
        whole = read_field(text, start, base);
    number.whole = whole.value;
    if (text[whole.end] == '\0')
        return errno != ERANGE;  // a whole number: no form to read

    const std::size_t end = read_form(text, whole.end, base);

    // A zero denominator has no value to write.
    return text[end] == '\0' && errno != ERANGE && number.denominator != 0;
}
