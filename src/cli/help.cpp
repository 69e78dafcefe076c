// The help text.
#include "cli/help.h"

#include "cli/messages.h"
#include "number/number.h"
#include "output/output.h"

#ifndef TARVEX_VERSION
#error "TARVEX_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace {

// The help text takes some 530 characters. It is formatted into a buffer,
// not printed, so that it goes through the same output, and the same
// write routine, as the result lines; twice its length leaves room for
// any version string.
constexpr std::size_t HELP_CHARS = 1024;

}  // namespace

void show_usage()
{
    char help[HELP_CHARS];
    const std::size_t length =
        format_text(help, sizeof help,
                    "Tarvex %s\n"
                    "Number base converter\n"
                    "Copyright (c) 2026 the Tarvex developers, MIT License\n"
                    "\n"
                    "Convert numbers in any base (2-%d) to any other base(s).\n"
                    "\n"
                    "tarvex [*places] [#base] number... [=base[-base]]...\n"
                    "\n"
                    "  *places  Maximum number of digits after the point (default %d)\n"
                    "  #base    Input base (default 10)\n"
                    "  number   Number(s) in the input base\n"
                    "  =base    Output base(s) (default 10)\n"
                    "\n"
                    "Numbers can contain points and fractions, but are limited to 32 bits.\n"
                    "If a minus sign is present, it is ignored.\n"
                    "Eg: 3.333333 3,333333 3-1/3 3+1/3 \"3 1/3\"\n",
                    TARVEX_VERSION, MAX_BASE, places);
    TARVEX_CHECK(length < sizeof help - 1, "the help text fits its buffer");
    put_chars(help, length);
    end_command(0);
}
