// One digit field read and written: read_field, digits_of and the per-base writers.
#include "number/digits.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <utility>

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

namespace {

// With the base known at compile time, each division becomes a multiplication.
// The digits are counted first, so that they go straight to their places,
// the least significant last: no buffer to copy from.
template <std::uint32_t BASE>
char* write_digits_in(char* out, std::uint32_t value)
{
    std::size_t count = 1;
    for (std::uint64_t power = BASE; power <= value; power *= BASE)
        ++count;
    char* const end = out + count;
    char* digit = end;
    do {
        *--digit = DIGIT_CHARS[value % BASE];
        value /= BASE;
    } while (value != 0);
    return end;
}

using DigitWriter = char* (*)(char*, std::uint32_t);

template <std::size_t... OFFSET>
constexpr std::array<DigitWriter, sizeof...(OFFSET)> digit_writers(std::index_sequence<OFFSET...>)
{
    return {&write_digits_in<MIN_BASE + OFFSET>...};
}

// One writer for each base, MIN_BASE first.
constexpr auto DIGIT_WRITERS =
    digit_writers(std::make_index_sequence<std::size_t{MAX_BASE - MIN_BASE + 1}>{});

}  // namespace

char* write_digits(char* out, std::uint32_t value, int base)
{
    TARVEX_CHECK(base >= MIN_BASE && base <= MAX_BASE,
                 "a base reaching the digit writers is 2..36");
    return DIGIT_WRITERS[static_cast<std::size_t>(base - MIN_BASE)](out, value);
}

FieldText digits_of(std::uint32_t value, int base)
{
    FieldText out{};
    out.end_at(write_digits(out.chars, value, base));
    return out;
}
