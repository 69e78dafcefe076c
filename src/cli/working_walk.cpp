// The working's walk over the arguments: the command's own, with the
// working of each result line in place of the line.
#include "cli/working_walk.h"

#include "cli/groups.h"
#include "number/number.h"
#include "working/working.h"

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
            if (has_own_base_only(group)) {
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
