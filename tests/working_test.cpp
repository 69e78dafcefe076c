// The working's native entry, run as a child process like the command: its
// records held word for word for the edges, and checked row by row against
// exact arithmetic and the command's own lines over conversions of every
// form in every base. The end-to-end table checks it too (cli_test.cpp).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"
#include "working_check.h"

namespace {

std::string describe(const std::vector<std::string>& args)
{
    std::string text = "tarvex";
    for (const std::string& arg : args)
        text += " [" + arg + "]";
    return text;
}

std::vector<const char*> pointers(const std::vector<std::string>& args)
{
    std::vector<const char*> result;
    result.reserve(args.size());
    for (const std::string& arg : args)
        result.push_back(arg.c_str());
    return result;
}

// The working of every line of args checked against the command's lines.
void expect_working_agrees(const std::vector<std::string>& args)
{
    SCOPED_TRACE(describe(args));
    const RunResult command = run_tarvex(pointers(args));
    const RunResult working = run_working("-1", pointers(args));
    EXPECT_EQ(working.status, command.status) << "the command wrote to stderr: " << command.err;
    EXPECT_EQ(working.err, "");
    EXPECT_EQ(check_against_output(working.out, command.out), "");
}

// One golden case of working_golden.txt: "tarvex ARGS" (an argument with a
// space in single quotes), then its records up to a blank line.
struct GoldenCase {
    std::vector<std::string> args;
    std::string records;
};

std::vector<std::string> split_command(const std::string& line)
{
    std::vector<std::string> args;
    std::size_t at = line.find(' ');
    while (at != std::string::npos && at + 1 < line.size()) {
        ++at;
        std::size_t end = 0;
        if (line[at] == '\'') {
            end = line.find('\'', at + 1);
            args.push_back(line.substr(at + 1, end - at - 1));
            ++end;
        } else {
            end = line.find(' ', at);
            args.push_back(
                line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        }
        at = end < line.size() ? end : std::string::npos;
    }
    return args;
}

std::vector<GoldenCase> golden_cases()
{
    std::ifstream file(TARVEX_WORKING_GOLDEN);
    std::vector<GoldenCase> cases;
    std::string line;
    bool in_case = false;
    while (std::getline(file, line)) {
        if (!in_case && line.rfind("tarvex", 0) == 0) {
            cases.push_back({split_command(line), ""});
            in_case = true;
        } else if (in_case && line.empty()) {
            in_case = false;
        } else if (in_case) {
            cases.back().records += line + "\n";
        }
    }
    return cases;
}

TEST(WorkingGolden, TheEdgesWordForWord)
{
    const std::vector<GoldenCase> cases = golden_cases();
    ASSERT_GE(cases.size(), 10U);
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(describe(c.args));
        EXPECT_EQ(check_workings(c.records), "");
        EXPECT_EQ(run_working("-1", pointers(c.args)).out, c.records);
        expect_working_agrees(c.args);
    }
}

TEST(WorkingLines, OneLineOfManyOrNone)
{
    const std::vector<const char*> args{"5", "=2", "=3", "1/3", "=16"};
    const std::string all = run_working("-1", args).out;
    std::string each;
    for (const char* line : {"0", "1", "2"})
        each += run_working(line, args).out;
    EXPECT_EQ(each, all);
    EXPECT_EQ(run_working("3", args).out, "");
    EXPECT_EQ(run_working("-1", {"-?"}).out, "");
    EXPECT_EQ(run_working("-1", {"5", "=99"}).status, 1);
}

// LINE is read in decimal, as far as a line number can go; a LINE past
// every line gives nothing, and no LINE at all is a misuse.
TEST(WorkingLines, TheLineIsADecimalNumber)
{
    const std::vector<const char*> twelve{"1", "2", "3",  "4",  "5",  "6", "7",
                                          "8", "9", "10", "11", "12", "=2"};
    const RunResult last = run_working("11", twelve);
    EXPECT_EQ(last.out.substr(0, last.out.find('\n') + 1), "line 10 2 9 11\n");
    EXPECT_EQ(last.status, 0);
    const RunResult tenth = run_working("10", twelve);
    EXPECT_EQ(tenth.out.substr(0, tenth.out.find('\n') + 1), "line 10 2 9 10\n");
    EXPECT_EQ(run_working("12", twelve).out, "");
    const RunResult far = run_working("99999999999", twelve);
    EXPECT_EQ(far.out, "");
    EXPECT_EQ(far.status, 0);
    EXPECT_EQ(run_working(nullptr, {}).status, 2);
    // Any minus asks for every line, even one that reads as a request for help.
    EXPECT_EQ(run_working("-?", {"5", "=2"}).out, run_working("-1", {"5", "=2"}).out);
    const RunResult none = run_working("-1", {});  // no arguments: the help, which has no lines
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.status, 0);
}

