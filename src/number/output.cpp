// Result lines built in one fixed buffer and handed to standard output whole.
#include "number/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Room for the longest result line: two fraction sides and " = ".
constexpr std::size_t LINE_CHARS = 512;

char line[LINE_CHARS];
std::size_t line_length = 0;
int first_error = 0;

void hand_over()
{
    if (line_length != 0 && std::fwrite(line, 1, line_length, stdout) != line_length)
        note_output_failure();
    // Emptied even when the write failed: those characters are dropped, not retried.
    line_length = 0;
}

}  // namespace

void put_chars(const char* text, std::size_t count)
{
    // With 500 characters held, 20 more would make 520, over 512: the 500 go first, then the 20
    // start the empty buffer.
    if (line_length + count > LINE_CHARS) {
        hand_over();
        if (count > LINE_CHARS) {
            // The held characters went out just above, so the order is kept.
            if (std::fwrite(text, 1, count, stdout) != count)
                note_output_failure();
            return;
        }
    }
    std::memcpy(line + line_length, text, count);
    line_length += count;
}

void put_text(const char* text)
{
    put_chars(text, std::strlen(text));
}

void put_char(char c)
{
    put_chars(&c, 1);
}

void put_decimal(int value)
{
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", value);
    put_chars(digits, static_cast<std::size_t>(n));
}

void end_line()
{
    put_char('\n');
    hand_over();
}

bool flush_output()
{
    hand_over();
    // hand_over leaves the characters with stdio, which may still hold them, so a failure can
    // first show here.
    if (std::fflush(stdout) != 0)
        note_output_failure();
    return first_error == 0;
}

void note_output_failure()
{
    // Later failures keep the first reason; EIO replaces an errno of 0, which would read as no
    // failure.
    if (first_error == 0)
        first_error = errno != 0 ? errno : EIO;
}

int output_error()
{
    return first_error;
}
