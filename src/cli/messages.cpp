// The command's messages on standard error.
#include "cli/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "output/output.h"

namespace {

[[noreturn]] void exit_process(int status)
{
    std::exit(status);
}

CommandExit exit_routine = exit_process;

// Writes a message to standard error, after the result lines before it.
void vreport(const char* format, std::va_list arguments)
{
    flush_output();
    // Nothing is left to tell when standard error itself cannot be written.
    (void)std::vfprintf(stderr, format, arguments);
}

[[gnu::format(printf, 1, 2)]] void report_line(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    vreport(format, arguments);
    va_end(arguments);
}

}  // namespace

void report(const char* what, const char* argument)
{
    report_line("%s: %s\n", what, argument);
}

void fail(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    vreport(format, arguments);
    va_end(arguments);
    end_command(1);
}

int checked_status(int status)
{
    if (flush_output())
        return status;
    report_line("Write error: %s\n", std::strerror(output_error()));
    return 1;
}

void end_command(int status)
{
    exit_routine(checked_status(status));
    std::abort();  // an exit routine that returned: the command cannot go on
}

void set_command_exit(CommandExit command_exit)
{
    exit_routine = command_exit;
}
