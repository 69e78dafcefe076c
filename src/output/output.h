// The command's two streams: standard output gathered in one fixed buffer
// and handed to the system in blocks, messages handed to standard error at
// once. Both go through one write routine that finishes partial writes,
// waits while a non-blocking descriptor is full, and never writes to a
// stream again after a write to it failed, so no byte follows a lost one.
#pragma once

#include <cstddef>

#include "check/check.h"

// Starts the output empty, with no write failed, and chooses when standard
// output is handed over: at every line end for a terminal, so that a
// person sees each line at once; when full, otherwise.
void start_output(bool is_terminal);

// Appends count characters, at most the buffer's size, to the output.
void put_chars(const char* text, std::size_t count);

// Many result lines: one write to the system serves a thousand or more of
// them, and a full pipe's worth. Far more than any one room asks for.
inline constexpr std::size_t OUTPUT_CHARS = 1 << 16;

// Standard output's buffer: what is written and not yet handed over. It
// stands here for the inline fast path of room_for and keep_written, which
// every result line takes; nothing else outside output.cpp touches it.
struct OutputBuffer {
    char chars[OUTPUT_CHARS];
    std::size_t used;
    std::size_t room_end;  // the end of the room last handed out, for the checks
    bool hand_over_each_line;
};
extern OutputBuffer output_buffer;

// Hands everything written so far to the system; output_error() tells
// whether any write to standard output failed, now or before.
void flush_output();

// Room for count characters at the end of the output, to be filled in
// place and then kept with keep_written(end of what was written).
inline char* room_for(std::size_t count)
{
    OutputBuffer& b = output_buffer;
    TARVEX_CHECK(count <= OUTPUT_CHARS, "a room fits in the output buffer");
    if (count > OUTPUT_CHARS - b.used)
        flush_output();
#if defined(TARVEX_CHECKS)
    b.room_end = b.used + count;
#endif
    return b.chars + b.used;
}

inline void keep_written(const char* end)
{
    OutputBuffer& b = output_buffer;
    TARVEX_CHECK(end >= b.chars + b.used && end <= b.chars + b.room_end,
                 "what is kept ends inside the room handed out");
    b.used = static_cast<std::size_t>(end - b.chars);
}

// Keeps what was written in the room up to end, which closes a line; on a
// terminal, also hands the output over.
inline void keep_line(const char* end)
{
    keep_written(end);
    if (output_buffer.hand_over_each_line)
        flush_output();
}

// Writes count characters of a message to standard error, after handing
// over the output before it, so that each message stands where it arose.
void write_message(const char* text, std::size_t count);

// The errno of the first failed write to standard output, 0 when none failed.
int output_error();

// True once a write to either stream failed: the command's status is then 1.
bool write_failed();
