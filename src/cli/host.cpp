// Host start-up hooks: every argument reaches main exactly as typed, a
// reader that goes away ends the command quietly, and every entry starts
// from one routine. In WebAssembly, the room for a call's arguments.
//
// On POSIX hosts the shell expands wildcards and the C runtime leaves the
// arguments alone. Some runtimes expand "*5", "/?" and "-?" into file names
// themselves before main runs, or read an environment file; the definitions
// below switch that off.
#include "cli/host.h"

#include "number/number.h"
#include "output/output.h"

#if !defined(__wasi__)
#include <csignal>
#endif

#if defined(__wasi__)
// WebAssembly under a JavaScript host: no signals, and the host tells
// whether standard output is a terminal with each call.
#include <cstddef>
#elif __has_include(<unistd.h>) && !defined(_WIN32)
#include <signal.h>
#include <unistd.h>
#define TARVEX_ISATTY(fd) isatty(fd)
#define TARVEX_HAS_SIGPROCMASK 1
#elif __has_include(<io.h>)
#include <io.h>
#define TARVEX_ISATTY(fd) _isatty(fd)
#endif

#if defined(__MINGW32__)
// The MinGW-w64 start-up code expands wildcards when this is non-zero.
extern "C" {
int _dowildcard = 0;  // NOLINT(bugprone-reserved-identifier): the runtime's name
}
#endif

#if defined(__DJGPP__)
// DJGPP calls these for every unquoted argument and with the command's name.
extern "C" {
char** __crt0_glob_function(char*)  // NOLINT(bugprone-reserved-identifier)
{
    return nullptr;  // no expansion: the argument stays as typed
}
void __crt0_load_environment_file(char*) {}  // NOLINT(bugprone-reserved-identifier)
}
#endif

namespace {

void prepare_host()
{
#if defined(SIGPIPE) && !defined(__wasi__)
    // "tarvex 7 =2-36 | head -n 1": when the reader closes the pipe, the
    // command ends at once and without a message, even when the parent
    // process chose to ignore the signal or to block it.
    (void)std::signal(SIGPIPE, SIG_DFL);
#if defined(TARVEX_HAS_SIGPROCMASK)
    sigset_t pipe_signal;
    (void)sigemptyset(&pipe_signal);
    (void)sigaddset(&pipe_signal, SIGPIPE);
    (void)sigprocmask(SIG_UNBLOCK, &pipe_signal, nullptr);
#endif
#endif
}

}  // namespace

void start_run(bool output_is_terminal)
{
    prepare_host();
    start_conversion();
    start_output(output_is_terminal);
}

#if !defined(__wasi__)
bool output_is_terminal()
{
#if defined(TARVEX_ISATTY)
    return TARVEX_ISATTY(1) != 0;
#else
    return true;  // without a way to tell, show every line at once
#endif
}
#endif

#if defined(__wasi__)
namespace {

// The room for the arguments: the texts, then their pointers. Its size is
// the host's to choose, so it lives in memory grown for it.
struct ArgumentRoom {
    char* start;
    std::size_t bytes;
};
ArgumentRoom argument_room = {nullptr, 0};

char command_name[] = "tarvex";

}  // namespace

char* room_for_arguments(std::size_t bytes)
{
    ArgumentRoom& room = argument_room;
    if (bytes > room.bytes) {
        constexpr std::size_t PAGE_BYTES = 65536;
        const std::size_t pages = (bytes + PAGE_BYTES - 1) / PAGE_BYTES;
        const auto first_page = __builtin_wasm_memory_grow(0, pages);
        if (first_page == static_cast<decltype(first_page)>(-1))
            return nullptr;
        room.start = reinterpret_cast<char*>(first_page * PAGE_BYTES);
        room.bytes = pages * PAGE_BYTES;
    }
    return room.start;
}

HostArguments arguments_written(unsigned count, std::size_t bytes)
{
    const ArgumentRoom& room = argument_room;
    // Only the bytes the host wrote for this call are read: whatever an
    // earlier call left after them stays out of reach.
    if (bytes > room.bytes)
        __builtin_trap();  // the host said it wrote more than its room holds
    char* const end = room.start + bytes;
    // Past the texts, at a pointer's alignment, the pointers.
    char* text = room.start;
    for (unsigned i = 0; i < count; ++i) {
        while (text != end && *text != '\0')
            ++text;
        if (text == end)
            __builtin_trap();  // fewer texts than the host said
        ++text;
    }
    if (text != end)
        __builtin_trap();  // more bytes than the host's texts
    constexpr std::size_t ALIGN = alignof(char*);
    const auto texts_end = reinterpret_cast<std::size_t>(text);
    auto** const values = reinterpret_cast<char**>((texts_end + ALIGN - 1) / ALIGN * ALIGN);
    if (static_cast<std::size_t>(room.start + room.bytes - reinterpret_cast<char*>(values)) <
        (std::size_t{count} + 2) * sizeof(char*))
        __builtin_trap();  // no room left for the pointers
    values[0] = command_name;
    text = room.start;
    for (unsigned i = 1; i <= count; ++i) {
        values[i] = text;
        while (*text != '\0')
            ++text;
        ++text;
    }
    values[count + 1] = nullptr;
    return {static_cast<int>(count + 1), values};
}
#endif
