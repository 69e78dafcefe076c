// Unit tests of the number routines, where an end-to-end failure would be hard to locate.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "number/number.h"

namespace {

// Each suite starts from the state of a new run.
class FreshState : public testing::Test {
protected:
    void SetUp() override
    {
        places = DEFAULT_PLACES;
        point = '.';
        errno = 0;
    }
};
class ReadField : public FreshState {};
class DigitsOf : public FreshState {};
class ReadNumber : public FreshState {};
class ValueString : public FreshState {};
class Sides : public FreshState {};  // side_text and own_line_text

struct FieldCase {
    const char* text;
    int base;
    std::uint32_t value;
    std::size_t end;
    bool out_of_range;
};

constexpr FieldCase FIELD_CASES[] = {
    {"255", 10, 255, 3, false},
    {"FF", 16, 255, 2, false},
    {"ff", 16, 255, 2, false},
    {"0x1F", 16, 31, 4, false},
    {"0X1f", 16, 31, 4, false},
    {"0x1F", 10, 0, 1, false},  // stops at the "x"
    {"0x", 16, 0, 0, false},    // no digit after the prefix: nothing consumed
    {"0x", 36, 33, 2, false},   // "x" is a digit of base 36
    {" \t\n\v\f\r7", 10, 7, 7, false},
    {"+5", 10, 5, 2, false},
    {"-5", 10, 4294967291u, 2, false},
    {"-0", 10, 0, 2, false},
    {"  -", 10, 0, 0, false},  // no digit: the end is where the field began
    {"", 10, 0, 0, false},
    {"12", 2, 1, 1, false},
    {"z", 36, 35, 1, false},
    {"4294967295", 10, 4294967295u, 10, false},
    {"4294967296", 10, 4294967295u, 10, true},
    {"99999999999x", 10, 4294967295u, 11, true},  // digits after the overflow are consumed
    {"-4294967296", 10, 4294967295u, 11, true},   // an overflow is not negated
    {"-4294967295", 10, 1, 11, false},
    {"11111111111111111111111111111111", 2, 4294967295u, 32, false},
    {"100000000000000000000000000000000", 2, 4294967295u, 33, true},
    {"1Z141Z3", 36, 4294967295u, 7, false},
    {"1Z141Z4", 36, 4294967295u, 7, true},
    {"\xc3\xa9", 36, 0, 0, false},  // bytes from 0x80 up are neither space nor digit
    {"\xa0"
     "5",
     10, 0, 0, false},
};

TEST_F(ReadField, MatchesTable)
{
    for (const FieldCase& c : FIELD_CASES) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in base " << c.base);
        errno = 0;
        const Field field = read_field(c.text, 0, c.base);
        EXPECT_EQ(field.value, c.value);
        EXPECT_EQ(field.end, c.end);
        EXPECT_EQ(errno == ERANGE, c.out_of_range);
    }
}

// The bytes just beside and between the digit ranges, "/" before "0", ":"
// to "@" between "9" and "A", "[" to "`" between "Z" and "a", and "{"
// after "z", are no digit in any base, nor the end of a number.
TEST_F(ReadField, BytesBesideTheDigitRangesAreNoDigits)
{
    for (const char c : std::string("/:;<=>?@[\\]^_`{")) {
        const std::string text = std::string("1") + c;
        for (int base = MIN_BASE; base <= MAX_BASE; ++base) {
            SCOPED_TRACE(testing::Message() << '"' << text << "\" in base " << base);
            const Field field = read_field(text.c_str(), 0, base);
            EXPECT_EQ(field.value, 1u);
            EXPECT_EQ(field.end, 1u);
            EXPECT_FALSE(read_number(text.c_str(), base));
        }
    }
}

TEST_F(ReadField, StartsAtPositionAndNeverClearsErrno)
{
    const Field field = read_field("3.25", 2, 10);
    EXPECT_EQ(field.value, 25u);
    EXPECT_EQ(field.end, 4u);
    errno = ERANGE;
    read_field("1", 0, 10);
    EXPECT_EQ(errno, ERANGE);
}

struct DigitsCase {
    std::uint32_t value;
    int base;
    const char* digits;
};

constexpr DigitsCase DIGITS_CASES[] = {
    {0, 2, "0"},
    {0, 36, "0"},
    {35, 36, "Z"},
    {36, 36, "10"},
    {255, 16, "FF"},
    {2147483648u, 2, "10000000000000000000000000000000"},
    {4294967295u, 2, "11111111111111111111111111111111"},
    {4294967295u, 10, "4294967295"},
    {4294967295u, 36, "1Z141Z3"},
    // Where a writer of two digits a division can slip: an odd count of
    // digits, a power of the base (one more digit than the value below
    // it), and the largest value of each length.
    {100, 10, "100"},
    {99, 10, "99"},
    {999, 10, "999"},
    {1000, 10, "1000"},
    {1000000000, 10, "1000000000"},
    {999999999, 10, "999999999"},
    {1296, 36, "100"},
    {1295, 36, "ZZ"},
    {46655, 36, "ZZZ"},
    {2176782336u, 36, "1000000"},
    {2176782335u, 36, "ZZZZZZ"},
    {4, 2, "100"},
    {7, 2, "111"},
    {2147483647, 2, "1111111111111111111111111111111"},
    {268435456, 16, "10000000"},
    {268435455, 16, "FFFFFFF"},
    {1162261467, 3, "10000000000000000000"},
    {1162261466, 3, "2222222222222222222"},
    {3486784401u, 3, "100000000000000000000"},
    {3486784400u, 3, "22222222222222222222"},
    {1073741824, 32, "1000000"},
    {1073741823, 32, "VVVVVV"},
    {1048576000, 35, "JXQKEA"},
};

