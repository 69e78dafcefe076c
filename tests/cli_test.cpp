// End-to-end tests: the built command run with an argument vector, no shell,
// its standard output, standard error and exit status compared byte for byte.
// Suites named Posix... need a POSIX host's devices, pipes and signals;
// PosixShim... also a dynamically linked command. CI filters on the names.
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"
#include "working_check.h"

namespace {

// One run of the command and everything it must produce. A mismatch in a single byte of out or err
// fails the case, so each expected line carries its own line end.
struct CliCase {
    // The arguments after the command name, so an empty list runs the bare command. These are
    // borrowed pointers: a test that builds them from std::string must keep those strings alive
    // and unchanged until expect_cases returns.
    std::vector<const char*> args;
    std::string out;
    std::string err;
    // The exit status. A rejected number leaves it at 0, while a bad setting makes it 1.
    int status;
};

// Names a case in the failure trace. The brackets show where each argument begins and ends, so an
// empty one or one with a space inside stays visible: {"", "=2"} gives "tarvex [] [=2]".
std::string describe(const std::vector<const char*>& args)
{
    std::string text = "tarvex";
    for (const char* arg : args)
        text += std::string(" [") + arg + "]";
    return text;
}

// Runs the cases in order. The checks are EXPECT rather than ASSERT, so one run reports wrong
// output, messages and status together and the cases after it still run.
void expect_cases(const std::vector<CliCase>& cases)
{
    for (const CliCase& c : cases) {
        SCOPED_TRACE(describe(c.args));
        const RunResult result = run_tarvex(c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.status, c.status);
        // The working of each line the command printed ends with its digits.
        if (working_entry() != nullptr) {
            // The same arguments go through the working as well, so each case added to a table
            // also tests the working's records. Its digits are compared with the output just
            // captured, not with c.out, and its status must match the plain run's.
            const RunResult working = run_working("-1", c.args);
            EXPECT_EQ(check_against_output(working.out, result.out), "");
            EXPECT_EQ(working.status, c.status);
        }
    }
}

// Kept as a full literal, so that a change to the help text fails here until this copy is changed
// with it.
const char* const HELP =
    "Tarvex 1.00\n"
    "Number base converter\n"
    "Copyright (c) 2026 the Tarvex developers, MIT License\n"
    "\n"
    "Convert numbers in any base (2-36) to any other base(s).\n"
    "\n"
    "tarvex [*places] [#base] number... [=base[-base]]...\n"
    "\n"
    "  *places  Maximum number of digits after the point (default 9)\n"
    "  #base    Input base (default 10)\n"
    "  number   Number(s) in the input base\n"
    "  =base    Output base(s) (default 10)\n"
    "\n"
    "Numbers can contain points and fractions, but are limited to 32 bits.\n"
    "If a minus sign is present, it is ignored.\n"
    "Eg: 3.333333 3,333333 3-1/3 3+1/3 \"3 1/3\"\n";

// The match is on the whole first argument: "-?x" is read as a number and refused. Once help is
// chosen, later arguments are ignored, as with "--help" "=2". In second place "--help" is only an
// invalid number, even when the first argument was a setting.
TEST(Help, ShownOnlyForAnExactFirstArgument)
{
    expect_cases({
        {{}, HELP, "", 0},
        {{"/?"}, HELP, "", 0},
        {{"-?"}, HELP, "", 0},
        {{"--help"}, HELP, "", 0},
        {{"--help", "=2"}, HELP, "", 0},
        {{"-?x"}, "", "Invalid number: -?x\n", 0},
        {{"5", "--help"}, "", "Invalid number: --help\n", 0},
        {{"*5", "--help"}, "", "Invalid number: --help\n", 0},
    });
}

// The limits 1 and 31 are both inclusive. "*4294967297" is 2^32 + 1 and would pass as 1 if the
// reading wrapped. "*%s%n" shows that the argument is quoted as plain text and not used as a
// format. Digits are cut, not rounded: 2/3 at one place is 0.6, and 3.14159 at three is 3.141.
TEST(Places, ReadFromTheFirstArgumentOnly)
{
    expect_cases({
        {{"*0"}, "", "Places must be between 1 and 31: *0\n", 1},
        {{"*32", "1"}, "", "Places must be between 1 and 31: *32\n", 1},
        {{"*"}, "", "Places must be between 1 and 31: *\n", 1},
        {{"*-5"}, "", "Places must be between 1 and 31: *-5\n", 1},
        {{"*4294967297"}, "", "Places must be between 1 and 31: *4294967297\n", 1},
        {{"*%s%n"}, "", "Places must be between 1 and 31: *%s%n\n", 1},
        {{"*5"}, "", "", 0},
        {{"*5x", "1/3"}, "1/3 = 0.33333 (base 10)\n", "", 0},
        {{"* +1", "2/3"}, "2/3 = 0.6 (base 10)\n", "", 0},
        {{"*3", "3.14159", "=16"}, "3.141 base 10 = 3.243 base 16\n", "", 0},
        {{"*31", "1/3", "=2"},
         "1/3 (0.3333333333333333333333333333333) base 10 = "
         "1/11 (0.0101010101010101010101010101010) base 2\n",
         "",
         0},
        {{"*5", "*5"}, "", "Invalid number: *5\n", 0},
        {{"1", "*5"}, "", "Invalid number: *5\n", 0},
    });
}

// Numbers wait for the "=" arguments that follow them, and a number after those starts a new
// group. In the case ending in "30", that last number has no "=" of its own, so it would go from
// base 10 to base 10, which prints nothing for a whole number. Bases are neither sorted nor
// merged: "=2" "=2" prints two lines and "=9-7" counts down. Text after a complete base or range
// is ignored, so "=3-5-2" means 3 to 5.
TEST(Groups, EachNumberGoesToItsGroupsOutputBases)
{
    expect_cases({
        {{"255", "=16"}, "255 base 10 = FF base 16\n", "", 0},
        {{"10"}, "", "", 0},
        {{"10", "=10"}, "", "", 0},
        {{"#16", "FF"}, "FF base 16 = 255 base 10\n", "", 0},
        {{"10", "=16", "20", "=2", "=8", "30"},
         "10 base 10 = A base 16\n20 base 10 = 10100 base 2\n20 base 10 = 24 base 8\n",
         "",
         0},
        {{"=16", "10"}, "", "", 0},
        {{"1", "=2", "=2"}, "1 base 10 = 1 base 2\n1 base 10 = 1 base 2\n", "", 0},
        {{"7", "=5-5"}, "7 base 10 = 12 base 5\n", "", 0},
        {{"7", "=9-7"},
         "7 base 10 = 7 base 9\n7 base 10 = 7 base 8\n7 base 10 = 10 base 7\n",
         "",
         0},
        {{"10", "=16x"}, "10 base 10 = A base 16\n", "", 0},
        {{"10", "= +16"}, "10 base 10 = A base 16\n", "", 0},
        {{"10", "=3x-5"}, "10 base 10 = 101 base 3\n", "", 0},
        {{"10", "=3-5-2"},
         "10 base 10 = 101 base 3\n10 base 10 = 22 base 4\n10 base 10 = 20 base 5\n",
         "",
         0},
        {{"10", "=3- 4"}, "10 base 10 = 101 base 3\n10 base 10 = 22 base 4\n", "", 0},
    });
}

// A "#" directly after another "#" is taken as a number and refused, so "10" is still read in base
// 16. A number keeps the input base in force where it stands: in "1" "#16" "=2" the 1 stays
// decimal. After a group's output bases the input base is 10 again, which the empty output of
// "#16" "10" "=16" "10" shows: a last 10 still in base 16 would have printed 16.
TEST(Groups, InputBaseSwitches)
{
    expect_cases({
        {{"#16", "#8", "10"}, "10 base 16 = 16 base 10\n", "Invalid number: #8\n", 0},
        {{"#16", "=2"}, "", "", 0},
        {{"1", "#16", "=2"}, "1 base 10 = 1 base 2\n", "", 0},
        {{"#16", "10", "=16", "10"}, "", "", 0},
        {{"#16", "A", "=16", "#2", "10"}, "10 base 2 = 2 base 10\n", "", 0},
        {{"#16", "*5", "=2"}, "", "Invalid number: *5\n", 0},
        {{"#2", "12"}, "", "Invalid number: 12\n", 0},
        {{"# 8", "17"}, "17 base 8 = 15 base 10\n", "", 0},
    });
}

// The lines of 7 in each base from "from" to "to", upwards or downwards.
std::string sevens(int from, int to)
{
    // The digits of 7 in bases 2 to 7, found at index base - 2: base 2 gives "111" and base 7
    // gives "10". From base 8 up, 7 is a single digit.
    const char* const digits_below_8[] = {"111", "21", "13", "12", "11", "10"};
    std::string lines;
    const int step = from <= to ? 1 : -1;
    // The test for the end stands after the line is added, so the base "to" is included and equal
    // ends give one line. As step points towards "to", the loop must reach it.
    for (int base = from;; base += step) {
        lines += "7 base 10 = ";
        lines += base < 8 ? digits_below_8[base - 2] : "7";
        lines += " base " + std::to_string(base) + "\n";
        if (base == to)
            return lines;
    }
}

// Bases 2 to 36 are 35 output bases, the most a group can have. The list must hold them all
// whether they come as one range, upwards or downwards, or in two arguments, and the lines must
// keep the order given.
TEST(Groups, RangesOfOutputBases)
{
    EXPECT_EQ(run_tarvex({"7", "=2-36"}).out, sevens(2, 36));
    EXPECT_EQ(run_tarvex({"7", "=36-2"}).out, sevens(36, 2));
    EXPECT_EQ(run_tarvex({"7", "=2", "=3-36"}).out, sevens(2, 36));
    EXPECT_EQ(run_tarvex({"7", "=2-18", "=19-36"}).out, sevens(2, 36));
}

// "=2-36" fills the list with 35 bases, so one more is too many, and that is reported before its
// value is looked at: "=99" gives the same message as "=3". With 34 in the list there is still
// room, and "=1" is refused for its value. In "=-16" the minus is a sign rather than a range, and
// in "=2-" the empty second end reads as 0.
TEST(Errors, CommandErrorsEndAtOnceWithStatus1)
{
    // The large values are chosen to look valid if they wrapped: 4294967312 is 2^32 + 16 and
    // 4294967299 is 2^32 + 3. In the case with "x" and "=37", the bad base ends the command before
    // x is tried, so no "Invalid number" message appears.
    expect_cases({
        {{"7", "=2-36", "=3"}, "", "Too many output bases.\n", 1},
        {{"7", "=2", "=2-36"}, "", "Too many output bases.\n", 1},
        {{"7", "=2-36", "=99"}, "", "Too many output bases.\n", 1},
        {{"7", "=2-35", "=1"}, "", "Invalid base: 1\n", 1},
        {{"#37", "1"}, "", "Invalid base: 37\n", 1},
        {{"#1"}, "", "Invalid base: 1\n", 1},
        {{"#", "1"}, "", "Invalid base: 0\n", 1},
        {{"10", "=1"}, "", "Invalid base: 1\n", 1},
        {{"10", "="}, "", "Invalid base: 0\n", 1},
        {{"10", "=-16"}, "", "Invalid base: -16\n", 1},
        {{"10", "=2-"}, "", "Invalid base: 0\n", 1},
        {{"10", "=3-1"}, "", "Invalid base: 1\n", 1},
        {{"10", "=2-37"}, "", "Invalid base: 37\n", 1},
        // 32-bit decimal reading: never wraps to a small base
        {{"10", "=4294967312"}, "", "Invalid base: 2147483647\n", 1},
        {{"10", "=-4294967312"}, "", "Invalid base: -2147483648\n", 1},
        {{"#4294967312", "1"}, "", "Invalid base: 2147483647\n", 1},
        {{"10", "=2-4294967299"}, "", "Invalid base: 2147483647\n", 1},
        // Lines already written stay written; a later group's list is read first
        {{"5", "=2", "x", "=37"}, "5 base 10 = 101 base 2\n", "Invalid base: 37\n", 1},
        {{"5", "=2", "6", "#40", "7"}, "5 base 10 = 101 base 2\n", "Invalid base: 40\n", 1},
        {{"x", "=2", "=2-36"}, "", "Too many output bases.\n", 1},
    });
}

// A bad number costs only its own line: the others are still converted and the status stays 0.
// Overflow is found while the digits are being read, so "99999999999x" is out of range rather than
// invalid, as its x is not reached.
TEST(Errors, RejectedNumbersAreReportedAndSkipped)
{
    expect_cases({
        {{"abc"}, "", "Invalid number: abc\n", 0},
        {{"4294967296"}, "", "Number out of range: 4294967296\n", 0},
        {{"99999999999x"}, "", "Number out of range: 99999999999x\n", 0},
        {{"abc", "5", "=2"}, "5 base 10 = 101 base 2\n", "Invalid number: abc\n", 0},
        {{"%s%n%d", "=2"}, "", "Invalid number: %s%n%d\n", 0},
    });
}

// The texts one after another: how the tables below build the lines they expect.
template <typename... Texts>
std::string joined(const Texts&... texts)
{
    // The fold below groups from the left, ((out += a) += b), so the texts are appended to out in
    // order. Numbers must go through std::to_string first, because += with an integer would append
    // a single character with that code.
    std::string out;
    (out += ... += texts);
    return out;
}

// What the decimal reading of a setting gives for a text: white space, a
// sign, digits up to the first other character, clamped to 32-bit int.
struct DecimalCase {
    // What follows "*", "#" or "=" in the argument, without that character.
    const char* text;
    // The value read, after clamping. Messages about a base print this number, while the message
    // about places quotes the argument as typed.
    int value;
};

// "016" is 16, as a leading zero does not mean octal, and "- 8" is 0, as a sign must stand right
// before its digits. The rows around 2147483647 and -2147483648 test both sides of each limit, and
// 4294967296 would wrap to 0. A row with value 10 would not fit the test below: a whole number
// going from base 10 to base 10 alone prints no line.
constexpr DecimalCase DECIMAL_CASES[] = {
    {"8", 8},
    {" 8", 8},
    {"\t8", 8},
    {"\n8", 8},
    {"\v8", 8},
    {"\f8", 8},
    {"\r8", 8},
    {" \t\n\v\f\r8", 8},
    {"+8", 8},
    {"-8", -8},
    {"08", 8},
    {"016", 16},
    {"0000000000000000000031", 31},
    {"0", 0},
    {"8x", 8},
    {"", 0},
    {"x", 0},
    {"+", 0},
    {"- 8", 0},
    {"+-8", 0},
    {"1500000000", 1500000000},
    {"-1500000000", -1500000000},
    {"2147483646", INT32_MAX - 1},
    {"2147483647", INT32_MAX},
    {"2147483648", INT32_MAX},
    {"3000000000", INT32_MAX},
    {"4294967296", INT32_MAX},
    {"99999999999", INT32_MAX},
    {"-2147483648", INT32_MIN},
    {"-2147483649", INT32_MIN},
    {"-99999999999", INT32_MIN},
};

// The same reading in each place that takes a decimal: "*places", "#base",
// "=base" and both ends of "=base-base".
TEST(Settings, DecimalsReadAlikeInEveryPlace)
{
    for (const DecimalCase& c : DECIMAL_CASES) {
        // The strings from here to output_range must live until expect_cases has run, since the
        // cases hold only pointers into them.
        const std::string text = c.text;
        const std::string value = std::to_string(c.value);
        // The same value can be good in one place and bad in another: 0 and 1 are no bases, but 1
        // is a valid number of places, so each place has its own test.
        const bool is_base = c.value >= 2 && c.value <= 36;
        const std::string bad_base = "Invalid base: " + value + "\n";
        const std::string places = "*" + text;
        const std::string input_base = "#" + text;
        const std::string output_base = "=" + text;
        // Both ends carry the same text, so a valid one gives a range of a single base and the
        // same one line as "=base". For "-8" the argument is "=-8--8", whose first end already
        // fails as -8.
        const std::string output_range = joined("=", text, "-", text);
        // Four runs for each text, one for each place. "1/3" shows the number of places as a count
        // of threes, and "10" shows the input base as its own value: "#016" gives "10 base 16 = 16
        // base 10".
        const std::vector<CliCase> cases = {
            c.value >= 1 && c.value <= 31
                ? CliCase{{places.c_str(), "1/3"},
                          "1/3 = 0." + std::string(static_cast<std::size_t>(c.value), '3') +
                              " (base 10)\n",
                          "",
                          0}
                : CliCase{{places.c_str(), "1/3"},
                          "",
                          "Places must be between 1 and 31: " + places + "\n",
                          1},
            is_base ? CliCase{{input_base.c_str(), "10", "=10"},
                              joined("10 base ", value, " = ", value, " base 10\n"),
                              "",
                              0}
                    : CliCase{{input_base.c_str(), "10", "=10"}, "", bad_base, 1},
            is_base
                ? CliCase{{"1", output_base.c_str()}, "1 base 10 = 1 base " + value + "\n", "", 0}
                : CliCase{{"1", output_base.c_str()}, "", bad_base, 1},
            is_base
                ? CliCase{{"1", output_range.c_str()}, "1 base 10 = 1 base " + value + "\n", "", 0}
                : CliCase{{"1", output_range.c_str()}, "", bad_base, 1},
        };
        expect_cases(cases);
    }
}

// In every base: "10" is the base itself, the largest digit is read in
// either case, and the digit equal to the base is refused. Base 10 reads
// most numbers through a start of its own; its neighbours must not.
TEST(WholeNumbers, ReadInEveryBase)
{
    // Both strings run in the order of digit values, so that digits[v] is the character for v.
    const std::string digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string lower = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int base = 2; base <= 36; ++base) {
        const auto b = static_cast<std::size_t>(base);
        const std::string input_base = "#" + std::to_string(base);
        const std::string label = " base " + std::to_string(base) + " = ";
        const std::string top(1, digits[b - 1]);
        const std::string top_lower(1, lower[b - 1]);
        // Base 36 uses every letter, so it has no digit to refuse. The strings stay empty there
        // and are left out of the arguments below, since an empty argument is a valid number, 0.
        const std::string beyond = base < 36 ? std::string(1, digits[b]) : "";
        const std::string beyond_lower = base < 36 ? std::string(1, lower[b]) : "";
        // Into base 10 twice, so that base 10 itself prints its lines too.
        const std::string ten_line = "10" + label + std::to_string(base) + " base 10\n";
        const std::string top_line = top + label + std::to_string(base - 1) + " base 10\n";
        // In base 16 this expects "10 base 16 = 16 base 10" twice, then "F base 16 = 15 base 10"
        // four times: twice for F and twice for f, because results are written in capitals.
        CliCase c{{input_base.c_str(), "10", top.c_str(), top_lower.c_str()},
                  joined(ten_line, ten_line, top_line, top_line, top_line, top_line),
                  "",
                  0};
        // These must be added before the "=10" arguments, or they would start a group of their
        // own. Messages quote the argument as typed, so here the small letter stays small.
        if (base < 36) {
            c.args.push_back(beyond.c_str());
            c.args.push_back(beyond_lower.c_str());
            c.err = joined("Invalid number: ", beyond, "\nInvalid number: ", beyond_lower, "\n");
        }
        c.args.push_back("=10");
        c.args.push_back("=10");
        expect_cases({c});
    }
    // 4294967295 is 2^32 - 1, the largest value, and one more is refused. A leading zero, which
    // makes the text longer than ten digits, must not count against it. The bases next to 10
    // differ on the same text: "19" is no number in base 9, 20 in base 11, and "4294967295" is too
    // large in base 11.
    expect_cases({
        {{"4294967295", "04294967295", "=16"},
         "4294967295 base 10 = FFFFFFFF base 16\n4294967295 base 10 = FFFFFFFF base 16\n",
         "",
         0},
        {{"4294967296", "9999999999", "0000000000", "=16"},
         "0 base 10 = 0 base 16\n",
         "Number out of range: 4294967296\nNumber out of range: 9999999999\n",
         0},
        {{"#9", "19", "#11", "19", "=10"}, "19 base 11 = 20 base 10\n", "Invalid number: 19\n", 0},
        {{"#11", "4294967295", "=10"}, "", "Number out of range: 4294967295\n", 0},
        {{"#11", "1A", "=10"}, "1A base 11 = 21 base 10\n", "", 0},
    });
}

