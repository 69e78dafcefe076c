// The walk over the arguments that the command and its working share:
// the places setting, then groups of numbers, each with its input base
// switches and the output bases its numbers go to. (groups.cpp)
#pragma once

#include "number/number.h"

// The state of one group of arguments: numbers, then the output bases they go to.
struct Group {
    int input_base;
    int output_bases[MAX_OUTPUT_BASES];
    int output_count;
};

// A group whose only output base is its input base converts nothing: a
// fraction then gets a line of its own, as written and with its value, and
// any other number none, since its line would only repeat it.
inline bool has_own_base_only(const Group& group)
{
    return group.output_count == 1 && group.output_bases[0] == group.input_base;
}

// "/?", "-?" and "--help", which ask for the help text as the first argument.
bool is_help_request(const char* argument);

// Reads the places argument, when there is one; returns where the groups start.
int read_places_if_any(char* argv[]);

// Sets the group's input base from a "#base" argument; a base that is not
// 2..36 ends the command with status 1.
void read_input_base(Group& group, const char* argument);

// Reads "=b" or "=b-e" (text after the "=") into the group's output bases;
// a bad base or too many bases end the command with status 1.
void add_output_bases(Group& group, const char* text);

// Takes each of the group's numbers, argv[start] up to argv[end], to
// take_number(group, argument). A "#base" argument sets the input base and
// takes the next of these as a number, whatever its first character; an
// "=" argument has already ended them.
template <typename TakeNumber>
void walk_group_numbers(Group& group, char* argv[], int start, int end, TakeNumber take_number)
{
    for (int i = start; i < end; ++i) {
        if (argv[i][0] == '#') {
            read_input_base(group, argv[i]);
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
