// The command's walk over its arguments. (driver.cpp, over groups.h)
#pragma once

// Walks the arguments, converting every number; returns the exit status.
// A help request or a command error ends the command inside it.
int run_command(int argc, char* argv[]);