// One leading minus is dropped. A second one belongs to the field and is taken modulo 2^32, so
// "--5" is 2^32 - 5 = 4294967291. "0x" is a prefix in base 16 only: in base 36 the x is a digit,
// worth 33, and in base 10 it is an error.
TEST(WholeNumbers, SignsWhiteSpaceAndPrefixes)
{
    expect_cases({
        {{"-5", "=16"}, "5 base 10 = 5 base 16\n", "", 0},
        {{"+5", "=16"}, "5 base 10 = 5 base 16\n", "", 0},
        {{" \t5", "=16"}, "5 base 10 = 5 base 16\n", "", 0},
        {{"--5", "=16"}, "4294967291 base 10 = FFFFFFFB base 16\n", "", 0},
        {{"-", "=2"}, "0 base 10 = 0 base 2\n", "", 0},
        {{"", "=2"}, "0 base 10 = 0 base 2\n", "", 0},
        {{"#16", "0x1F"}, "1F base 16 = 31 base 10\n", "", 0},
        {{"#16", "--0X1f"}, "FFFFFFE1 base 16 = 4294967265 base 10\n", "", 0},
        {{"0x1F"}, "", "Invalid number: 0x1F\n", 0},
        {{"#16", "0x"}, "", "Invalid number: 0x\n", 0},
        {{"#36", "0x", "=10"}, "X base 36 = 33 base 10\n", "", 0},
        {{"#16", "ff", "=2"}, "FF base 16 = 11111111 base 2\n", "", 0},
        {{"4294967295", "=2"},
         "4294967295 base 10 = 11111111111111111111111111111111 base 2\n",
         "",
         0},
        {{"4294967295", "=36"}, "4294967295 base 10 = 1Z141Z3 base 36\n", "", 0},
        {{"#36", "1Z141Z3"}, "1Z141Z3 base 36 = 4294967295 base 10\n", "", 0},
        {{"#36", "1Z141Z4"}, "", "Number out of range: 1Z141Z4\n", 0},
        {{"#2", "100000000000000000000000000000000"},
         "",
         "Number out of range: 100000000000000000000000000000000\n",
         0},
    });
}

