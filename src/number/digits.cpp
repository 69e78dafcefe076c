// One digit field read and written: read_field, digits_of and the per-base writers.
#include "number/digits.h"

#include <array>
#include <atomic>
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
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t value = 0;
    for (std::uint64_t digit; (digit = DIGIT_VALUES[static_cast<unsigned char>(text[i])]) < b;
         ++i) {
        value = value * b + digit;
        if (value > UINT32_MAX) {
            // Out of range, but the field's digits are still consumed.
            while (digit_value(text[++i]) < base) {
            }
            errno = ERANGE;
            return {UINT32_MAX, i};
        }
    }

    if (i == first_digit)
        return {0, position};
    const auto digits = static_cast<std::uint32_t>(value);
    return {negate ? 0u - digits : digits, i};
}

namespace {

// What writing a value in one base takes.
template <std::uint32_t BASE>
struct BaseTables {
    // The largest value of k digits; UINT32_MAX where BASE^k passes 32 bits.
    std::uint32_t largest[FIELD_CHARS];
    // The digit count of 2^(bits - 1), the smallest value of that many
    // bits: a value of that many bits has this many digits, or one more.
    std::uint8_t fewest_digits[33];
    // The two digits of every value below BASE * BASE, most significant first.
    char pairs[BASE * BASE * 2];
};

// Fills one base's tables; at compile time, or at run time where the
// stored tables would cost more bytes than the code that makes them. One
// routine for every base: a copy for each would cost as much as the tables.
constexpr void fill_tables(std::uint32_t base, std::uint32_t* largest, std::uint8_t* fewest_digits,
                           char* pairs)
{
    std::uint64_t power = 1;
    for (std::size_t k = 0; k < FIELD_CHARS; ++k) {
        largest[k] = power > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(power - 1);
        power = power > UINT32_MAX ? power : power * base;
    }
    fewest_digits[0] = 1;  // the value 0 is written "0"
    for (std::size_t bits = 1; bits <= 32; ++bits) {
        std::uint8_t count = 1;
        while (largest[count] < std::uint32_t{1} << (bits - 1))
            ++count;
        fewest_digits[bits] = count;
    }
    // Row by row, with no division: the module makes some 16,000 pairs at
    // every start.
    char* pair = pairs;
    for (std::uint32_t high = 0; high < base; ++high) {
        for (std::uint32_t low = 0; low < base; ++low) {
            *pair++ = DIGIT_CHARS[high];
            *pair++ = DIGIT_CHARS[low];
        }
    }
}

template <std::uint32_t BASE>
constexpr void fill_tables(BaseTables<BASE>& t)
{
    fill_tables(BASE, t.largest, t.fewest_digits, t.pairs);
}

// The eight binary digits of every byte, and eight more so that a copy of
// eight may start anywhere in the last entry.
struct ByteBits {
    char chars[256 * 8 + 8];
};

constexpr void fill_byte_bits(ByteBits& t)
{
    for (std::size_t v = 0; v < 256; ++v) {
        for (std::size_t bit = 0; bit < 8; ++bit)
            t.chars[8 * v + bit] = (v >> (7 - bit) & 1) != 0 ? '1' : '0';
    }
}

#if defined(TARVEX_COMPACT)
// One writer for every base, and its tables made as each base is first
// written: some 40 KiB that the module need not carry.
struct AnyBaseTables {
    std::uint32_t largest[FIELD_CHARS];
    std::uint8_t fewest_digits[33];
    char pairs[MAX_BASE * MAX_BASE * 2];
};
AnyBaseTables DIGIT_TABLES[MAX_BASE + 1];
ByteBits BYTE_BITS;

// Whether each base's tables are made, base 2's being BYTE_BITS: one
// thread makes them, and no reader sees them half made. The module has
// one thread, where these are plain loads and stores; a threaded test of
// a compact build has more.
enum TableState : int { NOT_MADE, BEING_MADE, MADE };
std::atomic<int> TABLE_STATES[MAX_BASE + 1];

// Makes the tables of base with make, unless they are made; returns once
// they are.
template <typename Make>
void make_tables_once(int base, Make make)
{
    std::atomic<int>& state = TABLE_STATES[base];
    if (state.load(std::memory_order_acquire) == MADE)
        return;
    int expected = NOT_MADE;
    if (state.compare_exchange_strong(expected, BEING_MADE, std::memory_order_acquire)) {
        make();
        state.store(MADE, std::memory_order_release);
        return;
    }
    while (state.load(std::memory_order_acquire) != MADE) {
        // another thread is making them
    }
}
#else
template <std::uint32_t BASE>
constexpr BaseTables<BASE> base_tables()
{
    BaseTables<BASE> t{};
    fill_tables(t);
    return t;
}
template <std::uint32_t BASE>
constexpr BaseTables<BASE> BASE_TABLES = base_tables<BASE>();

constexpr ByteBits byte_bits()
{
    ByteBits t{};
    fill_byte_bits(t);
    return t;
}
constexpr ByteBits BYTE_BITS = byte_bits();
#endif

// Binary, eight digits a copy: the top byte's digits first, as many as it
// has, then each lower byte whole. Each copy stores eight characters, so
// that a short top byte leaves some past its digits for the next to cover.
char* write_binary(char* out, std::uint32_t value)
{
    const int bits = value == 0 ? 1 : 32 - __builtin_clz(value);
    const int top = (bits - 1) % 8 + 1;  // the top byte's digits, 1..8
    int shift = bits - top;
    const std::size_t top_byte = value >> shift;
    std::memcpy(out, &BYTE_BITS.chars[8 * top_byte + 8 - static_cast<std::size_t>(top)], 8);
    char* digit = out + top;
    while (shift != 0) {
        shift -= 8;
        const std::size_t byte = value >> shift & 0xFF;
        std::memcpy(digit, &BYTE_BITS.chars[8 * byte], 8);
        digit += 8;
    }
    return digit;
}

#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
// Where a 64-bit multiply gives its high half in one instruction, the pair
// loop runs in 64 bits, which spares widening each index into a table, and
// divides by the high half of a multiply by the reciprocal 2^64 / D,
// rounded up: exact for every value below 2^32, and shorter than the
// 32-bit sequence, whose reciprocal needs 33 bits for most divisors.
using Wide = std::uint64_t;
__extension__ using DoubleWide = unsigned __int128;

template <std::uint32_t D>
Wide quotient(Wide value)
{
    if constexpr ((D & (D - 1)) == 0) {
        return value / D;  // a shift
    } else {
        constexpr Wide RECIPROCAL = UINT64_MAX / D + 1;
        return static_cast<Wide>(DoubleWide{value} * RECIPROCAL >> 64);
    }
}
#else
// Elsewhere (WebAssembly, 32-bit hosts) 32 bits, and the compiler's own
// multiply for a division by a constant.
using Wide = std::uint32_t;

template <std::uint32_t D>
Wide quotient(Wide value)
{
    return value / D;
}
#endif

// The digits are counted first, from the value's bit length and one
// comparison, so that they go straight to their places, the least
// significant last, two a division by the square of the base. Written once
// for both kinds of writer: inlined into one with the base known at
// compile time, each division is a multiplication, or a shift in a base
// that is a power of two.
template <typename Tables, typename SquareQuotient>
[[gnu::always_inline]] inline char* write_pairs(char* out, std::uint32_t value, std::uint32_t base,
                                                const Tables& t, SquareQuotient quotient_by_square)
{
    const auto& largest = t.largest;
    const auto& fewest_digits = t.fewest_digits;
    const auto& pairs = t.pairs;
    // __builtin_clz is undefined for 0, which has no bits.
    const int bits = value == 0 ? 0 : 32 - __builtin_clz(value);
    std::size_t count = fewest_digits[bits];
    count += value > largest[count] ? 1 : 0;

    char* const end = out + count;
    char* digit = end;
    const std::uint32_t square = base * base;
    Wide rest = value;
    while (rest >= square) {
        const Wide higher = quotient_by_square(rest);
        digit -= 2;
        std::memcpy(digit, &pairs[2 * (rest - higher * square)], 2);
        rest = higher;
    }
    if (rest >= base)
        std::memcpy(digit - 2, &pairs[2 * rest], 2);
    else
        digit[-1] = DIGIT_CHARS[rest];
    return end;
}

#if !defined(TARVEX_COMPACT)
template <std::uint32_t BASE>
char* write_digits_in(char* out, std::uint32_t value)
{
    if constexpr (BASE == 2) {
        return write_binary(out, value);
    } else {
        const BaseTables<BASE>& t = BASE_TABLES<BASE>;
        return write_pairs(out, value, BASE, t,
                           [](Wide rest) { return quotient<BASE * BASE>(rest); });
    }
}

template <std::size_t... OFFSET>
constexpr std::array<DigitWriter, sizeof...(OFFSET)> digit_writers(std::index_sequence<OFFSET...>)
{
    return {&write_digits_in<MIN_BASE + OFFSET>...};
}
#endif

}  // namespace

#if defined(TARVEX_COMPACT)
char* write_digits(char* out, std::uint32_t value, int base)
{
    TARVEX_CHECK(base >= MIN_BASE && base <= MAX_BASE,
                 "a base reaching the digit writers is 2..36");
    // Each base's tables are made when it is first written, so that a run
    // pays only for the bases it uses: a page starts the module at every
    // keystroke.
    if (base == 2) {
        make_tables_once(base, [] { fill_byte_bits(BYTE_BITS); });
        return write_binary(out, value);
    }
    const auto b = static_cast<std::uint32_t>(base);
    AnyBaseTables& t = DIGIT_TABLES[b];
    make_tables_once(base, [b, &t] { fill_tables(b, t.largest, t.fewest_digits, t.pairs); });
    return write_pairs(out, value, b, t, [square = b * b](Wide rest) { return rest / square; });
}
#else
const std::array<DigitWriter, MAX_BASE - MIN_BASE + 1> DIGIT_WRITERS =
    digit_writers(std::make_index_sequence<std::size_t{MAX_BASE - MIN_BASE + 1}>{});
#endif

FieldText digits_of(std::uint32_t value, int base)
{
    FieldText out{};
    out.end_at(write_digits(out.chars, value, base));
    return out;
}
