// End-to-end tests of the command's streams under the conditions a host can
// give them: non-blocking pipes, a shared file, a terminal, a blocked
// SIGPIPE and writes that fail.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "harness.h"

namespace {

// The numbers from 1 to count, each its own argument, and then the bases.
struct Arguments {
    std::vector<std::string> texts;
    std::vector<const char*> args;
};

Arguments numbers_into(int count, const char* bases)
{
    Arguments a;
    for (int i = 1; i <= count; ++i)
        a.texts.push_back(std::to_string(i));
    for (const std::string& text : a.texts)
        a.args.push_back(text.c_str());
    a.args.push_back(bases);
    return a;
}

TEST(PosixStreams, NonBlockingOutputLosesNothingAndWaitsWithoutSpinning)
{
    // About 4.7 MB, far more than a pipe holds while its reader lags: the
    // reader takes over a second for it.
    const Arguments a = numbers_into(5000, "=2-36");
    const RunResult blocking = run_tarvex(a.args);
    ASSERT_EQ(blocking.status, 0);
    Conditions conditions;
    conditions.output = Output::slow_pipe;
    const RunResult result = run_tarvex(a.args, conditions);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out == blocking.out)
        << result.out.size() << " bytes arrived of " << blocking.out.size();
    // The processor time that waiting added: a command that spins on EAGAIN
    // uses as much as the reader takes.
    if (std::getenv("TARVEX_RUNNER") == nullptr) {
        EXPECT_LT(result.cpu_seconds - blocking.cpu_seconds, result.wall_seconds / 10)
            << "it used " << result.cpu_seconds << " s of processor time in " << result.wall_seconds
            << " s";
    }
}

TEST(PosixStreams, NonBlockingErrorsLoseNothing)
{
    const std::vector<const char*> args(20000, "x");
    Conditions conditions;
    conditions.errors = Errors::slow_pipe;
    const RunResult result = run_tarvex(args, conditions);
    std::string expected;
    for (std::size_t i = 0; i < args.size(); ++i)
        expected += "Invalid number: x\n";
    EXPECT_TRUE(result.err == expected)
        << result.err.size() << " bytes arrived of " << expected.size();
    EXPECT_EQ(result.status, 0);
}

TEST(PosixStreams, MessagesStandWhereTheyArose)
{
    Conditions conditions;
    conditions.errors = Errors::with_output;
    EXPECT_EQ(run_tarvex({"5", "=2", "abc", "6", "=2"}, conditions).out,
              "5 base 10 = 101 base 2\nInvalid number: abc\n6 base 10 = 110 base 2\n");
    EXPECT_EQ(run_tarvex({"5", "=2", "6", "#40"}, conditions).out,
              "5 base 10 = 101 base 2\nInvalid base: 40\n");
}

// A closed standard stream fails every write natively; Node reopens it on
// /dev/null first.
TEST(PosixClosedStreams, AClosedStandardOutputIsNoSuccess)
{
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"255", "=16"}, std::vector<const char*>{"--help"}}) {
        SCOPED_TRACE(args[0]);
        const RunResult result = run_tarvex(args, Output::closed);
        EXPECT_EQ(result.err, under_node() ? "" : "Write error: Bad file descriptor\n");
        EXPECT_EQ(result.status, under_node() ? 0 : 1);
    }
}

TEST(PosixClosedStreams, AClosedStandardErrorLosesNoLine)
{
    Conditions conditions;
    conditions.errors = Errors::closed;
    const RunResult result = run_tarvex({"5", "abc", "7", "=2"}, conditions);
    EXPECT_EQ(result.out, "5 base 10 = 101 base 2\n7 base 10 = 111 base 2\n");
    EXPECT_EQ(result.status, under_node() ? 0 : 1);
}

// Output past the file size limit (ulimit -f) ends the command by SIGXFSZ,
// as the shell leaves it, with the file holding exactly what fitted; Node
// ignores the signal and the write fails instead.
TEST(PosixFileLimit, OutputPastTheLimitStopsAtIt)
{
    constexpr std::size_t limit = 4096;
    const Arguments a = numbers_into(2000, "=2-36");
    const RunResult full = run_tarvex(a.args);
    ASSERT_GT(full.out.size(), limit);
    Conditions conditions;
    conditions.file_size_limit = limit;
    const RunResult result = run_tarvex(a.args, conditions);
    EXPECT_TRUE(result.out == full.out.substr(0, limit))
        << result.out.size() << " bytes written, not the first " << limit;
    EXPECT_EQ(result.err, under_node() ? "Write error: File too large\n" : "");
    EXPECT_EQ(result.status, under_node() ? 1 : 128 + SIGXFSZ);
}

TEST(PosixStreams, ABlockedSigpipeStillEndsTheCommandQuietly)
{
    Conditions conditions;
    conditions.output = Output::pipe_without_reader;
    conditions.sigpipe_blocked = true;
    const RunResult result = run_tarvex({"7", "=2-36"}, conditions);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 128 + SIGPIPE);
}

