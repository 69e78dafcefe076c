// The working's native entry, for the tests: "tarvex-working LINE ARGS..."
// writes the working (working/working.h) of result line LINE of
// "tarvex ARGS...", counted from 0, or of every line when LINE is negative.
// The WebAssembly module has the same entry beside the command's.
#include "cli/host.h"
#include "cli/messages.h"
#include "cli/working_walk.h"

namespace {

// Past this, a line number is past every line a command line can hold:
// reading stops growing it there, so that it never overflows an int.
constexpr int LINE_CLAMP = 100000000;

// LINE as a whole number in decimal, a minus for every line.
int line_number(const char* text)
{
    if (*text == '-')
        return -1;
    int line = 0;
    for (; *text >= '0' && *text <= '9' && line < LINE_CLAMP; ++text)
        line = line * 10 + (*text - '0');
    return line;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    start_run(false);
    // argv[1] takes the place of the command's name.
    return checked_status(run_working(argc - 1, argv + 1, line_number(argv[1])));
}
