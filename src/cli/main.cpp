// The command's entry point.
#include "cli/driver.h"
#include "cli/host.h"
#include "cli/messages.h"
#include "number/number.h"
#include "output/output.h"

namespace {

int run(int argc, char* argv[], bool is_terminal)
{
    prepare_host();
    start_output(is_terminal);
    return checked_status(run_command(argc, argv));
}

}  // namespace

#if defined(__wasi__)
// WebAssembly: no main, but entries that a JavaScript host calls again and
// again in one instance. Each call starts from the state a new process
// would, and returns the status; only a command that ends early (a usage
// error, a lost write) leaves by exit, after which the host puts the stack
// pointer back.

// Room of at least bytes for the next call's arguments (cli/host.h), kept
// and grown as calls need; null when the memory cannot grow.
extern "C" [[clang::export_name("tarvex_arguments")]] char* tarvex_arguments(std::size_t bytes)
{
    return room_for_arguments(bytes);
}

// The command with the count arguments written, bytes in all; terminal is
// non-zero when standard output is a terminal.
extern "C" [[clang::export_name("tarvex_run")]] int tarvex_run(unsigned count, std::size_t bytes,
                                                               int terminal)
{
    const HostArguments arguments = arguments_written(count, bytes);
    start_conversion();
    return run(arguments.count, arguments.values, terminal != 0);
}

// The working of one result line of the count arguments written, bytes in
// all, or of every line when line is negative. The command's own lines are
// not written.
extern "C" [[clang::export_name("tarvex_working")]] int tarvex_working(unsigned count,
                                                                       std::size_t bytes, int line)
{
    const HostArguments arguments = arguments_written(count, bytes);
    start_conversion();
    prepare_host();
    start_output(false);
    return checked_status(run_working(arguments.count, arguments.values, line));
}
#else
int main(int argc, char* argv[])
{
    return run(argc, argv, output_is_terminal());
}
#endif
