// The command's entry point.
#include "cli/driver.h"
#include "cli/host.h"
#include "cli/messages.h"
#include "output/output.h"

namespace {

int run(int argc, char* argv[])
{
    prepare_host();
    start_output(output_is_terminal());
    return checked_status(run_command(argc, argv));
}

}  // namespace

#if defined(__wasi__)
// A main without parameters: the C library then leaves the arguments to it.
int main()
{
    const HostArguments arguments = take_host_arguments();
    return run(arguments.count, arguments.values);
}

// The working of one result line of the same arguments, or of every line
// when line is negative: an entry of its own beside _start, which a host
// calls instead of it in a fresh instance. The command is left as it is.
extern "C" [[clang::export_name("tarvex_working")]] int tarvex_working(int line)
{
    const HostArguments arguments = take_host_arguments();
    prepare_host();
    start_output(false);
    return checked_status(run_working(arguments.count, arguments.values, line));
}
#else
int main(int argc, char* argv[])
{
    return run(argc, argv);
}
#endif
