// The few C library routines that the WebAssembly module calls, written
// small: the library's own copy routines are tuned for long blocks and,
// with its table of every error message, were a fifth of the module,
// while the command copies short texts and reports only write errors.
// Built for WebAssembly only, with -fno-builtin, so that no loop here is
// turned back into a call to itself.
#include <cerrno>
#include <cstddef>

extern "C" {

void* memcpy(void* to, const void* from, std::size_t count)
{
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    while (count-- != 0)
        *out++ = *in++;
    return to;
}

void* memset(void* to, int value, std::size_t count)
{
    auto* out = static_cast<unsigned char*>(to);
    while (count-- != 0)
        *out++ = static_cast<unsigned char>(value);
    return to;
}

std::size_t strlen(const char* text)
{
    const char* end = text;
    while (*end != '\0')
        ++end;
    return static_cast<std::size_t>(end - text);
}

int strcmp(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

// The errors a write can end with, in the C library's own words.
char* strerror(int code)
{
    struct Text {
        int code;
        const char* text;
    };
    static const Text TEXTS[] = {
        {EAGAIN, "Resource temporarily unavailable"},
        {EBADF, "Bad file descriptor"},
        {EFBIG, "File too large"},
        {EINTR, "Interrupted system call"},
        {EIO, "I/O error"},
        {ENOSPC, "No space left on device"},
        {EPIPE, "Broken pipe"},
        {ECONNRESET, "Connection reset by peer"},
        {EACCES, "Permission denied"},
        {ENETDOWN, "Network is down"},
        {ENETUNREACH, "Network unreachable"},
        {ENOBUFS, "No buffer space available"},
        {ENXIO, "No such device or address"},
        {EDQUOT, "Quota exceeded"},
        {EFAULT, "Bad address"},
        {EINVAL, "Invalid argument"},
        {EPERM, "Operation not permitted"},
        {EDESTADDRREQ, "Destination address required"},
        {ENOTCONN, "Socket not connected"},
        {EROFS, "Read-only file system"},
        {ENOMEM, "Out of memory"},
    };
    const char* text = "Unknown error";
    for (const Text& t : TEXTS) {
        if (t.code == code)
            text = t.text;
    }
    // C's signature hands out a char* that its callers must not write through.
    return const_cast<char*>(text);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}
}
