// The argument walk: places, groups, input base switches, output base lists, numbers.
#include "cli/driver.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "cli/help.h"
#include "cli/messages.h"
#include "number/number.h"
#include "output/output.h"
#if defined(TARVEX_WORKING)
#include "working/working.h"
#endif

namespace {

// The state of one group of arguments: numbers, then the output bases they go to.
struct Group {
    int input_base;
    int output_bases[MAX_OUTPUT_BASES];
    int output_count;
};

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

bool is_help_request(const char* argument)
{
    return std::strcmp(argument, "/?") == 0 || std::strcmp(argument, "-?") == 0 ||
           std::strcmp(argument, "--help") == 0;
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

// Reads "=b" or "=b-e" (text after the "=") into the group's output bases.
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

void convert_number(const Group& group, const char* argument)
{
    if (!read_number(argument, group.input_base)) {
        const bool too_big = errno == ERANGE;  // read before any output call
        report(too_big ? "Number out of range" : "Invalid number", argument);
        return;
    }
    if (group.output_count == 1 && group.output_bases[0] == group.input_base) {
        if (number.is_fraction)
            print_number(group.input_base, Ending::final);
        return;
    }
    // The input side and " = " are the same on every line of the number:
    // written once, then copied to the start of each line.
    print_lines(line_start(group.input_base), group.output_bases, group.output_count);
}

// Takes each of the group's numbers, argv[start] up to argv[end], to
// take_number(group, argument). A "#base" argument sets the input base and
// takes the next of these as a number, whatever its first character; an
// "=" argument has already ended them.
template <typename TakeNumber>
void walk_group_numbers(Group& group, char* argv[], int start, int end, TakeNumber take_number)
{
    for (int i = start; i < end; ++i) {
        if (argv[i][0] == '#') {
            group.input_base = read_decimal(argv[i] + 1).value;
            check_base(group.input_base);
            if (++i == end)
                break;
        }
        take_number(group, argv[i]);
    }
}

// Walks the group that starts at start; returns where the next one starts.
template <typename TakeNumber>
int walk_group(char* argv[], int start, int argc, TakeNumber take_number)
{
    Group group;  // the bases past output_count are never read, and not cleared
    group.input_base = DEFAULT_BASE;
    group.output_count = 0;
    int numbers_end = start;
    while (numbers_end < argc && argv[numbers_end][0] != '=')
        ++numbers_end;

    // All output bases are read, and their errors raised, before any number.
    int next = numbers_end;
    while (next < argc && argv[next][0] == '=')
        add_output_bases(group, argv[next++] + 1);
    if (group.output_count == 0)
        group.output_bases[group.output_count++] = DEFAULT_BASE;

    walk_group_numbers(group, argv, start, numbers_end, take_number);
    return next;
}

// Reads the places argument, when there is one; returns where the groups start.
int read_places_if_any(char* argv[])
{
    if (argv[1][0] != '*')
        return 1;
    read_places(argv[1]);
    return 2;
}

}  // namespace

int run_command(int argc, char* argv[])
{
    if (argc < 2 || is_help_request(argv[1]))
        show_usage();
    for (int start = read_places_if_any(argv); start < argc;) {
        start = walk_group(argv, start, argc, [](const Group& group, const char* argument) {
            convert_number(group, argument);
            // Lost output stops the command: nothing more could arrive. Lost
            // messages do not: the lines go on, and the status becomes 1.
            if (output_error() != 0)
                end_command(1);
        });
    }
    return 0;
}

#if defined(TARVEX_WORKING)
int run_working(int argc, char* argv[], int line)
{
    if (argc < 2 || is_help_request(argv[1]))
        return 0;  // the help text has no result lines
    int at = 0;    // the index of the next result line
    int seen = 1;  // where in argv the last number was: the numbers come in order
    // The working of each line the command would print for the number, or
    // of the one asked for, after which the rest is passed over.
    const auto work = [&](const char* text, int input_base, int output_base, int argument) {
        if (line < 0 || at == line)
            write_working(text, input_base, output_base, argument);
        ++at;
    };
    const auto done = [&] { return line >= 0 && at > line; };
    for (int start = read_places_if_any(argv); start < argc && !done();) {
        start = walk_group(argv, start, argc, [&](const Group& group, const char* argument) {
            if (done() || !read_number(argument, group.input_base))
                return;  // no line, and the command's message is not asked for
            while (argv[seen] != argument)
                ++seen;
            const int index = seen - 1;  // among the arguments after the command name
            if (group.output_count == 1 && group.output_bases[0] == group.input_base) {
                if (number.is_fraction)
                    work(argument, group.input_base, group.input_base, index);
                return;
            }
            for (int i = 0; i < group.output_count; ++i)
                work(argument, group.input_base, group.output_bases[i], index);
        });
    }
    return 0;
}
#endif
