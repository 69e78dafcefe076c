// The command line driver: the argument walk, its messages and how the command ends.
#pragma once

// Walks the arguments, converting every number; returns the exit status.
// A help request or a command error ends the command inside it.
int run_command(int argc, char* argv[]);

// Prints the help text and ends the command with status 0.
[[noreturn]] void show_usage();

// Returns when base is 2..36; otherwise reports it and ends the command with status 1.
void check_base(int base);

// Writes one formatted line to standard error and ends the command with status 1.
[[noreturn]] [[gnu::format(printf, 1, 2)]] void fail(const char* format, ...);

// Hands all output to the system; when any of it could not be written,
// says so on standard error and returns 1 in place of status.
int checked_status(int status);

// Ends the command at once with status; the program hosting the driver defines it.
[[noreturn]] void end_command(int status);
