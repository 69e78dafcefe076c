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
    number.denominator = b;
    for (std::size_t i = start + 1; i < digits.end; ++i) {
        if (number.denominator >= field_limit(base)) {
            errno = ERANGE;
            break;
        }
        number.denominator *= b;
    }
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

}  // namespace

bool read_number(const char* text, int base)
{
    // Only one leading minus is dropped; a second one is the field's own sign.
    const std::size_t start = text[0] == '-' ? 1 : 0;
    number = {0, 0, 1, false};
    errno = 0;

    const Field whole = read_field(text, start, base);
    number.whole = whole.value;
    const std::size_t end = read_form(text, whole.end, base);

    // A zero denominator has no value to write.
    return text[end] == '\0' && errno != ERANGE && number.denominator != 0;
}
