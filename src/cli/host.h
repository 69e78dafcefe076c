// What the command asks of its host: a process state to start from,
// whether standard output is a terminal, and, in WebAssembly, the room
// where a JavaScript host writes each call's arguments.
#pragma once

// How every entry starts, the command's and the working's alike: the
// process in the state the command expects, whatever its parent left; the
// conversion state as a new run has it; and the output, to a terminal or not.
void start_run(bool output_is_terminal);

#include <cstddef>

#if !defined(__wasi__)
// True when standard output is a terminal, where a person watches each line appear.
bool output_is_terminal();
#else
// The command's arguments, argv[0] first and a null pointer after the last.
struct HostArguments {
    int count;
    char** values;
};

// WebAssembly: room of at least bytes for a call's arguments, kept from
// call to call and grown when a call needs more; null when the memory
// cannot grow. The host writes the texts of the arguments after the
// command's name at its start, each ended by a NUL, and leaves room after
// them for their pointers: a pointer's size for each, and three more.
char* room_for_arguments(std::size_t bytes);

// The command's name and the count arguments that the host wrote into
// that room, as argv: bytes in all, the count texts and their NULs. A
// host that breaks this (a host fault, never a caller's) traps the call.
HostArguments arguments_written(unsigned count, std::size_t bytes);
#endif
