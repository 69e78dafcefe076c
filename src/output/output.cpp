// Result lines gathered in one fixed buffer and handed to standard output in blocks.
#include "output/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "check/check.h"

namespace {

// Many result lines: one write to the system serves a few hundred of them.
// Far more than any one reservation asks for.
constexpr std::size_t OUTPUT_CHARS = 1 << 15;

char buffer[OUTPUT_CHARS];
std::size_t used = 0;
std::size_t room_end = 0;  // the end of the room last handed out
bool hand_over_each_line = false;
int first_error = 0;

void write_out(const char* text, std::size_t count)
{
    if (std::fwrite(text, 1, count, stdout) != count)
        note_output_failure();
}

void hand_over()
{
    if (used != 0)
        write_out(buffer, used);
    used = 0;
}

}  // namespace

void start_output(bool is_terminal)
{
    // Unbuffered: stdio would only copy each block once more.
    (void)std::setvbuf(stdout, nullptr, _IONBF, 0);
    hand_over_each_line = is_terminal;
}

char* room_for(std::size_t count)
{
    TARVEX_CHECK(count <= OUTPUT_CHARS, "a room fits in the output buffer");
    if (count > OUTPUT_CHARS - used)
        hand_over();
    room_end = used + count;
    return buffer + used;
}

void keep_written(const char* end)
{
    TARVEX_CHECK(end >= buffer + used && end <= buffer + room_end,
                 "what is kept ends inside the room handed out");
    used = static_cast<std::size_t>(end - buffer);
}

void put_chars(const char* text, std::size_t count)
{
    char* out = room_for(count);
    std::memcpy(out, text, count);
    keep_written(out + count);
}

void end_line()
{
    put_chars("\n", 1);
    if (hand_over_each_line)
        hand_over();
}

bool flush_output()
{
    hand_over();
    if (std::fflush(stdout) != 0)
        note_output_failure();
    return first_error == 0;
}

void note_output_failure()
{
    if (first_error == 0)
        first_error = errno != 0 ? errno : EIO;
}

int output_error()
{
    return first_error;
}
