// Standard output of the result lines, and the record of a failed write.
#pragma once

#include <cstddef>

// Makes the command's buffer the only one between it and the system, and
// chooses when it is handed over: at every line end for a terminal, so that
// a person sees each line at once; when full, otherwise.
void start_output(bool is_terminal);

// Appends to the output; text longer than the buffer is handed over at once.
void put_chars(const char* text, std::size_t count);

// Room for count characters at the end of the output, to be filled and
// then taken with commit_output(end of what was written).
char* reserve_output(std::size_t count);
void commit_output(const char* end);

// Ends a line.
void end_line();

// Hands everything written so far to the system. False when any write to
// standard output failed, now or before; output_error() then tells why.
bool flush_output();

// Records that a write to standard output failed, with errno as the reason.
void note_output_failure();

// The errno of the first failed write to standard output, 0 when none failed.
int output_error();