// A small generator with a fixed seed: the same conversions on every run.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    std::uint32_t below(std::uint32_t n) { return next() % n; }

private:
    std::uint32_t state_;
};

std::string in_base(std::uint64_t value, int base)
{
    const char* const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % static_cast<std::uint64_t>(base)]);
        value /= static_cast<std::uint64_t>(base);
    } while (value != 0);
    return text;
}

// A field: small, near a power of the base, or any 32-bit value.
std::uint32_t field(Random& r, int base)
{
    switch (r.below(4)) {
        case 0:
            return r.below(1000);
        case 1: {
            std::uint64_t power = 1;
            for (std::uint32_t k = r.below(33);
                 k > 0 && power * static_cast<std::uint64_t>(base) < (1ULL << 32); --k)
                power *= static_cast<std::uint64_t>(base);
            return static_cast<std::uint32_t>(power - r.below(3));
        }
        default:
            return r.next();
    }
}

// A number of one of the reader's forms, in base.
std::string number_text(Random& r, int base)
{
    std::string whole = in_base(field(r, base), base);
    const std::string denominator =
        in_base(1 + (r.below(2) == 0 ? r.below(60) : r.next() % 0xFFFFFFFEu), base);
    std::string after;
    for (std::uint32_t n = r.below(7); n > 0; --n)
        after += in_base(r.below(static_cast<std::uint32_t>(base)), base);
    switch (r.below(7)) {
        case 0:
            return whole;
        case 1:
            return whole + (r.below(2) == 0 ? "." : ",") + after;
        case 2:
            return in_base(field(r, base), base) + "/" + denominator;
        case 3:
            return whole + (r.below(2) == 0 ? " " : "-") + in_base(field(r, base), base) + "/" +
                   denominator;
        case 4:
            return whole + "+" + in_base(field(r, base), base);
        case 5:
            return (r.below(2) == 0 ? "-" : "--") + whole;
        default:
            return whole + ".-" + after;
    }
}

TEST(WorkingVectors, EveryFormInEveryBaseAgreesWithTheCommand)
{
    Random r(20261231);
    // The first fault is enough: a hung command would cost its time limit each batch.
    for (int batch = 0; batch < 150 && !HasFailure(); ++batch) {
        std::vector<std::string> args{"*" + std::to_string(1 + r.below(31))};
        for (int group = 0; group < 3; ++group) {
            const int base = 2 + static_cast<int>(r.below(35));
            args.push_back("#" + std::to_string(base));
            for (int i = 0; i < 6; ++i)
                args.push_back(number_text(r, base));
            for (std::uint32_t n = 1 + r.below(2); n > 0; --n)
                args.push_back("=" + std::to_string(2 + r.below(35)));
        }
        expect_working_agrees(args);
    }
}

// Fractions alone in their own base: the checker runs their remainders out,
// so these test where the digits end and how often they repeat.
TEST(WorkingVectors, EndingsAndPeriodsOfSmallDenominators)
{
    Random r(31);
    const std::uint32_t denominators[] = {2,     3,     7,      10,     12,     13,     64,
                                          81,    97,    625,    1000,   1024,   6561,   9973,
                                          65536, 65537, 100000, 120960, 196608, 250000, 257};
    for (int batch = 0; batch < 40 && !HasFailure(); ++batch) {
        const int base = 2 + static_cast<int>(r.below(35));
        std::vector<std::string> args{"*" + std::to_string(1 + r.below(31)),
                                      "#" + std::to_string(base)};
        for (int i = 0; i < 15; ++i) {
            const std::uint32_t d =
                r.below(3) == 0 ? denominators[r.below(21)] : 2 + r.below(300000);
            args.push_back(in_base(1 + r.below(d - 1), base) + "/" + in_base(d, base));
        }
        args.push_back("=" +
                       std::to_string(r.below(2) == 0 ? base : 2 + static_cast<int>(r.below(35))));
        expect_working_agrees(args);
    }
}

}  // namespace
