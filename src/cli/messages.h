// The command's messages on standard error, and how the command ends.
#pragma once

#include <cstdarg>
#include <cstddef>

// Formats format into out, which has room for size characters with the
// terminator, cutting it there, and returns its length. The command's few
// message forms need only "%s", a string, and "%d", an int; every other
// character stands for itself. No printf: it would be most of the
// WebAssembly module that a page carries.
std::size_t format_text(char* out, std::size_t size, const char* format, std::va_list arguments);
[[gnu::format(printf, 3, 4)]] std::size_t format_text(char* out, std::size_t size,
                                                      const char* format, ...);

// Writes "what: argument" and a line end, after the result lines before it.
void report(const char* what, const char* argument);

// Writes one formatted line to standard error and ends the command with status 1.
[[noreturn]] [[gnu::format(printf, 1, 2)]] void fail(const char* format, ...);

// Writes the formatted start of a message, then argument as typed and a
// line end, and ends the command with status 1.
[[noreturn]] [[gnu::format(printf, 2, 3)]] void fail_quoting(const char* argument,
                                                             const char* format, ...);

// Hands all output to the system and returns status, or 1 when a write to
// either stream failed; a failed write to standard output is then told
// on standard error as "Write error: <reason>".
int checked_status(int status);

// Ends the command at once: hands over the output and exits with
// checked_status(status).
[[noreturn]] void end_command(int status);

// What ends the process; std::exit unless a host that must go on after
// the command, such as a fuzz target, sets its own. It must not return.
using CommandExit = void (*)(int status);
void set_command_exit(CommandExit command_exit);
