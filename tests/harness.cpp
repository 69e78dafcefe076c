// Runs the built command as a child process, bounded in time and output.
#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A Windows build writes "\r\n" for each line end.
std::string with_line_feeds(std::string text)
{
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

// posix_spawn and its helpers return an error number; 0 is success.
void must(int error, const char* what)
{
    if (error != 0)
        ADD_FAILURE() << what << ": " << std::strerror(error);
}

// System calls return -1 and set errno.
void must_succeed(int result, const char* what)
{
    if (result < 0)
        ADD_FAILURE() << what << ": " << std::strerror(errno);
}

// What the command writes to one descriptor, as the test collects it.
struct Capture {
    std::FILE* file = nullptr;  // read after the run
    int fd = -1;                // a pipe's or a terminal's reading end, read during it
    bool slow = false;          // read a chunk at a time, so that the pipe fills up
    std::string text;
};

std::FILE* new_file()
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
        std::abort();  // nothing can be tested without one
    return file;
}

std::size_t size_of(const Capture& capture)
{
    if (capture.file == nullptr)
        return capture.text.size();
    struct stat status {};
    return fstat(fileno(capture.file), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

// Reads what the reading end holds now, one chunk only when slow; closes
// it once every writer is gone.
void read_available(Capture& capture, bool slow)
{
    char chunk[4096];
    while (capture.fd >= 0) {
        const ssize_t n = read(capture.fd, chunk, sizeof chunk);
        if (n > 0) {
            capture.text.append(chunk, static_cast<std::size_t>(n));
            if (slow)
                return;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // 0 at a pipe's end; EIO from a terminal whose last writer has gone.
        close(capture.fd);
        capture.fd = -1;
    }
}

std::string contents_of(Capture& capture)
{
    if (capture.file == nullptr)
        return capture.text;
    std::string text;
    std::rewind(capture.file);
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, capture.file)) != 0;)
        text.append(chunk, n);
    (void)std::fclose(capture.file);
    capture.file = nullptr;
    return text;
}

// A pipe for the command to write into; the test keeps the reading end,
// non-blocking, and the writing end is closed here once the command has it.
int open_pipe(Capture& capture, bool slow, std::vector<int>& close_after_spawn)
{
    int ends[2] = {-1, -1};
    must_succeed(pipe2(ends, O_CLOEXEC), "pipe2");
    must_succeed(fcntl(ends[0], F_SETFL, O_NONBLOCK), "fcntl");
    // Non-blocking for the command too: the file status is shared with its descriptor.
    must_succeed(fcntl(ends[1], F_SETFL, O_NONBLOCK), "fcntl");
    capture.fd = ends[0];
    capture.slow = slow;
    close_after_spawn.push_back(ends[1]);
    return ends[1];
}

// A pseudo-terminal in raw mode, so that the bytes arrive as written.
int open_terminal(Capture& capture, std::vector<int>& close_after_spawn)
{
    int master = -1;
    int slave = -1;
    must_succeed(openpty(&master, &slave, nullptr, nullptr, nullptr), "openpty");
    termios modes{};
    must_succeed(tcgetattr(slave, &modes), "tcgetattr");
    cfmakeraw(&modes);
    must_succeed(tcsetattr(slave, TCSANOW, &modes), "tcsetattr");
    must_succeed(fcntl(master, F_SETFD, FD_CLOEXEC), "fcntl");
    must_succeed(fcntl(master, F_SETFL, O_NONBLOCK), "fcntl");
    capture.fd = master;
    close_after_spawn.push_back(slave);
    return slave;
}

// Makes the child's descriptor target a copy of fd.
void redirect(posix_spawn_file_actions_t* actions, int fd, int target)
{
    must(posix_spawn_file_actions_adddup2(actions, fd, target), "adddup2");
}