// With the write shim preloaded: a file for its log, removed afterwards.
class PosixShimWrites : public testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/tarvex-writes-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        log_path = name;
    }
    void TearDown() override { unlink(log_path.c_str()); }

    Conditions with_shim(const std::string& fail_write = "") const
    {
        Conditions conditions;
        conditions.environment = {std::string("LD_PRELOAD=") + WRITE_SHIM,
                                  "ASAN_OPTIONS=verify_asan_link_order=0",
                                  "TARVEX_WRITE_LOG=" + log_path};
        if (!fail_write.empty())
            conditions.environment.push_back("TARVEX_FAIL_WRITE=" + fail_write);
        return conditions;
    }

    // The writes the command made, a line "FD COUNT" each.
    std::string logged_writes() const
    {
        std::ifstream log(log_path);
        std::ostringstream text;
        text << log.rdbuf();
        return text.str();
    }

    std::string log_path;
};

TEST_F(PosixShimWrites, AFailedWriteLeavesAnExactPrefix)
{
    const Arguments a = numbers_into(3000, "=2-36");
    const RunResult full = run_tarvex(a.args);
    ASSERT_EQ(full.status, 0);
    const RunResult result = run_tarvex(a.args, with_shim("1:3"));
    EXPECT_EQ(result.err, "Write error: Input/output error\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_LT(result.out.size(), full.out.size());
    EXPECT_TRUE(full.out.compare(0, result.out.size(), result.out) == 0)
        << "the " << result.out.size() << " bytes written are no prefix of the full output";
}

TEST_F(PosixShimWrites, AFailedMessageIsTheLastMessageButTheLinesGoOn)
{
    const RunResult result = run_tarvex({"abc", "5", "=2", "def", "6", "=2"}, with_shim("2:1"));
    EXPECT_EQ(result.out, "5 base 10 = 101 base 2\n6 base 10 = 110 base 2\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 1);
    // The failed message, then the lines; no write to standard error after it.
    EXPECT_EQ(logged_writes(), "2 20\n1 23\n1 23\n");
}

TEST_F(PosixShimWrites, ATerminalGetsEachLineAsItEnds)
{
    Conditions conditions = with_shim();
    conditions.output = Output::terminal;
    const RunResult result = run_tarvex({"1", "=2", "=3"}, conditions);
    EXPECT_EQ(result.out, "1 base 10 = 1 base 2\n1 base 10 = 1 base 3\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(logged_writes(), "1 21\n1 21\n");
}

TEST_F(PosixShimWrites, AFileGetsTheLinesInOneBlock)
{
    const RunResult result = run_tarvex({"1", "=2", "=3"}, with_shim());
    EXPECT_EQ(result.out, "1 base 10 = 1 base 2\n1 base 10 = 1 base 3\n");
    EXPECT_EQ(logged_writes(), "1 42\n");
}

// The npm package's bin, which no preloaded shim reaches: Node loads a
// script first that logs each of its writes to the standard streams.
TEST(PosixNodeWrites, ATerminalGetsEachLineAsItEnds)
{
    if (!under_node())
        GTEST_SKIP() << "the npm package's bin: PosixShimWrites has the native command";
    char log_name[] = "/tmp/tarvex-writes-XXXXXX";
    char script_name[] = "/tmp/tarvex-log-writes-XXXXXX.cjs";
    const int log_fd = mkstemp(log_name);
    const int script_fd = mkstemps(script_name, 4);
    ASSERT_GE(log_fd, 0);
    ASSERT_GE(script_fd, 0);
    close(log_fd);
    close(script_fd);
    std::ofstream(script_name)
        << "const fs = require('node:fs');\n"
           "const writeSync = fs.writeSync;\n"
           "fs.writeSync = (fd, ...rest) => {\n"
           "  const taken = writeSync(fd, ...rest);\n"
           "  if (fd === 1 || fd === 2)\n"
           "    fs.appendFileSync(process.env.TARVEX_WRITE_LOG, `${fd} ${taken}\\n`);\n"
           "  return taken;\n"
           "};\n";
    Conditions conditions;
    conditions.output = Output::terminal;
    conditions.environment = {std::string("NODE_OPTIONS=--require=") + script_name,
                              std::string("TARVEX_WRITE_LOG=") + log_name};
    const RunResult result = run_tarvex({"1", "=2", "=3"}, conditions);
    std::stringstream logged;
    logged << std::ifstream(log_name).rdbuf();
    unlink(log_name);
    unlink(script_name);
    EXPECT_EQ(result.out, "1 base 10 = 1 base 2\n1 base 10 = 1 base 3\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(logged.str(), "1 21\n1 21\n");
}

// The harness itself: a command that writes without end fails its test
// instead of filling the disk.
TEST(Harness, StopsACommandThatWritesWithoutEnd)
{
    if (std::getenv("TARVEX_RUNNER") != nullptr)
        GTEST_SKIP() << "runs yes(1) itself, not under the runner";
    const char* const binary = std::getenv("TARVEX_BIN");
    const std::string saved = binary != nullptr ? binary : "";
    ASSERT_EQ(setenv("TARVEX_BIN", "/usr/bin/yes", 1), 0);
    EXPECT_NONFATAL_FAILURE(run_tarvex({}), "it wrote past the output cap");
    if (binary != nullptr)
        setenv("TARVEX_BIN", saved.c_str(), 1);
    else
        unsetenv("TARVEX_BIN");
}

}  // namespace
