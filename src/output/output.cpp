// The command's two streams and the one routine that writes to both.
#include "output/output.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include "check/check.h"

#if defined(_WIN32)
#include <io.h>
#elif defined(__wasi__)
#include <unistd.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace {

// A descriptor and the errno of its first failed write (0: none failed).
struct Stream {
    int fd;
    int error;
};
Stream out_stream = {1, 0};
Stream err_stream = {2, 0};

// One write call: how many characters the system took, or -1 with errno.
long write_some(int fd, const char* text, std::size_t count)
{
#if defined(_WIN32)
    return _write(fd, text, static_cast<unsigned>(count < INT_MAX ? count : INT_MAX));
#else
    return static_cast<long>(::write(fd, text, count));
#endif
}

// Waits until fd can take more; false with errno when it cannot be waited on.
bool wait_until_writable(int fd)
{
#if defined(_WIN32)
    (void)fd;
    return false;  // descriptors there never refuse a write for being full
#elif defined(__wasi__)
    (void)fd;
    return false;  // the JavaScript host waits for a full descriptor itself
#else
    pollfd ready = {fd, POLLOUT, 0};
    int result = 0;
    while ((result = poll(&ready, 1, -1)) < 0 && errno == EINTR) {
    }
    return result > 0;
#endif
}

// Writes all of text, or records the first error and writes nothing to
// the stream from then on: a hole in the output would join the lines on
// either side of it into a well-formed wrong line.
void write_all(Stream& stream, const char* text, std::size_t count)
{
    while (count != 0 && stream.error == 0) {
        const long written = write_some(stream.fd, text, count);
        if (written > 0) {
            text += written;
            count -= static_cast<std::size_t>(written);
        } else if (written == 0) {
            stream.error = EIO;  // the system took nothing and said nothing
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!wait_until_writable(stream.fd))
                stream.error = errno;
        } else if (errno != EINTR) {
            stream.error = errno;
        }
    }
}

}  // namespace

OutputBuffer output_buffer = {{}, 0, 0, false};

void start_output(bool is_terminal)
{
    out_stream.error = 0;
    err_stream.error = 0;
    output_buffer.used = 0;
    output_buffer.hand_over_each_line = is_terminal;
}

void put_chars(const char* text, std::size_t count)
{
    char* out = room_for(count);
    std::memcpy(out, text, count);
    keep_written(out + count);
}

void flush_output()
{
    write_all(out_stream, output_buffer.chars, output_buffer.used);
    output_buffer.used = 0;
}

void write_message(const char* text, std::size_t count)
{
    flush_output();
    write_all(err_stream, text, count);
}

int output_error()
{
    return out_stream.error;
}

bool write_failed()
{
    return out_stream.error != 0 || err_stream.error != 0;
}