// The point last used in a number carries over to later results, even from a number that was then
// refused: after "3,x", 1/3 prints as 0,333333333. The comma in "1/2,5" stands after a
// denominator, where no point is possible, and changes nothing. A point with no digits or only
// zeros after it is not printed.
TEST(PointNumbers, KeepTheUsersPoint)
{
    expect_cases({
        {{"3.5", "=2"}, "3.5 base 10 = 11.1 base 2\n", "", 0},
        {{"3,5", "=2"}, "3,5 base 10 = 11,1 base 2\n", "", 0},
        {{"3,5", "1/3"}, "1/3 = 0,333333333 (base 10)\n", "", 0},
        {{"3,x", "1/3"}, "1/3 = 0,333333333 (base 10)\n", "Invalid number: 3,x\n", 0},
        {{"3,5", "1.5/2", "0.5", "=2"},
         "3,5 base 10 = 11,1 base 2\n0.5 base 10 = 0.1 base 2\n",
         "Invalid number: 1.5/2\n",
         0},
        {{"1/2,5", "1/4"}, "1/4 = 0.25 (base 10)\n", "Invalid number: 1/2,5\n", 0},
        {{"0.5", "=2"}, "0.5 base 10 = 0.1 base 2\n", "", 0},
        {{"0.1", "=3"}, "0.1 base 10 = 0.002200220 base 3\n", "", 0},
        {{"3.", "=2"}, "3 base 10 = 11 base 2\n", "", 0},
        {{".", "=2"}, "0 base 10 = 0 base 2\n", "", 0},
        {{"1.00000000", "=2"}, "1 base 10 = 1 base 2\n", "", 0},
        {{"#36", "z.z", "=10"}, "Z.Z base 36 = 35.972222222 base 10\n", "", 0},
        {{"0.3", "=10-11"},
         "0.3 base 10 = 0.3 base 10\n0.3 base 10 = 0.333333333 base 11\n",
         "",
         0},
        {{"3.5.1"}, "", "Invalid number: 3.5.1\n", 0},
        {{"3.x"}, "", "Invalid number: 3.x\n", 0},
        {{"3.5 "}, "", "Invalid number: 3.5 \n", 0},
    });
}

