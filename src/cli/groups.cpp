// The argument walk's readings of places, input bases and output bases.
#include "cli/groups.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "cli/messages.h"

namespace {

// A decimal as a 32-bit strtol reads it, and where the reading stopped.
struct Decimal {
    int value;
    const char* end;
};

// Reads as a 32-bit strtol(text, &end, 10) does: white space, a sign,
// digits, the value clamped to int, and the end at text when there is no
// digit. Not strtol itself, which would bring a general number scanner
// into the WebAssembly module.
Decimal read_decimal(const char* text)
{
    const char* at = text;
    while (*at == ' ' || (*at >= '\t' && *at <= '\r'))
        ++at;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+')
        ++at;
    if (*at < '0' || *at > '9')
        return {0, text};
    // Past 2^31 every value clamps alike: the magnitude stops growing there.
    constexpr std::uint64_t CLAMP = std::uint64_t{1} << 31;
    std::uint64_t magnitude = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*at - '0');
        magnitude = magnitude > CLAMP ? CLAMP : magnitude;
    }
    if (negative)
        return {magnitude == CLAMP ? INT_MIN : -static_cast<int>(magnitude), at};
    return {magnitude >= CLAMP ? INT_MAX : static_cast<int>(magnitude), at};
}

// Returns when base is 2..36; otherwise reports it and ends the command with status 1.
void check_base(int base)
{
    if (base < MIN_BASE || base > MAX_BASE)
        fail("Invalid base: %d\n", base);
}

void read_places(const char* argument)
{
    const int value = read_decimal(argument + 1).value;
    if (value < MIN_PLACES || value > MAX_PLACES)
        fail_quoting(argument, "Places must be between 1 and %d: ", MAX_PLACES);
    places = value;
}

}  // namespace

bool is_help_request(const char* argument)
{
    return std::strcmp(argument, "/?") == 0 || std::strcmp(argument, "-?") == 0 ||
           std::strcmp(argument, "--help") == 0;
}

int read_places_if_any(char* argv[])
{
    if (argv[1][0] != '*')
        return 1;
    read_places(argv[1]);
    return 2;
}

void read_input_base(Group& group, const char* argument)
{
    group.input_base = read_decimal(argument + 1).value;
    check_base(group.input_base);
}

void add_output_bases(Group& group, const char* text)
{
    if (group.output_count == MAX_OUTPUT_BASES)
        fail("Too many output bases.\n");
    const Decimal first = read_decimal(text);
    check_base(first.value);
    group.output_bases[group.output_count++] = first.value;
    if (*first.end != '-')
        return;  // anything else after the base is ignored: "=16x" is base 16

    const int last = read_decimal(first.end + 1).value;
    check_base(last);
    const int step = last > first.value ? 1 : -1;
    if (group.output_count + (last - first.value) * step > MAX_OUTPUT_BASES)
        fail("Too many output bases.\n");
    for (int base = first.value; base != last;) {
        base += step;
        group.output_bases[group.output_count++] = base;
    }
}
