// The command's messages on standard error: each is gathered in one fixed
// buffer and handed over whole, so it takes one write however the streams
// are shared; only an argument longer than the buffer goes in pieces.
#include "cli/messages.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "check/check.h"
#include "number/number.h"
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
    message.length = format_text(message.chars, MESSAGE_CHARS, format, arguments);
    if (argument != nullptr) {
        add_text(message, argument);
        add_text(message, "\n");
    }
    write_message(message.chars, message.length);
}

// Appends text to out, of which room characters are left; returns how
// many characters it took.
std::size_t put_text(char* out, std::size_t room, const char* text)
{
    std::size_t length = 0;
    while (text[length] != '\0' && length < room)
        ++length;
    std::memcpy(out, text, length);
    return length;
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

std::size_t format_text(char* out, std::size_t size, const char* format, std::va_list arguments)
{
    TARVEX_CHECK(size != 0, "a formatted text has room for its terminator");
    const std::size_t room = size - 1;
    std::size_t length = 0;
    const char* at = format;
    for (; *at != '\0' && length < room; ++at) {
        if (at[0] == '%' && at[1] == 's') {
            length += put_text(out + length, room - length, va_arg(arguments, const char*));
            ++at;
        } else if (at[0] == '%' && at[1] == 'd') {
            // The magnitude in unsigned arithmetic, so that INT_MIN has one too.
            const int value = va_arg(arguments, int);
            const auto magnitude =
                value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
            if (value < 0)
                length += put_text(out + length, room - length, "-");
            length += put_text(out + length, room - length, digits_of(magnitude, 10).c_str());
            ++at;
        } else {
            out[length++] = *at;
        }
    }
    TARVEX_CHECK(*at == '\0', "a formatted text fits its buffer");
    out[length] = '\0';
    return length;
}

std::size_t format_text(char* out, std::size_t size, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::size_t length = format_text(out, size, format, arguments);
    va_end(arguments);
    return length;
}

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