// The digits after the point are held as a value over base^characters, and that power must fit in
// 32 bits too. Nine decimal digits fit, as 10^9 is below 2^32; ten do not, even in 1.0000000001,
// whose digits are worth only 1. In "3. 5" the field has two characters, so it is 5/100, and in
// "1.0x1" it has three, so it is 1/16^3 = 0.000244140625.
TEST(PointNumbers, DigitsAfterThePointFitInThirtyTwoBits)
{
    expect_cases({
        {{"1.123456789", "=16"}, "1.123456789 base 10 = 1.1F9ADD373 base 16\n", "", 0},
        {{"1.0000000001"}, "", "Number out of range: 1.0000000001\n", 0},
        {{"#2", "0.1111111111111111111111111111111", "=10"},
         "0.111111111 base 2 = 0.999999996 base 10\n",
         "",
         0},
        {{"#2", "0.11111111111111111111111111111111"},
         "",
         "Number out of range: 0.11111111111111111111111111111111\n",
         0},
        {{"#36", "0.zzzzzz", "=10"}, "0.ZZZZZ4 base 36 = 0.999999996 base 10\n", "", 0},
        {{"#36", "0.zzzzzzz"}, "", "Number out of range: 0.zzzzzzz\n", 0},
        {{"1.99999999999x"}, "", "Number out of range: 1.99999999999x\n", 0},
        // Every character the field consumes counts: white space, sign, "0x"
        {{"3. 5", "=5"}, "3.05 base 10 = 3.011111111 base 5\n", "", 0},
        {{"3.+5", "=5"}, "3.05 base 10 = 3.011111111 base 5\n", "", 0},
        {{"#16", "1.0x1", "=10"}, "1.001 base 16 = 1.000244140 base 10\n", "", 0},
    });
}