TEST_F(DigitsOf, MatchesTable)
{
    for (const DigitsCase& c : DIGITS_CASES) {
        SCOPED_TRACE(testing::Message() << c.value << " in base " << c.base);
        EXPECT_STREQ(digits_of(c.value, c.base).c_str(), c.digits);
    }
}

TEST_F(DigitsOf, ReadsBack)
{
    const std::uint32_t values[] = {0, 1, 35, 36, 119304647, 119304648, 2147483647, 4294967295u};
    for (int base = MIN_BASE; base <= MAX_BASE; ++base) {
        for (std::uint32_t value : values) {
            SCOPED_TRACE(testing::Message() << value << " in base " << base);
            const FieldText text = digits_of(value, base);
            EXPECT_EQ(read_field(text.c_str(), 0, base).value, value);
        }
    }
}

struct ReadCase {
    const char* text;
    int base;
    bool valid;
    Number read;  // checked only for valid numbers
};

const ReadCase READ_CASES[] = {
    {"5", 10, true, {5, 0, 1, false}},
    {"-5", 10, true, {5, 0, 1, false}},
    {"--5", 10, true, {4294967291u, 0, 1, false}},
    {"-", 10, true, {0, 0, 1, false}},
    {"3.5", 10, true, {3, 5, 10, false}},
    {"3.", 10, true, {3, 0, 10, false}},
    {".", 10, true, {0, 0, 10, false}},
    {"3.25", 16, true, {3, 0x25, 256, false}},
    {"1.123456789", 10, true, {1, 123456789, 1000000000, false}},
    {"1.00000000", 10, true, {1, 0, 100000000, false}},
    {"3. 5", 10, true, {3, 5, 100, false}},
    {"1.0x1", 16, true, {1, 1, 4096, false}},
    {"3 1/3", 10, true, {3, 1, 3, true}},
    {"3+1/3", 10, true, {3, 1, 3, true}},
    {"3-1/3", 10, true, {3, 1, 3, true}},
    {"3 4/3", 10, true, {3, 4, 3, true}},  // kept as read
    {"7/2", 10, true, {0, 7, 2, true}},
    {"/3", 10, true, {0, 0, 3, true}},
    {"3+5", 10, true, {3, 5, 1, false}},
    {"3-5", 10, true, {3, 5, 1, false}},
    {"5 ", 10, true, {5, 0, 1, false}},
    {"0x1F", 10, false, {}},
    {"12", 2, false, {}},
    {"3.5.1", 10, false, {}},
    {"3.5 ", 10, false, {}},
    {"3\t1/3", 10, false, {}},
    {"1/2.5", 10, false, {}},
    {"3/0", 10, false, {}},
    {"1 2/0", 10, false, {}},
};

TEST_F(ReadNumber, FillsTheRecord)
{
    for (const ReadCase& c : READ_CASES) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in base " << c.base);
        ASSERT_EQ(read_number(c.text, c.base), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(number.whole, c.read.whole);
        EXPECT_EQ(number.numerator, c.read.numerator);
        EXPECT_EQ(number.denominator, c.read.denominator);
        EXPECT_EQ(number.is_fraction, c.read.is_fraction);
    }
}

TEST_F(ReadNumber, ClearsAndSetsTheOutOfRangeCondition)
{
    errno = ERANGE;
    EXPECT_TRUE(read_number("1", 10));
    EXPECT_EQ(errno, 0);
    EXPECT_FALSE(read_number("1.0000000001", 10));
    EXPECT_EQ(errno, ERANGE);
    EXPECT_FALSE(read_number("99999999999x", 10));
    EXPECT_EQ(errno, ERANGE);
    EXPECT_FALSE(read_number("abc", 10));
    EXPECT_EQ(errno, 0);
}

TEST_F(ReadNumber, KeepsThePointEvenWhenTheNumberIsInvalid)
{
    EXPECT_FALSE(read_number("3,x", 10));
    EXPECT_EQ(point, ',');
    EXPECT_TRUE(read_number("1/2", 10));
    EXPECT_EQ(point, ',');
    EXPECT_STREQ(value_string(10).c_str(), "0,5");
    EXPECT_FALSE(read_number("1/2.5", 10));  // a later "." is no point
    EXPECT_EQ(point, ',');
}

struct ValueCase {
    const char* text;
    int base;
    const char* value;
};

