// Single digit fields: read_field and digits_of.
#include <cerrno>
#include <cstdint>

#include "number/forms.h"
#include "number/number.h"

namespace {

constexpr int NOT_A_DIGIT = 99;

// The same six characters as isspace in the C locale; no <cctype> here,
// since bytes from 0x80 up would reach it as negative values.
bool is_white_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return NOT_A_DIGIT;
}

}  // namespace

Field read_field(const char* text, std::size_t position, int base)
{
    std::size_t i = position;
    while (is_white_space(text[i]))
        ++i;
    const bool negate = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    if (base == 16 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        i += 2;

    const std::size_t first_digit = i;
    std::uint64_t value = 0;
    bool overflow = false;
    for (int digit; (digit = digit_value(text[i])) < base; ++i) {
        // Once past 32 bits the field is out of range, but its digits are still consumed.
        if (!overflow)
            value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        overflow = overflow || value > UINT32_MAX;
    }

    if (i == first_digit)
        return {0, position};
    if (overflow) {
        errno = ERANGE;
        return {UINT32_MAX, i};
    }
    const auto in_range = static_cast<std::uint32_t>(value);
    return {negate ? 0u - in_range : in_range, i};
}

std::size_t write_digits(char* out, std::uint32_t value, int base)
{
    const auto b = static_cast<std::uint32_t>(base);
    char reversed[FIELD_CHARS - 1];
    std::size_t n = 0;
    do {
        reversed[n++] = DIGIT_CHARS[value % b];
        value /= b;
    } while (value != 0);

    for (std::size_t i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    return n;
}

FieldText digits_of(std::uint32_t value, int base)
{
    FieldText out{};
    out.chars[write_digits(out.chars, value, base)] = '\0';
    return out;
}
