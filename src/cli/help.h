// The help text.
#pragma once

// Prints the help text and ends the command with status 0.
[[noreturn]] void show_usage();