// "+" and "-" between fields only separate them, so "3-5" is 8 and "3-1/2" is 3 1/2. The fields
// are printed as given, without reducing or carrying, and the value in brackets has the carry: 3
// 4/3 stays 3 4/3 with 4.333333333 beside it. An empty field reads as 0, which makes "3 /3" equal
// to 3.
TEST(Fractions, MixedPlainAndSums)
{
    expect_cases({
        {{"3 1/2", "=2"}, "3 1/2 (3.5) base 10 = 11 1/10 (11.1) base 2\n", "", 0},
        {{"3+1/2", "=2"}, "3 1/2 (3.5) base 10 = 11 1/10 (11.1) base 2\n", "", 0},
        {{"3-1/2", "=2"}, "3 1/2 (3.5) base 10 = 11 1/10 (11.1) base 2\n", "", 0},
        {{"7/2", "=2"}, "7/2 (3.5) base 10 = 111/10 (11.1) base 2\n", "", 0},
        {{"3 1/3", "=3"}, "3 1/3 (3.333333333) base 10 = 10 1/10 (10.1) base 3\n", "", 0},
        {{"1/3", "=16"}, "1/3 (0.333333333) base 10 = 1/3 (0.555555555) base 16\n", "", 0},
        {{"2/3"}, "2/3 = 0.666666666 (base 10)\n", "", 0},
        {{"4/2", "=3"}, "4/2 (2) base 10 = 11/2 (2) base 3\n", "", 0},
        {{"3 4/3", "=2"},
         "3 4/3 (4.333333333) base 10 = 11 100/11 (100.010101010) base 2\n",
         "",
         0},
        {{"3 /3", "=2"}, "3 0/3 (3) base 10 = 11 0/11 (11) base 2\n", "", 0},
        {{"/3", "=2"}, "0/3 (0) base 10 = 0/11 (0) base 2\n", "", 0},
        {{"3+5", "=2"}, "8 base 10 = 1000 base 2\n", "", 0},
        {{"3-5", "=16"}, "8 base 10 = 8 base 16\n", "", 0},
        {{"3+", "=2"}, "3 base 10 = 11 base 2\n", "", 0},
        {{"5 ", "=2"}, "5 base 10 = 101 base 2\n", "", 0},
        {{"#16", "a b/c", "=10"},
         "A B/C (A.EAAAAAAAA) base 16 = 10 11/12 (10.916666666) base 10\n",
         "",
         0},
    });
}

