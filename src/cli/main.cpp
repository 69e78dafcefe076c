// The command's entry point.
#include <cstdlib>

#include "cli/driver.h"
#include "cli/host.h"
#include "number/output.h"

void end_command(int status)
{
    std::exit(checked_status(status));
}

int main(int argc, char* argv[])
{
    prepare_host();
    start_output(output_is_terminal());
    return checked_status(run_command(argc, argv));
}
