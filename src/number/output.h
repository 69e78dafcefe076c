// Standard output of the result lines, and the record of a failed write.
#pragma once

#include <cstddef>

// Append to the line being built; a line too long for the buffer is
// handed over in pieces, so nothing is ever cut.
void put_text(const char* text);
void put_chars(const char* text, std::size_t count);
void put_char(char c);
void put_decimal(int value);

// Ends the line and hands it to standard output, whose own buffering shows
// each line at once on a terminal and writes in blocks to a pipe or file.
void end_line();

// Hands everything written so far to the system. False when any write to
// standard output failed, now or before; output_error() then tells why.
bool flush_output();

// Records that a write to standard output failed, with errno as the reason.
void note_output_failure();

// The errno of the first failed write to standard output, 0 when none failed.
int output_error();
