// The command's messages on standard error, and how the command ends.
#pragma once

// Writes "what: argument" and a line end, after the result lines before it.
void report(const char* what, const char* argument);

// Writes one formatted line to standard error and ends the command with status 1.
[[noreturn]] [[gnu::format(printf, 1, 2)]] void fail(const char* format, ...);

// Hands all output to the system; when any of it could not be written,
// says so on standard error and returns 1 in place of status.
int checked_status(int status);

// Ends the command at once: hands over the output and exits with
// checked_status(status).
[[noreturn]] void end_command(int status);

// What ends the process; std::exit unless a host that must go on after
// the command, such as a fuzz target, sets its own. It must not return.
using CommandExit = void (*)(int status);
void set_command_exit(CommandExit command_exit);