void route_output(posix_spawn_file_actions_t* actions, Output output, Capture& out,
                  std::vector<int>& close_after_spawn)
{
    switch (output) {
        case Output::file:
            out.file = new_file();
            redirect(actions, fileno(out.file), STDOUT_FILENO);
            return;
        case Output::full_device:
            must(posix_spawn_file_actions_addopen(actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0),
                 "addopen");
            return;
        case Output::closed:
            must(posix_spawn_file_actions_addclose(actions, STDOUT_FILENO), "addclose");
            return;
        case Output::pipe_without_reader: {
            int ends[2] = {-1, -1};
            must_succeed(pipe2(ends, O_CLOEXEC), "pipe2");
            close(ends[0]);  // the reader is gone before the first write
            close_after_spawn.push_back(ends[1]);
            redirect(actions, ends[1], STDOUT_FILENO);
            return;
        }
        case Output::slow_pipe:
            redirect(actions, open_pipe(out, true, close_after_spawn), STDOUT_FILENO);
            return;
        case Output::terminal:
            redirect(actions, open_terminal(out, close_after_spawn), STDOUT_FILENO);
            return;
    }
}

void route_errors(posix_spawn_file_actions_t* actions, Errors errors, Capture& err,
                  std::vector<int>& close_after_spawn)
{
    switch (errors) {
        case Errors::file:
            err.file = new_file();
            redirect(actions, fileno(err.file), STDERR_FILENO);
            return;
        case Errors::with_output:
            redirect(actions, STDOUT_FILENO, STDERR_FILENO);
            return;
        case Errors::slow_pipe:
            redirect(actions, open_pipe(err, true, close_after_spawn), STDERR_FILENO);
            return;
        case Errors::closed:
            must(posix_spawn_file_actions_addclose(actions, STDERR_FILENO), "addclose");
            return;
    }
}

double seconds_of(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Waits for the command while reading its pipes; kills it, and fails the
// test, when it runs past the time limit or writes past the output cap.
// Returns its status, and the processor time it used in cpu_seconds.
int wait_bounded(pid_t pid, Capture& out, Capture& err, double& cpu_seconds)
{
    const auto deadline = Clock::now() + std::chrono::seconds(TIME_LIMIT_SECONDS);
    int wait_status = 0;
    rusage usage{};
    for (;;) {
        read_available(out, out.slow);
        read_available(err, err.slow);
        const pid_t ended = wait4(pid, &wait_status, WNOHANG, &usage);
        if (ended == pid)
            break;
        must_succeed(ended, "waitpid");
        const bool too_long = Clock::now() > deadline;
        const bool too_much = size_of(out) + size_of(err) > OUTPUT_CAP;
        if (ended < 0 || too_long || too_much) {
            kill(pid, SIGKILL);
            waitpid(pid, &wait_status, 0);
            ADD_FAILURE() << "the command was killed: "
                          << (too_long ? "it ran past the time limit of " +
                                             std::to_string(TIME_LIMIT_SECONDS) + " s"
                                       : "it wrote past the output cap");
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(out.slow || err.slow ? 1000 : 100));
    }
    cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
    // Every writer is gone now: what is left in the pipes comes at once.
    while (out.fd >= 0 || err.fd >= 0) {
        read_available(out, false);
        read_available(err, false);
    }
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// Starts path with argv (null-terminated) and the file actions that
// conditions ask for; returns the child's pid, or 0 when it could not start.
pid_t spawn(const char* path, bool search_path, std::vector<char*>& argv, char* const* environment,
            const Conditions& conditions, Capture& out, Capture& err)
{
    posix_spawn_file_actions_t actions;
    must(posix_spawn_file_actions_init(&actions), "file_actions_init");
    std::vector<int> close_after_spawn;
    // The command reads no input; a program under test must not take the test's.
    must(posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0),
         "addopen");
    route_output(&actions, conditions.output, out, close_after_spawn);
    route_errors(&actions, conditions.errors, err, close_after_spawn);

    posix_spawnattr_t attributes;
    must(posix_spawnattr_init(&attributes), "spawnattr_init");
    // The file size limit's signal as a shell leaves it, whatever this process does with it.
    int flags = POSIX_SPAWN_SETSIGDEF;
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    must(posix_spawnattr_setsigdefault(&attributes, &defaults), "setsigdefault");
    if (conditions.sigpipe_blocked) {
        sigset_t mask;
        sigemptyset(&mask);
        sigaddset(&mask, SIGPIPE);
        must(posix_spawnattr_setsigmask(&attributes, &mask), "setsigmask");
        flags |= POSIX_SPAWN_SETSIGMASK;
    }
    must(posix_spawnattr_setflags(&attributes, static_cast<short>(flags)), "setflags");

    // The child takes this process's limits as they are when it starts;
    // this process writes no file meanwhile.
    rlimit saved_limit{};
    must_succeed(getrlimit(RLIMIT_FSIZE, &saved_limit), "getrlimit");
    if (conditions.file_size_limit > 0) {
        rlimit limit = saved_limit;
        limit.rlim_cur = static_cast<rlim_t>(conditions.file_size_limit);
        must_succeed(setrlimit(RLIMIT_FSIZE, &limit), "setrlimit");
    }
    pid_t pid = 0;
    const int spawned =
        search_path ? posix_spawnp(&pid, path, &actions, &attributes, argv.data(), environment)
                    : posix_spawn(&pid, path, &actions, &attributes, argv.data(), environment);
    if (conditions.file_size_limit > 0)
        must_succeed(setrlimit(RLIMIT_FSIZE, &saved_limit), "setrlimit");
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    for (int fd : close_after_spawn)
        close(fd);
    must(spawned, "posix_spawn");
    if (spawned == 0)
        return pid;
    for (const int fd : {out.fd, err.fd})
        if (fd >= 0)
            close(fd);
    out.fd = err.fd = -1;
    return 0;
}

// Runs path with these arguments (argv[0] first) and collects what it wrote.
RunResult run_bounded(const char* path, bool search_path, const std::vector<const char*>& args,
                      char* const* environment, const Conditions& conditions)
{
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const char* arg : args)
        argv.push_back(const_cast<char*>(arg));
    argv.push_back(nullptr);
    Capture out;
    Capture err;
    const auto start = Clock::now();
    const pid_t pid = spawn(path, search_path, argv, environment, conditions, out, err);
    double cpu_seconds = 0;
    const int status = pid != 0 ? wait_bounded(pid, out, err, cpu_seconds) : -1;
    const std::chrono::duration<double> wall = Clock::now() - start;
    return {contents_of(out), contents_of(err), status, cpu_seconds, wall.count()};
}

}  // namespace

