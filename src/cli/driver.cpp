// The command's walk over its arguments: each number of each group
// converted into each of its output bases, one result line each.
#include "cli/driver.h"

#include <cerrno>

#include "cli/groups.h"
#include "cli/help.h"
#include "cli/messages.h"
#include "number/number.h"
#include "output/output.h"

namespace {

void convert_number(const Group& group, const char* argument)
{
    if (!read_number(argument, group.input_base)) {
        const bool too_big = errno == ERANGE;  // read before any output call
        report(too_big ? "Number out of range" : "Invalid number", argument);
        return;
    }
    if (has_own_base_only(group)) {
        if (number.is_fraction)
            print_number(group.input_base, Ending::final);
        return;
    }
    // The input side and " = " are the same on every line of the number:
    // written once, then copied to the start of each line.
    print_lines(line_start(group.input_base), group.output_bases, group.output_count);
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