const ValueCase VALUE_CASES[] = {
    {"255", 16, "FF"},
    {"4/2", 10, "2"},
    {"3+5", 10, "8"},
    {"1/3", 10, "0.333333333"},
    {"2/3", 10, "0.666666666"},  // truncated, never rounded
    {"0.999999999", 10, "0.999999996"},
    {"500000000/1000000001", 10, "0.5"},
    {"0.123456789", 16, "0.1F9ADD373"},
    {"4294967294/4294967295", 36, "0.ZZZZZ3KA6"},
    {"4294967295 4294967295/1", 10, "4294967294"},
};

TEST_F(ValueString, MatchesTable)
{
    for (const ValueCase& c : VALUE_CASES) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in base " << c.base);
        ASSERT_TRUE(read_number(c.text, 10));
        EXPECT_STREQ(value_string(c.base).c_str(), c.value);
    }
}

TEST_F(ValueString, HonoursPlaces)
{
    ASSERT_TRUE(read_number("1/3", 10));
    places = 1;
    EXPECT_STREQ(value_string(2).c_str(), "0.0");
    places = MAX_PLACES;
    EXPECT_STREQ(value_string(2).c_str(), "0.0101010101010101010101010101010");
}

// The digits after the point of n / d in base, from the halving rule as a
// user reads it: while the numerator is at or above 4294967295 / base,
// rounded down, both terms are halved, any half dropped; equal terms then
// lose 1 off the top.
std::string halved_fraction_digits(std::uint64_t n, std::uint64_t d, int base)
{
    const std::uint64_t limit = 4294967295U / static_cast<unsigned>(base);
    while (n >= limit) {
        n /= 2;
        d /= 2;
    }
    if (n == d)
        --n;
    std::string digits;
    for (int i = 0; i < places && n != 0; ++i) {
        n *= static_cast<std::uint64_t>(base);
        digits += "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n / d];
        n %= d;
    }
    return digits;
}

// The numerator one below, at and one above the field limit of every base,
// where the writer's early return skips the halving.
TEST_F(ValueString, HalvesFromTheFieldLimitOnInEveryBase)
{
    for (int base = 2; base <= MAX_BASE; ++base) {
        const std::uint32_t limit = field_limit(base);
        for (const std::uint32_t n : {limit - 1, limit, limit + 1}) {
            for (const std::uint32_t d : {n + 1, n + 3, 4294967295U}) {
                const std::string text = std::to_string(n) + "/" + std::to_string(d);
                SCOPED_TRACE(text + " into base " + std::to_string(base));
                ASSERT_TRUE(read_number(text.c_str(), 10));
                EXPECT_EQ(std::string(value_string(base).c_str()),
                          "0." + halved_fraction_digits(n, d, base));
            }
        }
    }
}

TEST_F(ReadNumber, ReadsAMillionDigits)
{
    const std::string digits(1000000, '7');
    EXPECT_FALSE(read_number(digits.c_str(), 10));
    EXPECT_EQ(errno, ERANGE);
    EXPECT_FALSE(read_number(("0." + digits).c_str(), 10));
    EXPECT_EQ(errno, ERANGE);
    const std::string zeros(1000000, '0');
    EXPECT_TRUE(read_number((zeros + "7").c_str(), 10));
    EXPECT_EQ(number.whole, 7u);
}

TEST_F(Sides, LongestSidesFitTheirBuffers)
{
    places = MAX_PLACES;
    ASSERT_TRUE(read_number("4294967294 4294967294/4294967295", 10));
    const std::string ones(31, '1');
    const std::string fields = ones + "0 " + ones + "0/" + ones + "1 ";
    // The halving leaves 2147483646 / 2147483647 to write after the point.
    const std::string value = ones + "0." + std::string(29, '1') + "01";
    const SideText side = side_text(2);
    EXPECT_EQ(std::string(side.c_str()), fields + "(" + value + ") base 2");
    EXPECT_EQ(side.length, std::strlen(side.c_str()));
    const SideText line = own_line_text(2);
    EXPECT_EQ(std::string(line.c_str()), fields + "= " + value + " (base 2)");
    EXPECT_LT(line.length, SIDE_CHARS);
}

#if defined(TARVEX_CHECKS)
// The protocol checks stop a caller that breaks them, before any byte is wrong.
TEST_F(DigitsOf, ChecksThatTheBaseHasAWriter)
{
    EXPECT_DEATH(digits_of(5, MAX_BASE + 1), "a base reaching the digit writers is 2..36");
    EXPECT_DEATH(digits_of(5, 1), "a base reaching the digit writers is 2..36");
}

TEST(Text, ChecksThatItEndsInsideItsBuffer)
{
    FieldText text{};
    EXPECT_DEATH(text.end_at(text.chars + FIELD_CHARS), "a text ends inside its buffer");
}

TEST_F(Sides, ChecksThatOnlyAFractionHasALineOfItsOwn)
{
    ASSERT_TRUE(read_number("5", 10));
    EXPECT_DEATH(own_line_text(10), "only a fraction has a line of its own");
}
#endif

}  // namespace
