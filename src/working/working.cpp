// The working of a conversion, as records: the fields as read, the
// divisions that give the whole digits, the carry, the products that give
// the fraction digits, where those end or repeat, and the check.
#include "working/working.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "check/check.h"
#include "number/carry.h"
#include "number/digits.h"
#include "number/number.h"
#include "output/output.h"

namespace {

// One record, built in a fixed buffer and written whole.
struct Record {
    char chars[RECORD_CHARS];
    std::size_t length;

    void add(const char* text, std::size_t count)
    {
        TARVEX_CHECK(length + 1 + count < RECORD_CHARS, "a record fits its buffer");
        chars[length++] = ' ';
        std::memcpy(chars + length, text, count);
        length += count;
    }
    void add(std::uint64_t value)
    {
        char digits[20];  // 2^64 has 20 decimal digits
        std::size_t at = sizeof digits;
        do {
            digits[--at] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        add(digits + at, sizeof digits - at);
    }
    void put()
    {
        chars[length++] = '\n';
        put_chars(chars + 1, length - 1);  // without the space before the kind
    }
};

// Writes a record: its kind, word when there is one, then the numbers.
void put_record(const char* kind, const char* word, std::initializer_list<std::uint64_t> numbers)
{
    Record r;
    r.length = 0;
    r.add(kind, std::strlen(kind));
    if (word != nullptr)
        r.add(word, std::strlen(word));
    for (const std::uint64_t n : numbers)
        r.add(n);
    r.put();
}

// A digit's character, as a word.
struct DigitWord {
    char chars[2];
};
DigitWord digit_word(std::uint64_t value)
{
    return {{DIGIT_CHARS[value], '\0'}};
}

std::uint32_t digit_value(char c)
{
    return static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
}

// A field as read in base, shown with at least count digits: each digit
// times its power of the base.
void write_reading(const char* part, std::uint32_t value, int count, int base)
{
    const FieldText digits = digits_of(value, base);
    const int shown =
        count > static_cast<int>(digits.length) ? count : static_cast<int>(digits.length);
    const int zeros = shown - static_cast<int>(digits.length);
    put_record("read", part, {value, static_cast<std::uint64_t>(shown)});
    std::uint64_t power = 1;
    for (int i = 1; i < shown; ++i)
        power *= static_cast<std::uint64_t>(base);
    for (int i = 0; i < shown; ++i, power /= static_cast<std::uint64_t>(base)) {
        const std::uint32_t worth = i < zeros ? 0 : digit_value(digits.chars[i - zeros]);
        put_record("digit", digit_word(worth).chars,
                   {worth, static_cast<std::uint64_t>(shown - 1 - i), worth * power});
    }
}

// How many digits after the point denominator, a power of base, stands for.
int point_digits(std::uint32_t denominator, int base)
{
    int count = 0;
    for (; denominator > 1; denominator /= static_cast<std::uint32_t>(base))
        ++count;
    return count;
}

// Where the field at `at` of text ends, in base; writes its minus record
// when its own minus sign made it 2^32 less its digits.
std::size_t take_own_minus(const char* part, const char* text, std::size_t at, int base)
{
    const Field field = read_field(text, at, base);
    std::size_t sign = at;
    while (is_white_space(text[sign]))
        ++sign;
    if (text[sign] == '-' && field.value != 0)
        put_record("minus", part, {0u - field.value});
    return field.end;
}

// The minus record of each field of text with a minus sign of its own, in
// the order the reader takes the fields and by the same choice of form
// (read_number and read_form in reader.cpp).
void write_own_minuses(const char* text, int base)
{
    const std::size_t start = text[0] == '-' ? 1 : 0;  // that minus is dropped
    const char* whole_part = number.is_fraction && text[read_field(text, start, base).end] == '/'
                                 ? "numerator"
                                 : "whole";
    const std::size_t whole_end = take_own_minus(whole_part, text, start, base);
    switch (text[whole_end]) {
        case '.':
        case ',':
            (void)take_own_minus("point", text, whole_end + 1, base);
            break;
        case ' ':
        case '+':
        case '-': {
            const char* second_part = number.is_fraction ? "numerator" : "units";
            const std::size_t second_end = take_own_minus(second_part, text, whole_end + 1, base);
            if (number.is_fraction)
                (void)take_own_minus("denominator", text, second_end + 1, base);
            break;
        }
        case '/':
            (void)take_own_minus("denominator", text, whole_end + 1, base);
            break;
        default:
            break;
    }
}

// The fields of the number as read in base, and their values.
void write_readings(int base)
{
    if (!(number.is_fraction && number.whole == 0))
        write_reading("whole", number.whole, 0, base);
    if (number.is_fraction) {
        write_reading("numerator", number.numerator, 0, base);
        write_reading("denominator", number.denominator, 0, base);
    } else if (number.denominator != 1) {
        write_reading("point", number.numerator, point_digits(number.denominator, base), base);
    } else if (number.numerator != 0) {
        write_reading("units", number.numerator, 0, base);
    }
}

// value into base by repeated division: a row a digit, the last digit first.
void write_division(const char* part, std::uint32_t value, int base)
{
    put_record("divide", part, {value});
    const auto b = static_cast<std::uint32_t>(base);
    do {
        put_record("row", digit_word(value % b).chars, {value, value / b, value % b});
        value /= b;
    } while (value != 0);
}

std::uint32_t gcd(std::uint32_t a, std::uint32_t b)
{
    while (b != 0) {
        const std::uint32_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

std::uint32_t power_mod(std::uint64_t base, std::uint32_t exponent, std::uint32_t modulus)
{
    std::uint64_t result = 1 % modulus;
    for (base %= modulus; exponent != 0; exponent >>= 1, base = base * base % modulus) {
        if ((exponent & 1) != 0)
            result = result * base % modulus;
    }
    return static_cast<std::uint32_t>(result);
}

// The next prime factor of value (above 1) from candidate on, by trial division.
std::uint32_t next_prime_factor(std::uint32_t value, std::uint32_t candidate)
{
    for (; std::uint64_t{candidate} * candidate <= value; ++candidate) {
        if (value % candidate == 0)
            return candidate;
    }
    return value;
}

// Euler's totient of modulus.
std::uint32_t totient(std::uint32_t modulus)
{
    std::uint32_t result = modulus;
    for (std::uint32_t p = 2; modulus > 1;) {
        p = next_prime_factor(modulus, p);
        result -= result / p;
        while (modulus % p == 0)
            modulus /= p;
    }
    return result;
}

// The order of base modulo modulus (above 1, prime to base): the least L
// with base^L = 1, a divisor of the totient, found from its prime factors
// rather than by running the digits to their end.
std::uint32_t order(int base, std::uint32_t modulus)
{
    const std::uint32_t phi = totient(modulus);
    std::uint32_t length = phi;
    std::uint32_t rest = phi;
    for (std::uint32_t q = 2; rest > 1;) {
        q = next_prime_factor(rest, q);
        while (rest % q == 0)
            rest /= q;
        while (length % q == 0 &&
               power_mod(static_cast<std::uint64_t>(base), length / q, modulus) == 1)
            length /= q;
    }
    return length;
}

// Whether the digits of numerator / denominator in base end, and after how
// many; or from which digit they repeat, and how often.
void write_ending(const DigitSource& source, int base)
{
    std::uint32_t d = source.denominator / gcd(source.numerator, source.denominator);
    // The digits before the repeat: for each prime of the base, its power in
    // d over its power in the base, rounded up. A composite p finds d
    // already rid of its primes.
    int before = 0;
    for (int p = 2; p <= base; ++p) {
        int in_base = 0;
        for (int b = base; b % p == 0; b /= p)
            ++in_base;
        if (in_base == 0)
            continue;
        int in_d = 0;
        for (; d % static_cast<std::uint32_t>(p) == 0; d /= static_cast<std::uint32_t>(p))
            ++in_d;
        const int needed = (in_d + in_base - 1) / in_base;
        before = needed > before ? needed : before;
    }
    if (d == 1) {
        put_record("ends", nullptr, {static_cast<std::uint64_t>(before)});
        return;
    }
    put_record("repeats", nullptr, {static_cast<std::uint64_t>(before) + 1, order(base, d)});
}

// What the result's check needs of its fraction digits: their denominator
// and what was left after the last digit written.
struct DigitsLeft {
    std::uint64_t denominator;
    std::uint64_t rest;
};

// The fraction digits of part in base, a row each, then the cut and the ending.
DigitsLeft write_fraction_working(const Carried& part, int base)
{
    const DigitSource source = digit_source(part, base);
    put_record("fraction", nullptr, {source.numerator, source.denominator});
    if (source.numerator != part.numerator || source.denominator != part.denominator)
        put_record("halve", nullptr,
                   {static_cast<std::uint64_t>(source.halvings), part.numerator, part.denominator});

    const auto b = static_cast<std::uint64_t>(base);
    const std::uint64_t f = source.denominator;
    std::uint64_t rest = source.numerator;
    for (int written = 0; rest != 0 && written < places; ++written) {
        const std::uint64_t product = rest * b;
        put_record("times", digit_word(product / f).chars, {rest, product, product % f});
        rest = product % f;
    }
    if (rest != 0) {
        const std::uint64_t product = rest * b;
        put_record("cut", digit_word(product / f).chars, {rest, product, product % f});
    }
    write_ending(source, base);
    return {f, rest};
}

// The result's value read back in base: its whole digits as a reader reads
// them, and its fraction digits from the last one up, as a reader takes
// digits after a point: each rest before a digit is (digit x f + the rest
// after it) / base, and the first one is the fraction's numerator again
// when every digit is right. The digits then stand for that numerator / f
// less left.rest / (f x base^count).
void write_check(const ValueText& value, DigitsLeft left, int base)
{
    const std::uint32_t whole_back = read_field(value.c_str(), 0, base).value;
    // A loop of its own rather than strchr: the C library's is built for
    // long texts, and would be some 320 bytes of the module.
    const char* after_point = value.c_str();
    while (*after_point != '\0' && *after_point != point)
        ++after_point;
    if (*after_point == '\0') {
        put_record("check", nullptr, {whole_back});
        return;
    }
    const std::size_t count = std::strlen(++after_point);
    std::uint64_t back = left.rest;
    for (std::size_t i = count; i-- != 0;)
        back = (digit_value(after_point[i]) * left.denominator + back) /
               static_cast<std::uint64_t>(base);
    put_record("check", nullptr, {whole_back, back, count, left.rest});
}

}  // namespace

void write_working(const char* text, int input_base, int output_base, int argument)
{
    put_record("line", nullptr,
               {static_cast<std::uint64_t>(input_base), static_cast<std::uint64_t>(output_base),
                static_cast<std::uint64_t>(places), static_cast<std::uint64_t>(argument)});
    write_own_minuses(text, input_base);
    if (input_base != DEFAULT_BASE || number.denominator != 1 || number.is_fraction)
        write_readings(input_base);

    if (number.is_fraction) {
        if (number.whole != 0)
            write_division("whole", number.whole, output_base);
        write_division("numerator", number.numerator, output_base);
        write_division("denominator", number.denominator, output_base);
    }
    const Carried part = carry_whole_units();
    if (number.numerator != 0 && number.numerator >= number.denominator)
        put_record("carry", nullptr,
                   {number.numerator, number.denominator, number.numerator / number.denominator,
                    number.numerator % number.denominator, number.whole, part.whole});
    write_division("value", part.whole, output_base);

    DigitsLeft left{1, 0};
    if (part.numerator != 0)
        left = write_fraction_working(part, output_base);
    const ValueText value = value_string(output_base);
    write_check(value, left, output_base);
    put_record("value", value.c_str(), {});
    put_record("end", nullptr, {});
}
