// What the command asks of its host: a process state to start from, and
// whether standard output is a terminal.
#pragma once

// Puts the process in the state the command expects, whatever its parent left.
void prepare_host();

// True when standard output is a terminal, where a person watches each line appear.
bool output_is_terminal();