RunResult run_program(const char* path, const std::vector<const char*>& args,
                      const Conditions& conditions)
{
    std::vector<char*> environment;
    environment.reserve(conditions.environment.size() + 1);
    for (const std::string& entry : conditions.environment)
        environment.push_back(const_cast<char*>(entry.c_str()));
    environment.push_back(nullptr);
    return run_bounded(path, false, args, environment.data(), conditions);
}

namespace {

// Runs binary, a build of the command or of its working's entry, with args,
// under TARVEX_RUNNER when that is set.
RunResult run_build(const char* binary, const std::vector<const char*>& args,
                    const Conditions& conditions)
{
    // TARVEX_RUNNER runs another build of the command, such as the Windows
    // one under wine; the runner then needs this process's environment.
    const char* const runner = std::getenv("TARVEX_RUNNER");
    std::vector<const char*> argv;
    if (runner != nullptr)
        argv.push_back(runner);
    argv.push_back(binary);
    argv.insert(argv.end(), args.begin(), args.end());
    RunResult result = runner != nullptr ? run_bounded(runner, true, argv, environ, conditions)
                                         : run_program(binary, argv, conditions);

    const std::string name = binary;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) {
        result.out = with_line_feeds(result.out);
        result.err = with_line_feeds(result.err);
    }
    return result;
}

}  // namespace

RunResult run_tarvex(const std::vector<const char*>& args, const Conditions& conditions)
{
    const char* const binary =
        std::getenv("TARVEX_BIN") != nullptr ? std::getenv("TARVEX_BIN") : TARVEX_BIN;
    return run_build(binary, args, conditions);
}

const char* working_entry()
{
    if (std::getenv("TARVEX_WORKING_BIN") != nullptr)
        return std::getenv("TARVEX_WORKING_BIN");
    return std::getenv("TARVEX_BIN") == nullptr ? TARVEX_WORKING_BIN : nullptr;
}

RunResult run_working(const char* line, const std::vector<const char*>& args)
{
    std::vector<const char*> argv;
    if (line != nullptr)
        argv.push_back(line);
    argv.insert(argv.end(), args.begin(), args.end());
    return run_build(working_entry(), argv, Conditions{});
}

RunResult run_tarvex(const std::vector<const char*>& args, Output output)
{
    Conditions conditions;
    conditions.output = output;
    return run_tarvex(args, conditions);
}

bool under_node()
{
    const char* const host = std::getenv("TARVEX_HOST");
    return host != nullptr && std::string(host) == "node";
}
