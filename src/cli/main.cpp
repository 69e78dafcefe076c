// The command's entry point.
#include "cli/driver.h"
#include "cli/host.h"
#include "cli/messages.h"
#include "number/digits.h"
#include "output/output.h"

int main(int argc, char* argv[])
{
    prepare_host();
    make_digit_tables();
    start_output(output_is_terminal());
    return checked_status(run_command(argc, argv));
}