// Only a space, "+" or "-" can stand between the whole part and the fraction, so a tab is refused,
// and nothing may follow the denominator. "3/" is refused as "3/0" is, because its empty
// denominator reads as 0.
TEST(Fractions, RejectedForms)
{
    expect_cases({
        {{"3\t1/3"}, "", "Invalid number: 3\t1/3\n", 0},
        {{"3 1/3 "}, "", "Invalid number: 3 1/3 \n", 0},
        {{"1/3 "}, "", "Invalid number: 1/3 \n", 0},
        {{"3/4/5"}, "", "Invalid number: 3/4/5\n", 0},
        {{"1/2.5"}, "", "Invalid number: 1/2.5\n", 0},
        {{"3 x"}, "", "Invalid number: 3 x\n", 0},
        {{"1/99999999999"}, "", "Number out of range: 1/99999999999\n", 0},
        // A zero denominator has no value: rejected, and the run goes on
        {{"3/0", "3/", "1 2/0", "0/0", "1/2"},
         "1/2 = 0.5 (base 10)\n",
         "Invalid number: 3/0\nInvalid number: 3/\nInvalid number: 1 2/0\n"
         "Invalid number: 0/0\n",
         0},
    });
}

// A fraction has a value to show even without a change of base, so it prints the short form where
// a whole number or a point number prints nothing. An output base equal to the input base counts
// as no change when it is the only one; given twice, it brings back the long form with both sides.
TEST(Fractions, ShownAloneInTheirOwnBase)
{
    expect_cases({
        {{"1/3"}, "1/3 = 0.333333333 (base 10)\n", "", 0},
        {{"3 1/3"}, "3 1/3 = 3.333333333 (base 10)\n", "", 0},
        {{"5/1"}, "5/1 = 5 (base 10)\n", "", 0},
        {{"1 1/1"}, "1 1/1 = 2 (base 10)\n", "", 0},
        {{"#3", "1/2", "=3"}, "1/2 = 0.111111111 (base 3)\n", "", 0},
        {{"3.5", "3+5"}, "", "", 0},
        {{"1/3", "=10", "=10"},
         "1/3 (0.333333333) base 10 = 1/3 (0.333333333) base 10\n"
         "1/3 (0.333333333) base 10 = 1/3 (0.333333333) base 10\n",
         "",
         0},
    });
}

// Twice 4294967295 is 2^33 - 2, which is 4294967294 modulo 2^32. Halving 500000000/1000000001
// drops the odd bit of the denominator and leaves exactly 1/2, so the result is 0.5 where exact
// division would begin 0.499999999.
TEST(Fractions, ValuesAtTheEdgesOfThirtyTwoBits)
{
    expect_cases({
        // The whole part wraps modulo 2^32 when the carry passes it
        {{"4294967295 4294967295/1"}, "4294967295 4294967295/1 = 4294967294 (base 10)\n", "", 0},
        {{"4294967295/1"}, "4294967295/1 = 4294967295 (base 10)\n", "", 0},
        // Halving before the point moves the value slightly
        {{"0.999999999", "=16"}, "0.999999996 base 10 = 0.FFFFFFEED base 16\n", "", 0},
        {{"500000000/1000000001"}, "500000000/1000000001 = 0.5 (base 10)\n", "", 0},
        // Products past 32 bits after the first digit
        {{"0.123456789", "=16"}, "0.123456789 base 10 = 0.1F9ADD373 base 16\n", "", 0},
        {{"0.123456789", "=11"}, "0.123456789 base 10 = 0.13A359261 base 11\n", "", 0},
        // Halving that would make the numerator equal the denominator
        {{"429496730/429496731", "=2"},
         "429496730/429496731 (0.999999995) base 10 = "
         "11001100110011001100110011010/11001100110011001100110011011 (0.111111111) base 2\n",
         "",
         0},
        {{"4294967294/4294967295", "=36"},
         "4294967294/4294967295 (0.999999996) base 10 = 1Z141Z2/1Z141Z3 (0.ZZZZZ3KA6) base 36\n",
         "",
         0},
    });
}

// Numbers whose denominator is 1 or the base itself, in every base: whole
// numbers and sums are written through a shortcut that must take no other.
TEST(Fractions, SmallDenominatorsInEveryBase)
{
    for (int base = 2; base <= 36; ++base) {
        const std::string input_base = "#" + std::to_string(base);
        const std::string output_base = "=" + std::to_string(base);
        const std::string label = " base " + std::to_string(base);
        // The sum 1+1, whose digits need two places in base 2 and one in every other base.
        const std::string two = base == 2 ? "10" : "2";
        // In order, the denominators are the base, 1, 1 and the base. The first two are not
        // written as fractions and the last two are, so each denominator is met in both forms.
        const std::string lines[] = {
            joined("1.1", label, " = 1.1", label, "\n"),
            joined(two, label, " = ", two, label, "\n"),
            joined("1/1 (1)", label, " = 1/1 (1)", label, "\n"),
            joined("1 1/10 (1.1)", label, " = 1 1/10 (1.1)", label, "\n"),
        };
        // The output base is passed twice below, so each line is expected twice. Passed once, it
        // would equal the input base, and the point number and the sum would print nothing.
        std::string out;
        for (const std::string& line : lines)
            out += line + line;
        expect_cases({{{input_base.c_str(), "1.1", "1+1", "1/1", "1 1/10", output_base.c_str(),
                        output_base.c_str()},
                       out,
                       "",
                       0}});
    }
    // Here the two bases differ, so a denominator can match only one of them: the 2 in "1/2" is
    // the output base and not the input base, and the 2 in "5/2" with "=3" is neither.
    expect_cases({
        {{"#2", "1.1", "=10"}, "1.1 base 2 = 1.5 base 10\n", "", 0},
        {{"#2", "1+1", "=10"}, "10 base 2 = 2 base 10\n", "", 0},
        {{"3+5", "=2-3"}, "8 base 10 = 1000 base 2\n8 base 10 = 22 base 3\n", "", 0},
        {{"1/2", "=2"}, "1/2 (0.5) base 10 = 1/10 (0.1) base 2\n", "", 0},
        {{"5/2", "=3"}, "5/2 (2.5) base 10 = 12/2 (2.111111111) base 3\n", "", 0},
        {{"7/1", "=2"}, "7/1 (7) base 10 = 111/1 (111) base 2\n", "", 0},
    });
}

