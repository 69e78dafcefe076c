// Runs the built command as a child process with an argument vector (no
// shell), bounded in time and in output, and collects what it wrote.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where the command's standard output goes.
enum class Output {
    file,                 // a temporary file, read after the run
    full_device,          // /dev/full: every write fails with ENOSPC
    closed,               // no descriptor 1 at all
    pipe_without_reader,  // a pipe whose reader left before the first write
    slow_pipe,            // a non-blocking pipe, read a little at a time
    terminal,             // a pseudo-terminal in raw mode, read as it comes
};

// Where its standard error goes.
enum class Errors {
    file,         // a temporary file of its own
    with_output,  // the same file as standard output, as with ">out 2>&1"
    slow_pipe,    // a non-blocking pipe, read a little at a time
    closed,       // no descriptor 2 at all
};

struct Conditions {
    Output output = Output::file;
    Errors errors = Errors::file;
    std::vector<std::string> environment;  // "NAME=value"; otherwise it is empty
    bool sigpipe_blocked = false;          // SIGPIPE in the signal mask it starts with
    std::size_t file_size_limit = 0;       // bytes, as ulimit -f sets it; 0: none
};

struct RunResult {
    std::string out;  // with Errors::with_output, both streams in the order written
    std::string err;
    int status;               // the exit status, or 128 + the signal that ended the command
    double cpu_seconds = 0;   // the processor time it used, user and system
    double wall_seconds = 0;  // from its start to its end
};

// Each run is killed, and the test fails, past these.
inline constexpr int TIME_LIMIT_SECONDS = 10;
inline constexpr std::size_t OUTPUT_CAP = std::size_t{64} << 20;

// Runs the program at path with exactly these arguments, args[0] first,
// and the environment that conditions give.
RunResult run_program(const char* path, const std::vector<const char*>& args,
                      const Conditions& conditions);

// Runs the command (TARVEX_BIN, or the binary that environment variable
// names, under TARVEX_RUNNER when that is set) with exactly these arguments.
RunResult run_tarvex(const std::vector<const char*>& args,
                     const Conditions& conditions = Conditions{});

// Whether the command under test is the npm package's bin (TARVEX_HOST=node).
// It runs the same engine under Node, which stands between the engine and
// the system in four ways that no host code can change; the tests that meet
// them say what Node gives instead, and CI leaves two suites out for it:
// - Node reopens a closed standard stream on /dev/null before the engine
//   starts, so writes to it succeed;
// - Node ignores SIGXFSZ, so a write past the file size limit fails with
//   EFBIG and the engine reports it as a write error;
// - Node hands over the arguments as UTF-8 text: bytes that are not UTF-8
//   arrive as U+FFFD (CI leaves PosixAnyByte out);
// - its messages for errno values are the WebAssembly C library's, and Node
//   makes writes of its own (CI leaves PosixShim out).
bool under_node();

// The working's native entry of the build under test: TARVEX_WORKING_BIN,
// else the one built beside the command unless TARVEX_BIN names another
// build; null when there is none.
const char* working_entry();

// Runs the working's entry on the command's args for result line `line`
// ("0" on), or for every line ("-1"), under TARVEX_RUNNER when that is set;
// a null line gives the entry no LINE at all.
RunResult run_working(const char* line, const std::vector<const char*>& args);

// The same, with standard output going where output says.
RunResult run_tarvex(const std::vector<const char*>& args, Output output);
