// The working's walk over the arguments. (working_walk.cpp)
#pragma once

// Walks the arguments as run_command does, printing nothing of its own:
// writes the working (working/working.h) of result line `line`, counted
// from 0 over the lines run_command would print, or of every line when
// line is negative. Returns the exit status; a command error ends it as it
// ends the command.
int run_working(int argc, char* argv[], int line);
