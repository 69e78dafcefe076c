// The command's two streams: standard output gathered in one fixed buffer
// and handed to the system in blocks, messages handed to standard error at
// once. Both go through one write routine that finishes partial writes,
// waits while a non-blocking descriptor is full, and never writes to a
// stream again after a write to it failed, so no byte follows a lost one.
#pragma once

#include <cstddef>

// Chooses when standard output is handed over: at every line end for a
// terminal, so that a person sees each line at once; when full, otherwise.
void start_output(bool is_terminal);

// Appends count characters, at most the buffer's size, to the output.
void put_chars(const char* text, std::size_t count);

// Room for count characters at the end of the output, to be filled in
// place and then kept with keep_written(end of what was written).
char* room_for(std::size_t count);
void keep_written(const char* end);

// Ends a line; on a terminal, also hands the output over.
void end_line();

// Hands everything written so far to the system; output_error() tells
// whether any write to standard output failed, now or before.
void flush_output();

// Writes count characters of a message to standard error, after handing
// over the output before it, so that each message stands where it arose.
void write_message(const char* text, std::size_t count);

// The errno of the first failed write to standard output, 0 when none failed.
int output_error();

// True once a write to either stream failed: the command's status is then 1.
bool write_failed();
