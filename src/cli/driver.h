// The argument walk: places, groups, input base switches, output base lists, numbers.
#pragma once

// Walks the arguments, converting every number; returns the exit status.
// A help request or a command error ends the command inside it.
int run_command(int argc, char* argv[]);

#if defined(TARVEX_WORKING)
// Walks the arguments as run_command does, printing nothing of its own:
// writes the working (working.h) of result line `line`, counted from 0 over
// the lines run_command would print, or of every line when line is
// negative. Returns the exit status; a command error ends it as it ends
// the command.
int run_working(int argc, char* argv[], int line);
#endif
