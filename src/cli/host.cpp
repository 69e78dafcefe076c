// Host start-up hooks: every argument reaches main exactly as typed, and a
// reader that goes away ends the command quietly.
//
// On POSIX hosts the shell expands wildcards and the C runtime leaves the
// arguments alone. Some runtimes expand "*5", "/?" and "-?" into file names
// themselves before main runs, or read an environment file; the definitions
// below switch that off.
#include "cli/host.h"

#if !defined(__wasi__)
#include <csignal>
#endif

#if defined(__wasi__)
// WebAssembly under a JavaScript host: no signals, and isatty asks the
// host for the descriptor's type.
#include <unistd.h>
#include <wasi/api.h>

#include <cstddef>
#include <cstdint>
#define TARVEX_ISATTY(fd) isatty(fd)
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

bool output_is_terminal()
{
#if defined(TARVEX_ISATTY)
    return TARVEX_ISATTY(1) != 0;
#else
    return true;  // without a way to tell, show every line at once
#endif
}

#if defined(__wasi__)
HostArguments take_host_arguments()
{
    __wasi_size_t count = 0;
    __wasi_size_t text_bytes = 0;
    if (__wasi_args_sizes_get(&count, &text_bytes) != __WASI_ERRNO_SUCCESS)
        __builtin_trap();
    // Their size is the host's to choose, so they go in memory grown for
    // them: the pointers, a null one, then the texts.
    constexpr std::size_t PAGE_BYTES = 65536;
    const std::size_t bytes = (std::size_t{count} + 1) * sizeof(char*) + text_bytes;
    const std::size_t pages = (bytes + PAGE_BYTES - 1) / PAGE_BYTES;
    const auto first_page = __builtin_wasm_memory_grow(0, pages);
    if (first_page == static_cast<decltype(first_page)>(-1))
        __builtin_trap();
    auto** const values = reinterpret_cast<char**>(first_page * PAGE_BYTES);
    auto* const texts = reinterpret_cast<char*>(values + count + 1);
    if (__wasi_args_get(reinterpret_cast<std::uint8_t**>(values),
                        reinterpret_cast<std::uint8_t*>(texts)) != __WASI_ERRNO_SUCCESS)
        __builtin_trap();
    values[count] = nullptr;
    return {static_cast<int>(count), values};
}
#endif
