// The command's messages on standard error: each is gathered in one fixed
// buffer and handed over whole, so it takes one write however the streams
// are shared; only an argument longer than the buffer goes in pieces.
#include "cli/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "check/check.h"
#include "output/output.h"

namespace {

// The longest message without its argument is "Places must be between 1
// and 31: "; the rest is room for the argument and the line end.
constexpr std::size_t MESSAGE_CHARS = 256;

struct Message {
    char chars[MESSAGE_CHARS];
    std::size_t length;
};

// Appends text, handing over each full buffer: arguments are quoted whole.
void add_text(Message& message, const char* text)
{
    for (std::size_t left = std::strlen(text); left != 0;) {
        if (message.length == MESSAGE_CHARS) {
            write_message(message.chars, message.length);
            message.length = 0;
        }
        const std::size_t room = MESSAGE_CHARS - message.length;
        const std::size_t piece = left < room ? left : room;
        std::memcpy(message.chars + message.length, text, piece);
        message.length += piece;
        text += piece;
        left -= piece;
    }
}

// Writes the message that format starts and, unless argument is null,
// argument and a line end complete.
void compose_message(const char* argument, const char* format, std::va_list arguments)
{
    Message message{};
    const int length = std::vsnprintf(message.chars, MESSAGE_CHARS, format, arguments);
    TARVEX_CHECK(length >= 0 && static_cast<std::size_t>(length) < MESSAGE_CHARS,
                 "a message's start fits its buffer");
    message.length = length < 0 ? 0 : static_cast<std::size_t>(length);
    if (message.length >= MESSAGE_CHARS)
        message.length = MESSAGE_CHARS - 1;  // what vsnprintf kept of it
    if (argument != nullptr) {
        add_text(message, argument);
        add_text(message, "\n");
    }
    write_message(message.chars, message.length);
}

[[gnu::format(printf, 2, 3)]] void quote_message(const char* argument, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    compose_message(argument, format, arguments);
    va_end(arguments);
}

[[noreturn]] void exit_process(int status)
{
    std::exit(status);
}

CommandExit exit_routine = exit_process;

}  // namespace

void report(const char* what, const char* argument)
{
    quote_message(argument, "%s: ", what);
}

void fail(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    compose_message(nullptr, format, arguments);
    va_end(arguments);
    end_command(1);
}

void fail_quoting(const char* argument, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    compose_message(argument, format, arguments);
    va_end(arguments);
    end_command(1);
}

int checked_status(int status)
{
    flush_output();
    if (output_error() != 0)
        quote_message(std::strerror(output_error()), "Write error: ");
    return write_failed() ? 1 : status;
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
