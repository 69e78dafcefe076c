// Host start-up hooks: what the host does before and around main.
#pragma once

// Puts the process in the state the command expects, whatever its parent left.
void prepare_host();

// True when standard output is a terminal, where a person watches each line appear.
bool output_is_terminal();
