// The command's standard output, gathered in one fixed buffer and handed
// to the system in blocks, and the record of a failed write.
#pragma once

#include <cstddef>

// Makes the command's buffer the only one between it and the system, and
// chooses when it is handed over: at every line end for a terminal, so that
// a person sees each line at once; when full, otherwise.
void start_output(bool is_terminal);

// Appends count characters, at most a line's worth, to the output.
void put_chars(const char* text, std::size_t count);

// Room for count characters at the end of the output, to be filled in
// place and then kept with keep_written(end of what was written).
char* room_for(std::size_t count);
void keep_written(const char* end);

// Ends a line.
void end_line();

// Hands everything written so far to the system. False when any write to
// standard output failed, now or before; output_error() then tells why.
bool flush_output();

// Records that a write to standard output failed, with errno as the reason.
void note_output_failure();

// The errno of the first failed write to standard output, 0 when none failed.
int output_error();
