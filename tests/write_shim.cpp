// Preloaded into the command by the stream tests, in place of write(2).
// TARVEX_FAIL_WRITE="FD:N" makes the Nth write to descriptor FD fail with
// EIO, while later ones go through again, as on a device that fails once;
// TARVEX_WRITE_LOG names a file that gets a line "FD COUNT" for each write
// to standard output or standard error.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

struct Settings {
    WriteFunction real_write;
    int fail_fd;
    long fail_at;
    int log_fd;
};

Settings load_settings()
{
    Settings settings{reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write")), -1, 0, -1};
    if (settings.real_write == nullptr)
        std::abort();
    if (const char* fail = std::getenv("TARVEX_FAIL_WRITE"))
        if (std::sscanf(fail, "%d:%ld", &settings.fail_fd, &settings.fail_at) != 2)
            std::abort();
    if (const char* log = std::getenv("TARVEX_WRITE_LOG"))
        settings.log_fd = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    return settings;
}

long writes_to_fail_fd = 0;

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t count)
{
    static const Settings settings = load_settings();
    if (settings.log_fd >= 0 && (fd == 1 || fd == 2)) {
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%d %zu\n", fd, count);
        (void)settings.real_write(settings.log_fd, line, static_cast<size_t>(length));
    }
    if (fd == settings.fail_fd && ++writes_to_fail_fd == settings.fail_at) {
        errno = EIO;
        return -1;
    }
    return settings.real_write(fd, data, count);
}
