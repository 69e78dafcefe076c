// What the command asks of its host: a process state to start from, and
// whether standard output is a terminal.
#pragma once

// Puts the process in the state the command expects, whatever its parent left.
void prepare_host();

// True when standard output is a terminal, where a person watches each line appear.
bool output_is_terminal();

#if defined(__wasi__)
// The command's arguments, argv[0] first and a null pointer after the last.
struct HostArguments {
    int count;
    char** values;
};

// WebAssembly: takes the arguments from the host itself, not through the C
// library's start-up, which brings an allocator into the module only to
// copy them.
HostArguments take_host_arguments();
#endif
