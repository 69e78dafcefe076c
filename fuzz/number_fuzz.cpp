// Fuzz target for the number routines and the working: a base, a second
// base, places and a text.
// Beyond "no crash", every value string must be well formed and close to the
// value that was read, every digit field must read back to its value, and
// every row of the working must be true arithmetic about the number read.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "number/number.h"
#include "output/output.h"
#include "working/working.h"
#include "working_check.h"

namespace {

// Longer texts only repeat what shorter ones reach.
constexpr std::size_t MAX_TEXT = 512;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return MAX_BASE;  // lower case, the point or anything else: no written digit
}

void require_reads_back(std::uint32_t value, int base)
{
    const FieldText text = digits_of(value, base);
    const Field field = read_field(text.c_str(), 0, base);
    require(field.value == value && text.chars[field.end] == '\0');
    for (const char* c = text.c_str(); *c != '\0'; ++c)
        require(digit_value(*c) < base);
}

// Where no halving applies, the fraction digits are exact: the k digits D
// written for n / f satisfy D * f <= n * base^k < (D + 1) * f, with equality
// on the left when they stop before places digits. Checked in 128 bits for
// as many leading digits as fit there.
void require_exact_fraction(const char* digits, std::size_t count, std::uint32_t n, std::uint32_t f,
                            int base)
{
    using Wide = unsigned __int128;
    const auto b = static_cast<Wide>(base);
    // n and f are below 2^32, so n * scale and (D + 1) * f stay below 2^128.
    const Wide scale_limit = static_cast<Wide>(1) << 95;
    Wide read = 0;
    Wide scale = 1;
    std::size_t k = 0;
    for (; k < count && scale <= scale_limit / b; ++k) {
        read = read * b + static_cast<Wide>(digit_value(digits[k]));
        scale *= b;
    }
    const Wide exact = static_cast<Wide>(n) * scale;
    require(read * f <= exact && exact < (read + 1) * f);
    if (k == count && count < static_cast<std::size_t>(places))
        require(read * f == exact);
}

// The value string is digits of the base with at most one point and at most
// places digits after it; its whole part is the carried whole part, and its
// fraction is the true fraction cut to places digits: exactly where no
// halving applies, and otherwise give or take what the halving moves it.
void require_sound_value(int base)
{
    const ValueText value = value_string(base);
    const std::size_t length = strnlen(value.chars, VALUE_CHARS);
    require(length < VALUE_CHARS && length == value.length);

    const std::uint64_t whole = std::uint64_t{number.whole} + number.numerator / number.denominator;
    const std::uint32_t rest = number.numerator % number.denominator;
    const char* point_at = std::strchr(value.c_str(), point);
    require((point_at != nullptr) == (rest != 0));

    const std::size_t whole_digits =
        point_at != nullptr ? static_cast<std::size_t>(point_at - value.c_str()) : length;
    std::uint64_t read_whole = 0;
    for (std::size_t i = 0; i < whole_digits; ++i) {
        const int d = digit_value(value.chars[i]);
        require(d < base);
        read_whole = read_whole * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    }
    require(whole_digits >= 1 && read_whole == (whole & UINT32_MAX));
    if (point_at == nullptr)
        return;

    const char* fraction_at = point_at + 1;
    const std::size_t fraction_digits = length - whole_digits - 1;
    require(fraction_digits >= 1 && fraction_digits <= static_cast<std::size_t>(places));
    for (std::size_t i = 0; i < fraction_digits; ++i)
        require(digit_value(fraction_at[i]) < base);
    if (rest < field_limit(base)) {
        require_exact_fraction(fraction_at, fraction_digits, rest, number.denominator, base);
        return;
    }

    double read_fraction = 0;
    double scale = 1;
    for (std::size_t i = 0; i < fraction_digits; ++i) {
        scale /= base;
        read_fraction += digit_value(fraction_at[i]) * scale;
    }
    const double fraction = static_cast<double>(rest) / number.denominator;
    const double cut = std::pow(static_cast<double>(base), -places);
    const double halving = std::ldexp(1.0, -22);
    require(fraction - read_fraction <= cut + halving && read_fraction - fraction <= halving);
}

// Every side, and a fraction's line of its own, ends inside SIDE_CHARS.
void require_sides_fit(int base)
{
    const SideText side = side_text(base);
    require(side.length < SIDE_CHARS && side.length == std::strlen(side.c_str()));
    if (!number.is_fraction)
        return;
    const SideText line = own_line_text(base);
    require(line.length < SIDE_CHARS && line.length == std::strlen(line.c_str()));
}

// What the output module wrote to descriptor 1 since the last call, which
// is then emptied.
std::string take_output()
{
    flush_output();
    std::string text;
    char chunk[4096];
    off_t at = 0;
    for (ssize_t n; (n = pread(1, chunk, sizeof chunk, at)) > 0; at += n)
        text.append(chunk, static_cast<std::size_t>(n));
    require(ftruncate(1, 0) == 0 && lseek(1, 0, SEEK_SET) == 0);
    return text;
}

// The working of the conversion, each of its rows checked.
void require_true_working(const char* text, int base, int other_base)
{
    (void)take_output();
    write_working(text, base, other_base, 0);
    const ReadNumber read{number.whole, number.numerator, number.denominator, number.is_fraction};
    const std::string fault = check_workings(take_output(), nullptr, &read);
    if (!fault.empty()) {
        (void)std::fprintf(stderr, "working: %s\n", fault.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The output module writes to descriptor 1 itself: a file in memory,
    // which the working's check reads back.
    const int memory_file = memfd_create("output", 0);
    require(memory_file >= 0 && dup2(memory_file, 1) == 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int base = MIN_BASE + data[0] % (MAX_BASE - MIN_BASE + 1);
    const int other_base = MIN_BASE + data[1] % (MAX_BASE - MIN_BASE + 1);
    places = MIN_PLACES + data[2] % MAX_PLACES;
    point = '.';

    char text[MAX_TEXT + 1];
    const std::size_t length = std::min(size - 3, MAX_TEXT);
    std::memcpy(text, data + 3, length);
    text[length] = '\0';  // an argument ends at its first NUL, as in argv

    if (!read_number(text, base))
        return 0;
    require(number.denominator != 0);
    require(point == '.' || point == ',');
    require_reads_back(number.whole, base);
    require_reads_back(number.numerator, other_base);
    require_reads_back(number.denominator, other_base);
    require_sound_value(base);
    require_sound_value(other_base);
    require_sides_fit(base);
    require_sides_fit(other_base);

    print_number(base, Ending::not_final);
    put_chars(" = ", 3);
    print_number(other_base, Ending::not_final);
    put_chars("\n", 1);
    print_number(base, Ending::final);
    // The working of the same conversion.
    require_true_working(text, base, other_base);
    return 0;
}