// The longest line of each form, base 2 on both sides at 31 places: a
// whole number of 32 digits, a point number with 31 digits after the
// point, and a mixed fraction of three 32-digit fields. Under the
// sanitizers a buffer too short for them fails here.
TEST(LongestLines, OfEachFormInBaseTwo)
{
    const std::string ones(32, '1');
    // The last digit is a 1, so no trailing zero can shorten the line below 31 places.
    const std::string point_digits = std::string(29, '1') + "01";
    // 2^31 in base 2. Over 2^32 - 1 it is just above one half, and its next 1 after the first
    // comes at digit 33, so 31 places show a 1 and thirty zeros.
    const std::string half = "1" + std::string(31, '0');
    const std::string point_number = ones + "." + point_digits;
    const std::string fraction = ones + " " + half + "/" + ones;
    const std::string whole_line = ones + " base 2 = " + ones + " base 2\n";
    const std::string point_line = point_number + " base 2 = " + point_number + " base 2\n";
    const std::string fraction_side =
        fraction + " (" + ones + ".1" + std::string(30, '0') + ") base 2";
    const std::string fraction_line = fraction_side + " = " + fraction_side + "\n";
    expect_cases({
        {{"*31", "#2", ones.c_str(), "=2", "=2"}, whole_line + whole_line, "", 0},
        {{"*31", "#2", point_number.c_str(), "=2", "=2"}, point_line + point_line, "", 0},
        {{"*31", "#2", fraction.c_str(), "=2", "=2"}, fraction_line + fraction_line, "", 0},
    });
}

// A failed write turns the status to 1 even where it would have been 0, as with the bad number
// "abc". write_message hands the gathered output over before its own text, so the write has
// already failed when the message goes out, yet the write error is still reported last and once.
TEST(PosixWriteErrors, OutputThatCannotBeWrittenIsNoSuccess)
{
    // The words after the colon are the system's own text for ENOSPC.
    const char* const full = "Write error: No space left on device\n";
    const struct {
        std::vector<const char*> args;
        Output output;
        std::string err;
    } cases[] = {
        {{"255", "=16"}, Output::full_device, full},
        {{}, Output::full_device, full},
        {{"3 1/3"}, Output::full_device, full},
        {{"5", "=2", "x", "=37"}, Output::full_device, std::string("Invalid base: 37\n") + full},
        {{"5", "=2", "abc"}, Output::full_device, std::string("Invalid number: abc\n") + full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.args));
        const RunResult result = run_tarvex(c.args, c.output);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.status, 1);
    }
}

// A single 10 prints no line, so the buffer is empty when it is handed over, and write_all makes
// no system call for zero characters. The full device is not noticed, and the rejected number
// alone does not change the status.
TEST(PosixWriteErrors, NothingToWriteIsNoFailure)
{
    const RunResult result = run_tarvex({"10", "abc"}, Output::full_device);
    EXPECT_EQ(result.err, "Invalid number: abc\n");
    EXPECT_EQ(result.status, 0);
}

TEST(PosixWriteErrors, AReaderThatLeavesEndsTheCommandQuietly)
{
    // Also when this test process ignores the signal, as some parents do.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // An ignored signal stays ignored in a program started from this process, so the run has to
    // happen before the old handling is put back.
    const RunResult result = run_tarvex({"7", "=2-36"}, Output::pipe_without_reader);
    (void)std::signal(SIGPIPE, previous);
    // Were the signal still ignored in the command, its write would fail with EPIPE instead, and
    // there would be a message and a plain exit status.
    EXPECT_EQ(result.err, "");
    // 128 plus the signal's number is how a shell reports a command ended by a signal.
    EXPECT_EQ(result.status, 128 + SIGPIPE);
}

// Bytes from 0x80 up (UTF-8 text among them) are neither digits nor white
// space, and messages quote them as they came.
TEST(PosixAnyByte, HighBytesAreNeverDigitsOrSpace)
{
    // The bytes are tried in each place an argument is read: number, digit in base 16, output
    // base, input base and places. "\xa0" and "5" are separate literals because a hex escape takes
    // every hex digit after it, and would read the 5 as part of the byte.
    expect_cases({
        {{"\xc3\xa9", "=2"}, "", "Invalid number: \xc3\xa9\n", 0},
        {{"5\xbd", "=2"}, "", "Invalid number: 5\xbd\n", 0},
        {{"#16", "\xff"}, "", "Invalid number: \xff\n", 0},
        {{"10", "=\xff"}, "", "Invalid base: 0\n", 1},
        {{"#\xe9"}, "", "Invalid base: 0\n", 1},
        {{"*\xa0"}, "", "Places must be between 1 and 31: *\xa0\n", 1},
        {{"\xa0"
          "5",
          "=2"},
         "",
         "Invalid number: \xa0"
         "5\n",
         0},
    });
}

