// The command's entry points: main, or, in WebAssembly, an entry that
// takes each call's arguments from the room the host writes them in, one
// that runs the command on them, and one that writes their working.
#include "cli/driver.h"
#include "cli/host.h"
#include "cli/messages.h"
#if defined(__wasi__)
#include "cli/working_walk.h"
#endif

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
    start_run(terminal != 0);
    return checked_status(run_command(arguments.count, arguments.values));
}

// The working of one result line of the count arguments written, bytes in
// all, or of every line when line is negative. The command's own lines are
// not written.
extern "C" [[clang::export_name("tarvex_working")]] int tarvex_working(unsigned count,
                                                                       std::size_t bytes, int line)
{
    const HostArguments arguments = arguments_written(count, bytes);
    start_run(false);
    return checked_status(run_working(arguments.count, arguments.values, line));
}
#else
int main(int argc, char* argv[])
{
    start_run(output_is_terminal());
    return checked_status(run_command(argc, argv));
}
#endif
