// One digit field read and written: read_field, digits_of and the per-base writers.
#include "number/digits.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "number/number.h"

namespace {

constexpr std::uint8_t NOT_A_DIGIT = 99;

// The worth of every byte as a digit: 0-9, then letters of either case
// 10-35; NOT_A_DIGIT for anything else, bytes from 0x80 up among them.
constexpr std::array<std::uint8_t, 256> digit_values()
{
    std::array<std::uint8_t, 256> values{};
    for (std::size_t c = 0; c < values.size(); ++c) {
        values[c] = NOT_A_DIGIT;
        if (c >= '0' && c <= '9')
            values[c] = static_cast<std::uint8_t>(c - '0');
        if (c >= 'A' && c <= 'Z')
            values[c] = static_cast<std::uint8_t>(c - 'A' + 10);
        if (c >= 'a' && c <= 'z')
            values[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    }
    return values;
}
constexpr auto DIGIT_VALUES = digit_values();

// The same six characters as isspace in the C locale; no <cctype> here,
// since bytes from 0x80 up would reach it as negative values.
bool is_white_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int digit_value(char c)
{
    return DIGIT_VALUES[static_cast<unsigned char>(c)];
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

// Bases up to this one write two digits a division, from a table of the
// BASE * BASE pairs: 9.6 KiB for bases 2 to 24. Above it a value has at
// most 7 digits, and the tables would cost 22 KiB more, most of the
// WebAssembly module that the page carries whole, for some 10% of the
// instructions of a line in those bases.
constexpr std::uint32_t MAX_PAIRED_BASE = 24;

// What writing a value in one base takes, worked out at compile time.
template <std::uint32_t BASE>
struct BaseTables {
    // The largest value of k digits; UINT32_MAX where BASE^k passes 32 bits.
    std::uint32_t largest[FIELD_CHARS];
    // The digit count of 2^(bits - 1), the smallest value of that many
    // bits: a value of that many bits has this many digits, or one more.
    std::uint8_t fewest_digits[33];
    // The two digits of every value below BASE * BASE, most significant first.
    char pairs[BASE <= MAX_PAIRED_BASE ? BASE * BASE * 2 : 1];
};

template <std::uint32_t BASE>
constexpr BaseTables<BASE> base_tables()
{
    BaseTables<BASE> t{};
    std::uint64_t power = 1;
    for (std::size_t k = 0; k < FIELD_CHARS; ++k) {
        t.largest[k] = power > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(power - 1);
        power = power > UINT32_MAX ? power : power * BASE;
    }
    t.fewest_digits[0] = 1;  // the value 0 is written "0"
    for (std::size_t bits = 1; bits <= 32; ++bits) {
        std::uint8_t count = 1;
        while (t.largest[count] < std::uint32_t{1} << (bits - 1))
            ++count;
        t.fewest_digits[bits] = count;
    }
    if constexpr (BASE <= MAX_PAIRED_BASE) {
        for (std::uint32_t v = 0; v < BASE * BASE; ++v) {
            t.pairs[2 * v] = DIGIT_CHARS[v / BASE];
            t.pairs[2 * v + 1] = DIGIT_CHARS[v % BASE];
        }
    }
    return t;
}

template <std::uint32_t BASE>
constexpr BaseTables<BASE> BASE_TABLES = base_tables<BASE>();

// The digits are counted first, from the value's bit length and one
// comparison, so that they go straight to their places, the least
// significant last. With the base known at compile time, each division is
// a multiplication, or a shift in a base that is a power of two.
template <std::uint32_t BASE>
char* write_digits_in(char* out, std::uint32_t value)
{
    const BaseTables<BASE>& t = BASE_TABLES<BASE>;
    // __builtin_clz is undefined for 0, which has no bits.
    const int bits = value == 0 ? 0 : 32 - __builtin_clz(value);
    std::size_t count = t.fewest_digits[bits];
    count += value > t.largest[count] ? 1 : 0;

    char* const end = out + count;
    char* digit = end;
    if constexpr (BASE <= MAX_PAIRED_BASE) {
        constexpr std::uint32_t SQUARE = BASE * BASE;
        while (value >= SQUARE) {
            const std::uint32_t rest = value / SQUARE;
            digit -= 2;
            std::memcpy(digit, &t.pairs[2 * (value - rest * SQUARE)], 2);
            value = rest;
        }
        if (value >= BASE)
            std::memcpy(digit - 2, &t.pairs[2 * value], 2);
        else
            digit[-1] = DIGIT_CHARS[value];
    } else {
        do {
            *--digit = DIGIT_CHARS[value % BASE];
            value /= BASE;
        } while (value != 0);
    }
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
