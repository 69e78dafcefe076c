// Fuzz target for the whole command: the input's NUL-separated pieces are the
// argument vector, run through the driver as main runs it.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cli/driver.h"
#include "cli/messages.h"
#include "number/number.h"

namespace {

// Room for every argument kind several times over; more only repeat.
constexpr int MAX_ARGUMENTS = 256;
constexpr std::size_t MAX_BYTES = 8192;

std::jmp_buf command_ended;
int ended_status = 0;

// Help and command errors end the command here; the run returns to the target.
[[noreturn]] void return_to_target(int status)
{
    ended_status = status;
    std::longjmp(command_ended, 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The output module writes to descriptor 1 itself.
    const int null_device = open("/dev/null", O_WRONLY);
    if (null_device < 0 || dup2(null_device, 1) != 1)
        std::abort();
    set_command_exit(return_to_target);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static char bytes[MAX_BYTES + 1];
    static char* argv[MAX_ARGUMENTS + 2];
    size = std::min(size, MAX_BYTES);
    std::memcpy(bytes, data, size);
    bytes[size] = '\0';

    int argc = 0;
    argv[argc++] = const_cast<char*>("tarvex");
    for (std::size_t i = 0; i <= size && argc <= MAX_ARGUMENTS; i += std::strlen(bytes + i) + 1)
        argv[argc++] = bytes + i;
    argv[argc] = nullptr;

    places = DEFAULT_PLACES;
    point = '.';
    if (setjmp(command_ended) == 0)
        ended_status = checked_status(run_command(argc, argv));
    if (ended_status != 0 && ended_status != 1)
        std::abort();
    return 0;
}