// Every byte from 1 to 255 as a whole number argument: the digits and the
// five characters that read as 0 ("-", "+", " ", ".", ",") are numbers;
// every other byte is an invalid number.
TEST(PosixAnyByte, AsANumber)
{
    // All bytes go into one run, in rising order. The two streams are captured apart, so each
    // expected text only has to keep the order of its own lines. Byte 0 is left out because it
    // ends an argument.
    std::vector<std::string> texts;
    std::string out;
    std::string err;
    for (int byte = 1; byte <= 255; ++byte) {
        // From 128 up this is negative where char is signed. The comparisons below then still find
        // no digit, and the byte reaches the command unchanged.
        const char c = static_cast<char>(byte);
        if (c == '#' || c == '=' || c == '*')
            continue;  // argument kinds of their own
        texts.emplace_back(1, c);
        if (c >= '0' && c <= '9') {
            const char* const binary[] = {"0",   "1",   "10",  "11",   "100",
                                          "101", "110", "111", "1000", "1001"};
            out += std::string(1, c) + " base 10 = " + binary[c - '0'] + " base 2\n";
        } else if (c == '-' || c == '+' || c == ' ' || c == '.' || c == ',') {
            out += "0 base 10 = 0 base 2\n";
        } else {
            err += "Invalid number: " + std::string(1, c) + "\n";
        }
    }
    // The pointers are taken only once texts is complete. Strings this short can be stored inside
    // the string object, so growth of the vector would move the characters and leave earlier
    // pointers dangling.
    std::vector<const char*> args;
    args.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        args.push_back(text.c_str());
    args.push_back("=2");
    const RunResult result = run_tarvex(args);
    EXPECT_EQ(result.out, out);
    EXPECT_EQ(result.err, err);
    EXPECT_EQ(result.status, 0);
}

// Every byte from 1 to 255 after "*", "#" and "=": only the digits that make a
// valid setting are accepted; every other byte reads as 0 and is rejected.
TEST(PosixAnyByte, InSettings)
{
    for (int byte = 1; byte <= 255; ++byte) {
        const char c = static_cast<char>(byte);
        const bool is_digit = c >= '0' && c <= '9';
        // The base that the command reads, as its message prints it. For "0" and "1" that is the
        // digit itself, which is still no valid base.
        const std::string value = is_digit ? std::string(1, c) : "0";
        const std::string places = std::string("*") + c;
        const std::string input_base = std::string("#") + c;
        const std::string output_base = std::string("=") + c;
        SCOPED_TRACE(testing::Message() << "byte " << byte);

        // 1/2 in base 3 is 0.111... without end, so the number of ones written is the number of
        // places read: "*4" gives 0.1111.
        const RunResult p = run_tarvex({places.c_str(), "1/2", "=3"});
        if (is_digit && c != '0')
            EXPECT_EQ(p.out, "1/2 (0.5) base 10 = 1/2 (0." +
                                 std::string(static_cast<std::size_t>(c - '0'), '1') +
                                 ") base 3\n");
        else
            EXPECT_EQ(p.err, "Places must be between 1 and 31: " + places + "\n");

        const RunResult i = run_tarvex({input_base.c_str(), "1", "=10"});
        const RunResult o = run_tarvex({"1", output_base.c_str()});
        // One character can give bases 2 to 9 only, so base 10 on the other side differs from it
        // and a line is printed.
        if (is_digit && c >= '2') {
            EXPECT_EQ(i.status, 0);
            EXPECT_EQ(o.status, 0);
            EXPECT_EQ(o.out, "1 base 10 = 1 base " + value + "\n");
        } else {
            EXPECT_EQ(i.err, "Invalid base: " + value + "\n");
            EXPECT_EQ(o.err, "Invalid base: " + value + "\n");
        }
    }
}

TEST(PosixSize, LongArgumentsAndManyArguments)
{
    // The longest single argument Linux passes to a program is 128 KiB.
    const std::string digits(131072 - 3, '7');
    // The number is refused for its size, but the message must still quote all of it, which is
    // longer than the output buffer.
    RunResult result = run_tarvex({digits.c_str()});
    EXPECT_EQ(result.err, "Number out of range: " + digits + "\n");
    EXPECT_EQ(result.status, 0);

    // Two characters more than digits, 131071 in all. With the zero byte at its end, the argument
    // takes exactly 128 KiB.
    const std::string fraction = "1." + digits;
    result = run_tarvex({fraction.c_str()});
    EXPECT_EQ(result.err, "Number out of range: " + fraction + "\n");

    std::vector<std::string> numbers;
    std::string out;
    for (int i = 0; i < 100000; ++i) {
        // The values spread over the 32-bit range without wrapping: the last is 99999 x 42949 =
        // 4294857051, just below 2^32.
        numbers.push_back(std::to_string(static_cast<std::uint32_t>(i) * 42949u));
        const std::string line = numbers.back() + " base 10 = " + numbers.back() + " base 10\n";
        out += line + line;
    }
    // Filled after numbers has stopped growing, as the pointers lead into its strings.
    std::vector<const char*> args;
    args.reserve(numbers.size() + 2);
    for (const std::string& number : numbers)
        args.push_back(number.c_str());
    args.push_back("=10");
    args.push_back("=10");
    // One group of 100000 numbers with two output bases makes 200000 lines. That is many times
    // OUTPUT_CHARS, so the buffer is handed over again and again, and a line lost or doubled at
    // one of those points would show in the comparison.
    result = run_tarvex(args);
    // Compared whole: a diff of megabytes would take minutes to print.
    EXPECT_TRUE(result.out == out)
        << result.out.size() << " bytes for " << out.size() << " expected";
    EXPECT_EQ(result.status, 0);
}

}  // namespace
